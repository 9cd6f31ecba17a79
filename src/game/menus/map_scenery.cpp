/*
 * Draws the garden strip from two lists: grounds laid as tiled bands, and pieces posed by their
 * motion and age. A map is filled by Clear, Add and AddGround, and then Finish, which sorts the
 * lists and builds the picture indices that run parallel to them; drawing relies on both. Populate
 * turns the clip into a range of heights above the strip's foot, then draws grounds, props and
 * lights in that order. Pictures are looked up by name, and again when the sprite count changes.
 */
#include "game/menus/map_scenery.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"

namespace Palvenor::Game {
namespace {

using Engine::Affine2;
using Engine::Color;
using Engine::DrawContext;

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr double kGlintPeriod = 3.4;  // seconds between two flashes of one glint
constexpr float kGlintShare = 0.16f;  // of that period, the flash itself
constexpr float kGlintTurn = 70;      // degrees a flash turns as it comes and goes

float Wave(double t, float rate, float phase) {
  return std::sin(static_cast<float>(t) * rate + phase);
}

// With the default blend of 520 each step is 20 units high and differs from its neighbour by 1/26
// of full opacity.
constexpr int kBlendSteps = 26;  // opacities one ground passes through as it fades in

// A band of ground across the strip.
struct Band {
  float x0, x1, y0, y1;
  float v0, v1;  // of the ground picture, 0..1 from its foot
  float alpha;
};

void DrawBand(const DrawContext& context, const Affine2& toWorld, const Band& band,
              const Engine::Sprite& sprite, const Color& tint) {
  if (band.alpha <= 0) return;
  const Affine2 toPixels = context.worldToPixels * toWorld;
  auto colour = [&](float alpha) {
    Color c = tint;
    c.a *= alpha * context.alpha;
    return Engine::ToRgba8(c);
  };
  // Whole pixels, so that the bands above and below meet without a seam.
  auto at = [&](float x, float y) { return glm::round(toPixels.Apply({x, y})); };
  // Clockwise from the top left on screen.
  const Engine::Vertex v[4] = {
      {at(band.x0, band.y1), colour(band.alpha), sprite.Uv({0, band.v1})},
      {at(band.x1, band.y1), colour(band.alpha), sprite.Uv({1, band.v1})},
      {at(band.x1, band.y0), colour(band.alpha), sprite.Uv({1, band.v0})},
      {at(band.x0, band.y0), colour(band.alpha), sprite.Uv({0, band.v0})},
  };
  context.list->AddQuad(sprite.texture, context.clip, context.blend, v);
}

}  // namespace

void MapScenery::Clear() {
  pieces_.clear();
  spriteOf_.clear();
  grounds_.clear();
  groundSprite_.clear();
  reach_ = 0;
}

void MapScenery::Add(Piece piece) {
  pieces_.push_back(std::move(piece));
}

void MapScenery::AddGround(Ground ground) {
  grounds_.push_back(std::move(ground));
}

void MapScenery::Finish() {
  // DrawPieces searches by this order, layer first and height falling. The sort is stable, so
  // pieces at one height keep the order they were added in.
  std::stable_sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.at.y > b.at.y;  // the far ones first, so the near ones stand in front
  });
  std::sort(grounds_.begin(), grounds_.end(),
            [](const Ground& a, const Ground& b) { return a.from < b.from; });
  spriteOf_.clear();
  for (const auto& piece : pieces_) spriteOf_.push_back(SpriteIndex(piece.sprite));
  groundSprite_.clear();
  for (const auto& ground : grounds_) groundSprite_.push_back(SpriteIndex(ground.sprite));
  // Forces the lookup below even when the sprite count is unchanged, because names new to this
  // fill still have null pointers.
  atlasSize_ = 0;
  ResolveSprites();
  reach_ = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i)
    if (const auto* sprite = sprites_[spriteOf_[i]]) {
      // The larger full side is taken because the pivot may lie anywhere in the picture: 100 by
      // 200 at scale 1.5 counts as 300.
      const glm::vec2 size = sprite->Size() * pieces_[i].scale;
      reach_ = std::max(reach_, std::max(size.x, size.y));
    }
}

// names_ and sprites_ grow together, so one index serves both. A new entry stays null until
// ResolveSprites runs, and the 16-bit index limits the map to 65536 different names.
std::uint16_t MapScenery::SpriteIndex(const std::string& name) {
  auto found = std::find(names_.begin(), names_.end(), name);
  if (found != names_.end()) return static_cast<std::uint16_t>(found - names_.begin());
  names_.push_back(name);
  sprites_.push_back(nullptr);
  return static_cast<std::uint16_t>(names_.size() - 1);
}

void MapScenery::ResolveSprites() {
  auto* render = GetWorld().GetSystem<Engine::RenderSystem>();
  if (!render) return;
  const std::size_t size = render->Sprites().All().size();
  if (size == atlasSize_) return;
  atlasSize_ = size;
  for (std::size_t i = 0; i < names_.size(); ++i) sprites_[i] = render->Sprites().Find(names_[i]);
}

void MapScenery::OnEnable() {
  shownSince_ = GetWorld().Time();
}

MapScenery::Shown MapScenery::Pose(const Piece& piece, double age) {
  Shown shown;
  const float p = piece.phase * kTau;
  // The phase also shifts the clock by up to 40 seconds, so pieces differ in more than the angle
  // of their waves: phase 0.25 gives p a quarter turn and t ten seconds.
  const double t = age + piece.phase * 40;
  switch (piece.motion) {
    case Motion::Still:
      break;
    case Motion::Firefly: {
      shown.offset = {30 * Wave(t, 0.41f, p) + 12 * Wave(t, 1.13f, 2 * p),
                      22 * Wave(t, 0.33f, 3 * p) + 9 * Wave(t, 0.97f, p)};
      const float glow = 0.5f + 0.5f * Wave(t, 1.6f, p);
      shown.alpha = 0.3f + 0.7f * glow * glow;
      shown.scale = 0.8f + 0.35f * glow;
      break;
    }
    case Motion::Glint: {
      // Here the phase is a share of the period. A glint shows for 0.16 * 3.4 = 0.544 seconds;
      // halfway, at u = 0.08, it has full size and opacity and is turned by 35 degrees.
      const double cycle = age / kGlintPeriod + piece.phase;
      const auto u = static_cast<float>(cycle - std::floor(cycle));
      if (u >= kGlintShare) {
        shown.alpha = 0;
        break;
      }
      const float flash = std::sin(std::numbers::pi_v<float> * u / kGlintShare);
      shown.alpha = flash;
      shown.scale = flash;
      shown.turn = kGlintTurn * u / kGlintShare;
      break;
    }
    case Motion::Flicker:
      shown.alpha = 0.78f + 0.12f * Wave(t, 7.3f, p) + 0.07f * Wave(t, 12.9f, 2 * p) +
                    0.03f * Wave(t, 23.1f, 0);
      shown.scale = 1 + 0.05f * Wave(t, 4.7f, p);
      break;
    case Motion::Twinkle: {
      const float glow = 0.5f + 0.5f * Wave(t, 1.9f, p);
      // Cubing keeps the star dim for longer: a glow of 0.5 gives a peak of 0.125 and an opacity
      // of about 0.34.
      const float peak = glow * glow * glow;
      shown.alpha = 0.25f + 0.75f * peak;
      shown.scale = 0.7f + 0.4f * peak;
      break;
    }
  }
  return shown;
}

void MapScenery::Populate(DrawContext& context) {
  const Engine::Rect rect = GetTransform().LocalRect();
  if (rect.width <= 0 || rect.height <= 0) return;
  ResolveSprites();
  const Affine2& toWorld = GetTransform().LocalToWorld();
  const glm::vec2 origin{rect.x + rect.width / 2, rect.y};

  // Only the heights that the clip lets through are drawn.
  float low = -kEndless, high = kEndless;
  if (context.clip.width >= 0) {
    // The clip is in pixels, whose y may run against the strip's, so both edges are mapped back
    // and then sorted into low and high.
    const Affine2 toLocal = (context.worldToPixels * toWorld).Inverse();
    const float a = toLocal.Apply({0, static_cast<float>(context.clip.y)}).y - origin.y;
    const float b =
        toLocal.Apply({0, static_cast<float>(context.clip.y + context.clip.height)}).y - origin.y;
    low = std::min(a, b);
    high = std::max(a, b);
  }
  DrawGrounds(context, toWorld, origin, rect.width, low, high);
  const double age = GetWorld().Time() - shownSince_;
  DrawPieces(context, toWorld, origin, rect.width, low, high, Layer::Props, age);
  // A copy, so the additive blend does not reach the caller's context.
  DrawContext lights = context;
  lights.blend = Engine::BlendMode::Additive;
  DrawPieces(lights, toWorld, origin, rect.width, low, high, Layer::Lights, age);
}

void MapScenery::DrawGrounds(DrawContext& context, const Affine2& toWorld, glm::vec2 origin,
                             float width, float low, float high) {
  if (groundTile <= 0) return;
  const float x0 = origin.x - width / 2, x1 = origin.x + width / 2;
  for (std::size_t k = 0; k < grounds_.size(); ++k) {
    const auto* sprite = sprites_[groundSprite_[k]];
    if (!sprite) continue;
    // The first ground lies on nothing; every later one fades in over the one below.
    const float fadeFrom = k == 0 ? -kEndless : grounds_[k].from - blend / 2;
    const float fadeTo = k == 0 ? -kEndless : grounds_[k].from + blend / 2;
    // The lower ground runs on until the next is opaque: with the next starting at 2000 and a
    // blend of 520, the fade goes from 1740 to 2260 and this ground ends at 2260.
    const float top = k + 1 < grounds_.size() ? grounds_[k + 1].from + blend / 2 : kEndless;
    const float from = std::max({k == 0 ? 0.f : fadeFrom, low, 0.f});
    const float to = std::min(top, high);
    auto alphaAt = [&](float y) {
      return k == 0 ? 1.f : std::clamp((y - fadeFrom) / blend, 0.f, 1.f);
    };
    // Tiles are counted from the strip's foot, not from the view, so the picture stays put as the
    // map scrolls.
    for (auto slot = static_cast<long>(std::floor(from / groundTile)); slot * groundTile < to;
         ++slot) {
      const float foot = static_cast<float>(slot) * groundTile;
      float y0 = std::max(from, foot);
      const float y1 = std::min(to, foot + groundTile);
      // The fade goes in even steps, each of one opacity: a quad of one colour is drawn the same
      // by every renderer, where one whose corners differ in opacity is not.
      while (y0 < y1) {
        float y = y1;
        if (y0 < fadeTo) {
          const float height = blend / kBlendSteps;
          const float step = std::floor((y0 - fadeFrom) / height) + 1;
          // Steps are anchored at fadeFrom: with 1740 there and y0 at 1745, the band ends at 1760.
          // The half-step minimum makes y pass y0 when rounding would return y0 itself, which
          // would loop for ever.
          y = std::min(y1, std::max(fadeFrom + step * height, y0 + height / 2));
        }
        const float alpha = alphaAt((y0 + y) / 2);
        DrawBand(context, toWorld,
                 {x0, x1, origin.y + y0, origin.y + y, (y0 - foot) / groundTile,
                  (y - foot) / groundTile, alpha},
                 *sprite, color);
        y0 = y;
      }
    }
  }
}

void MapScenery::DrawPieces(DrawContext& context, const Affine2& toWorld, glm::vec2 origin,
                            float width, float low, float high, Layer layer, double age) {
  // A binary search skips the lower layers and the pieces too high to show; the loop then stops at
  // the first one too low.
  auto first = std::partition_point(pieces_.begin(), pieces_.end(), [&](const Piece& p) {
    return p.layer < layer || (p.layer == layer && p.at.y > high + reach_);
  });
  for (auto it = first; it != pieces_.end() && it->layer == layer && it->at.y >= low - reach_;
       ++it) {
    const Piece& piece = *it;
    const auto* sprite = sprites_[spriteOf_[static_cast<std::size_t>(it - pieces_.begin())]];
    if (!sprite) continue;
    const Shown shown = Pose(piece, age);
    if (shown.alpha <= 0 || shown.scale <= 0) continue;
    const glm::vec2 size = sprite->Size() * piece.scale * shown.scale;
    // In a strip 1080 wide, at.x = 40 lies at 500 for side 1, at -500 for side -1 and at 40 for
    // side 0.
    const float x = piece.side == 0 ? piece.at.x : piece.side * (width / 2 - piece.at.x);
    const glm::vec2 place = origin + glm::vec2{x, piece.at.y} + shown.offset;
    const float foot = place.y - origin.y - sprite->pivot.y * size.y;
    if (foot > high || foot + size.y < low) continue;
    const glm::vec2 min = -sprite->pivot * size;
    const glm::vec2 corners[4] = {
        min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    const glm::vec2 uvs[4] = {sprite->Uv({0, 0}), sprite->Uv({1, 0}), sprite->Uv({1, 1}),
                              sprite->Uv({0, 1})};
    Color tint = piece.color;
    tint.a *= shown.alpha * color.a;
    const Affine2 local = Affine2::FromTrs(place, shown.turn, {piece.mirrored ? -1.f : 1.f, 1.f});
    context.Quad(toWorld * local, corners, uvs, tint, sprite->texture);
  }
}

}  // namespace Palvenor::Game
