/*
 * Turns an image's settings into textured quads in the object's local space. Populate reads the
 * rectangle, resolves the sprite by name and hands both to one drawing path, chosen by type and,
 * for fills, by fill method. The lookup is kept between frames in mutable fields, which SetSprite
 * resets and GetSprite renews. Without a resolved sprite each path still draws, as a plain shape
 * in the image's colour.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"

namespace Palvenor::Engine {

namespace {
constexpr int kQuadrants = 4;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kEighthTurn = std::numbers::pi_v<float> / 4;
// Floor for the multiplier used as a divisor in DrawSliced, so zero or a negative value gives very
// thick borders instead of a division by zero.
constexpr float kMinMultiplier = 1e-3f;
}  // namespace

void Image::SetSprite(std::string name) {
  // Setting the same name again keeps the resolved sprite, so callers may do it every frame
  // without a new lookup.
  if (name == sprite_) return;
  sprite_ = std::move(name);
  resolved_ = nullptr;
  resolveTried_ = false;
}

const Sprite* Image::GetSprite() const {
  if (sprite_.empty()) return nullptr;
  if (resolveTried_ && resolved_) return resolved_;
  auto* render = GetWorld().GetSystem<RenderSystem>();
  if (!render) return nullptr;
  // A missing name is looked up again only once more pictures have been loaded.
  std::size_t atlasSize = render->Sprites().All().size();
  if (resolveTried_ && atlasSize == resolvedAtlasSize_) return nullptr;
  resolved_ = render->Sprites().Find(sprite_);
  resolvedAtlasSize_ = atlasSize;
  resolveTried_ = true;
  return resolved_;
}

void Image::SetNativeSize() {
  if (const Sprite* sprite = GetSprite()) GetTransform().SetSize(sprite->Size());
}

LayoutSizes Image::GetLayoutSizes() const {
  LayoutSizes sizes;
  if (const Sprite* sprite = GetSprite()) {
    sizes.min = {0, 0};
    sizes.preferred = sprite->Size();
  }
  return sizes;
}

void Image::Populate(DrawContext& context) {
  Rect rect = GetTransform().LocalRect();
  // Past this point both sides are positive, which the drawing paths rely on when they divide by
  // the rectangle's size.
  if (rect.width <= 0 || rect.height <= 0) return;
  const Sprite* sprite = GetSprite();
  switch (type) {
    case Type::Simple:
      DrawSimple(context, rect, sprite);
      break;
    case Type::Sliced:
      DrawSliced(context, rect, sprite);
      break;
    case Type::Filled:
      if (fillMethod == FillMethod::Radial360) {
        DrawRadialFill(context, rect, sprite);
      } else {
        DrawLinearFill(context, rect, sprite);
      }
      break;
  }
}

void Image::DrawSimple(DrawContext& context, const Rect& rect, const Sprite* sprite) const {
  Rect r = rect;
  if (preserveAspect && sprite && sprite->pixels.height > 0 && sprite->pixels.width > 0) {
    float spriteRatio = sprite->pixels.width / sprite->pixels.height;
    glm::vec2 pivot = GetTransform().Pivot();
    // The sprite is wider than the rectangle: keep the width and reduce the height. A 200x100
    // sprite in a 100x100 rectangle becomes 100x50, and the 50 left over is split by the pivot, 25
    // below when pivot.y is 0.5.
    if (spriteRatio > r.width / r.height) {
      float height = r.width / spriteRatio;
      r.y += (r.height - height) * pivot.y;
      r.height = height;
    } else {
      float width = r.height * spriteRatio;
      r.x += (r.width - width) * pivot.x;
      r.width = width;
    }
  }
  context.SpriteRect(GetTransform().LocalToWorld(), r, sprite, {0, 0, 1, 1}, color);
}

void Image::DrawSliced(DrawContext& context, const Rect& rect, const Sprite* sprite) const {
  if (!sprite || sprite->border == glm::vec4(0) || sprite->pixels.width <= 0 ||
      sprite->pixels.height <= 0) {
    DrawSimple(context, rect, sprite);
    return;
  }
  const glm::vec4& px = sprite->border;  // left, bottom, right, top
  // Border pixels become local units: 20 pixels at 100 pixels per unit with a multiplier of 2 are
  // 0.1 units.
  glm::vec4 b = px / (sprite->pixelsPerUnit * std::max(pixelsPerUnitMultiplier, kMinMultiplier));
  // A rectangle smaller than its borders shrinks them in proportion rather than folding them.
  float sx = b.x + b.z > rect.width ? rect.width / (b.x + b.z) : 1;
  // Borders of 30 and 30 in a height of 40 are scaled by 2/3 to 20 each, which leaves the middle
  // row empty.
  float sy = b.y + b.w > rect.height ? rect.height / (b.y + b.w) : 1;
  const float xs[4] = {rect.x, rect.x + b.x * sx, rect.x + rect.width - b.z * sx,
                       rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + b.y * sy, rect.y + rect.height - b.w * sy,
                       rect.y + rect.height};
  // The texture is cut at the unscaled border, so a shrunken corner still shows its whole part of
  // the picture.
  const float us[4] = {0, px.x / sprite->pixels.width, 1 - px.z / sprite->pixels.width, 1};
  const float vs[4] = {0, px.y / sprite->pixels.height, 1 - px.w / sprite->pixels.height, 1};
  const Affine2& m = GetTransform().LocalToWorld();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      // Skips cells without area: the side of a zero border, or the middle once the borders have
      // used up the space.
      if (cell.width <= 0 || cell.height <= 0) continue;
      Rect part{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
      context.SpriteRect(m, cell, sprite, part, color);
    }
  }
}

void Image::DrawLinearFill(DrawContext& context, const Rect& rect, const Sprite* sprite) const {
  float amount = std::clamp(fillAmount, 0.f, 1.f);
  if (amount <= 0) return;
  Rect r = rect;
  Rect part{0, 0, 1, 1};
  // Origin 1 is the right for a horizontal fill and the top for a vertical one.
  bool fromFarEnd = fillOrigin == 1;
  if (fillMethod == FillMethod::Horizontal) {
    // The shift needs the full width, so it comes before the width is reduced. With a width of
    // 200, an amount of 0.25 and origin 1, x moves by 150, the width becomes 50 and the texture
    // starts at 0.75: the picture is uncovered, not squeezed.
    if (fromFarEnd) r.x += r.width * (1 - amount), part.x = 1 - amount;
    r.width *= amount;
    part.width = amount;
  } else {
    if (fromFarEnd) r.y += r.height * (1 - amount), part.y = 1 - amount;
    r.height *= amount;
    part.height = amount;
  }
  context.SpriteRect(GetTransform().LocalToWorld(), r, sprite, part, color);
}

void Image::DrawRadialFill(DrawContext& context, const Rect& rect, const Sprite* sprite) const {
  float amount = std::clamp(fillAmount, 0.f, 1.f);
  if (amount <= 0) return;
  glm::vec2 half = rect.Size() / 2.f;
  // Half axes from the centre, clockwise on screen: down, left, up, right; the origins (bottom,
  // right, top, left) start on these.
  const glm::vec2 axes[kQuadrants] = {{0, -half.y}, {-half.x, 0}, {0, half.y}, {half.x, 0}};
  // Indexed by fillOrigin, gives the index in axes where the fill starts; right, for example, is
  // axis 3.
  constexpr int kOriginAxis[kQuadrants] = {0, 3, 2, 1};
  int start = kOriginAxis[std::clamp(fillOrigin, 0, kQuadrants - 1)];
  // Counter-clockwise steps by 3, which is -1 modulo 4 and keeps the index from going negative.
  int step = fillClockwise ? 1 : kQuadrants - 1;
  glm::vec2 centre = rect.Center();
  const Affine2& m = GetTransform().LocalToWorld();
  for (int q = 0; q < kQuadrants; ++q) {
    // Share of this quadrant that is filled: an amount of 0.6 gives 1, 1 and 0.4, and the fourth
    // quadrant ends the loop.
    float part = std::clamp(amount * kQuadrants - q, 0.f, 1.f);
    if (part <= 0) break;
    glm::vec2 e1 = axes[(start + step * q) % kQuadrants];
    glm::vec2 e2 = axes[(start + step * (q + 1)) % kQuadrants];
    // The quadrant as a unit square, u along e1 and v along e2: the wedge from e1 up to the ray
    // at the filled angle, cut where that ray leaves the square; a triangle until the corner.
    float angle = part * kQuarterTurn;
    // Up to an eighth of a turn the ray leaves through the side u = 1 at height tan(angle); the
    // last two corners coincide and the quad is a triangle.
    glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, std::tan(angle)}, {1, std::tan(angle)}};
    // Beyond the corner the ray leaves through the side v = 1 instead. This also replaces the
    // tangent above, which grows without bound towards a quarter turn; a full quadrant ends at (0,
    // 1), the whole square.
    if (angle > kEighthTurn) {
      uv[2] = {1, 1};
      uv[3] = {std::tan(kQuarterTurn - angle), 1};
    }
    glm::vec2 corners[4], texture[4] = {};
    for (int i = 0; i < 4; ++i) {
      corners[i] = centre + e1 * uv[i].x + e2 * uv[i].y;
      // The corner's position as a fraction of the rectangle picks the texture point, so the
      // picture stays still while the wedge grows.
      if (sprite) texture[i] = sprite->Uv((corners[i] - rect.Min()) / rect.Size());
    }
    context.Quad(m, corners, texture, color, sprite ? sprite->texture : kNoTexture);
  }
}

}  // namespace Palvenor::Engine
