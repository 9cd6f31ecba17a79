#include "game/menus/level_map_garden.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/menus/level_map_path.hpp"
#include "game/menus/map_scenery.hpp"

namespace Palvenor::Game {
namespace {

using Engine::Color;
using Motion = MapScenery::Motion;
using Layer = MapScenery::Layer;

// Props are laid for the narrowest screen, a phone's 1080 units; on a wider one they keep to
// the edges and so stand further from the path.
constexpr float kHalfWidth = 540;
constexpr float kClearance = 150;       // between a large prop and the middle of the path
constexpr float kSmallClearance = 118;  // a tuft or a flower may come nearer
constexpr int kLargePerLevel = 2;
constexpr int kSmallPerLevel = 3;
constexpr int kTries = 4;
constexpr float kLanternAside = 215;  // from the path between two levels to a lantern

// A light on a prop, from its foot in the prop's own units.
struct Light {
  glm::vec2 at;
  const char* sprite;
  Motion motion;
  Color color;
  float scale = 1;
};

struct Prop {
  const char* sprite;
  float width;  // units across at scale 1, for keeping clear of the path
  float height;
  std::vector<Light> lights = {};
};

struct Scene {
  const char* ground;
  std::vector<Prop> large;
  std::vector<Prop> small;
  Prop landmark;
  float landmarkInset;  // from the screen's edge to the landmark's middle
  Color fireflies;
  int firefliesPerLevel;
  int starsPerLevel;
  bool lanterns;  // lanterns stand beside the path
};

constexpr Color kWarm = Color::FromHex(0xffd27a, 0.9f);
constexpr Color kGold = Color::FromHex(0xffe27a);
constexpr Color kCyan = Color::FromHex(0x7ff4ff);
constexpr Color kMoon = Color::FromHex(0xc9d8ff);
constexpr Color kPink = Color::FromHex(0xffb0e0);
constexpr Color kWhite = Color::FromHex(0xffffff);

// Where the generator drew the pictures' lit parts (tools/assets/garden_scenes.py).
const Light kLanternFlame{{34, 180}, "Map/Glow", Motion::Flicker, kWarm, 0.9f};
const Light kPadWater{{0, 30}, "Map/Glint", Motion::Glint, kWhite, 0.8f};
const std::vector<Light> kPondWater = {{{-90, 190}, "Map/Glint", Motion::Glint, kWhite},
                                       {{70, 130}, "Map/Glint", Motion::Glint, kWhite},
                                       {{140, 175}, "Map/Glint", Motion::Glint, kWhite},
                                       {{-20, 215}, "Map/Glint", Motion::Glint, kWhite},
                                       {{-150, 140}, "Map/Glint", Motion::Glint, kWhite},
                                       {{20, 105}, "Map/Glint", Motion::Glint, kWhite}};

const Prop kLantern{"Map/Lantern", 110, 230, {kLanternFlame}};

const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = {
      {.ground = "Garden/Lawn",
       .large = {{"Map/Bush1", 230, 150}, {"Map/Bush2", 200, 130}, {"Map/Bush3", 170, 110}},
       .small = {{"Map/Tuft", 60, 56}, {"Map/Flowers", 80, 56}, {"Map/TuftBlue", 60, 56}},
       .landmark = {"Map/Bush1", 230, 150},
       .landmarkInset = 130,
       .fireflies = kGold,
       .firefliesPerLevel = 2,
       .starsPerLevel = 0,
       .lanterns = true},
      {.ground = "Garden/Pond",
       .large = {{"Map/Pads", 180, 70, {kPadWater}},
                 {"Map/Reeds", 100, 150},
                 {"Map/Bush3", 170, 110}},
       .small = {{"Map/TuftBlue", 60, 56}, {"Map/Reeds", 100, 150}, {"Map/Flowers", 80, 56}},
       .landmark = {"Map/Pond", 560, 340, kPondWater},
       .landmarkInset = 250,
       .fireflies = kGold,
       .firefliesPerLevel = 2,
       .starsPerLevel = 0,
       .lanterns = false},
      {.ground = "Garden/Grove",
       .large =
           {{"Map/CrystalCyan", 240, 190, {{{0, 150}, "Map/Twinkle", Motion::Twinkle, kWhite}}},
            {"Map/CrystalViolet", 240, 190, {{{-30, 120}, "Map/Twinkle", Motion::Twinkle, kWhite}}},
            {"Map/CrystalPink", 260, 220, {{{0, 170}, "Map/Twinkle", Motion::Twinkle, kWhite}}},
            {"Map/Mushrooms", 130, 110, {{{14, 80}, "Map/Glow", Motion::Flicker, kPink, 0.7f}}}},
       .small = {{"Map/Tuft", 60, 56}, {"Map/Mushrooms", 130, 110}},
       .landmark = {"Map/Spire",
                    340,
                    560,
                    {{{0, 380}, "Map/Glow", Motion::Flicker, kCyan, 2.4f},
                     {{-30, 420}, "Map/Twinkle", Motion::Twinkle, kWhite, 1.4f},
                     {{40, 300}, "Map/Twinkle", Motion::Twinkle, kWhite}}},
       .landmarkInset = 190,
       .fireflies = kCyan,
       .firefliesPerLevel = 2,
       .starsPerLevel = 0,
       .lanterns = false},
      {.ground = "Garden/Ruin",
       .large = {{"Map/Column1", 150, 300},
                 {"Map/Column2", 150, 300},
                 {"Map/Rubble", 160, 80},
                 {"Map/Bush3", 170, 110}},
       .small = {{"Map/Rubble", 160, 80}, {"Map/TuftBlue", 60, 56}, {"Map/Tuft", 60, 56}},
       .landmark = {"Map/RuinArch", 460, 540},
       .landmarkInset = 220,
       .fireflies = kMoon,
       .firefliesPerLevel = 3,
       .starsPerLevel = 1,
       .lanterns = false},
      {.ground = "Garden/Heath",
       .large = {{"Map/Pine1", 210, 340},
                 {"Map/Pine2", 210, 340},
                 {"Map/Heather", 170, 100},
                 {"Map/Rock", 170, 100}},
       .small = {{"Map/Heather", 170, 100}, {"Map/Tuft", 60, 56}},
       .landmark = {"Map/Tower", 300, 700, {{{0, 430}, "Map/Glow", Motion::Flicker, kWarm, 1.3f}}},
       .landmarkInset = 170,
       .fireflies = kGold,
       .firefliesPerLevel = 2,
       .starsPerLevel = 1,
       .lanterns = false},
      {.ground = "Garden/Summit",
       .large = {{"Map/SnowRock1", 200, 120}, {"Map/SnowRock2", 200, 120}, {"Map/Cloud", 340, 140}},
       .small = {{"Map/Rock", 170, 100}, {"Map/CrystalViolet", 240, 190}},
       .landmark = {"Map/Cloud", 340, 140},
       .landmarkInset = 160,
       .fireflies = kMoon,
       .firefliesPerLevel = 1,
       .starsPerLevel = 5,
       .lanterns = false},
  };
  return scenes;
}

// The map's two ends: the gate the path leaves from, and the shrine it climbs to.
const Prop kGate{"Map/Gate", 680, 620};
constexpr float kGateFoot = -10;
const Prop kShrine{"Map/Shrine", 320, 420, {{{0, 300}, "Map/Glow", Motion::Flicker, kGold, 2.2f}}};
constexpr float kShrineAbove = 190;  // from the last level to the shrine's foot

// A small random stream of its own for each level, so that the garden never changes with the
// game's draws and a level's props stay the same whatever comes before it.
class Scatter {
 public:
  explicit Scatter(std::uint64_t seed)
      : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  float Unit() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<float>((z ^ (z >> 31)) >> 40) / static_cast<float>(1ull << 24);
  }
  float In(float low, float high) { return low + (high - low) * Unit(); }
  std::size_t Below(std::size_t n) {
    return std::min(static_cast<std::size_t>(Unit() * static_cast<float>(n)), n - 1);
  }
  bool Chance(float p) { return Unit() < p; }

 private:
  std::uint64_t state_;
};

struct Area {
  float x0, y0, x1, y1;
  bool Meets(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class Gardener {
 public:
  Gardener(const LevelMapPath& path, int levels, MapScenery& scenery)
      : path_(path), levels_(levels), scenery_(scenery) {}

  void Lay() {
    const auto& scenes = Scenes();
    const glm::vec2 gate{PathX(Height(1)), kGateFoot};
    const glm::vec2 top = path_.PointAt(static_cast<float>(levels_));
    const glm::vec2 shrine{top.x, top.y + kShrineAbove};
    Stand(kGate, gate, 0, false, 0);
    Stand(kShrine, shrine, 0, false, 0);
    for (const auto& [prop, at] : {std::pair{&kGate, gate}, std::pair{&kShrine, shrine}})
      taken_.push_back({at.x - prop->width / 2, at.y, at.x + prop->width / 2, at.y + prop->height});
    for (int first = 1; first <= levels_; first += kLevelsPerScene) {
      const Scene& scene =
          scenes[static_cast<std::size_t>((first - 1) / kLevelsPerScene) % scenes.size()];
      const int last = std::min(first + kLevelsPerScene - 1, levels_);
      scenery_.AddGround({scene.ground, Height(static_cast<float>(first) - 0.5f),
                          Height(static_cast<float>(last) + 0.5f)});
      Landmark(scene, first, last);
      for (int level = first; level <= last; ++level) Level(scene, level);
    }
    scenery_.Finish();
  }

 private:
  float Height(float level) const { return path_.PointAt(level).y; }
  float PathX(float height) const {
    const float level = (height - path_.bottomMargin) / path_.levelSpacing + 1;
    return path_.PointAt(std::clamp(level, 1.f, static_cast<float>(levels_))).x;
  }

  // Whether a prop of that size standing there keeps the clearance from the path everywhere
  // along its height, and keeps off the landmarks.
  bool Fits(float x, float foot, float width, float height, float clearance) const {
    for (float t : {0.f, 0.5f, 1.f})
      if (std::abs(x - PathX(foot + t * height)) < width / 2 + clearance) return false;
    const Area area{x - width / 2, foot, x + width / 2, foot + height};
    return std::none_of(taken_.begin(), taken_.end(), [&](const Area& a) { return a.Meets(area); });
  }

  // Adds the prop and its lights. x is from the middle when side is 0, else inwards from the
  // edge on that side.
  void Stand(const Prop& prop, glm::vec2 at, float side, bool mirrored, float phase,
             float scale = 1) {
    scenery_.Add({.sprite = prop.sprite,
                  .at = at,
                  .side = side,
                  .scale = scale,
                  .mirrored = mirrored,
                  .phase = phase});
    for (const Light& light : prop.lights) {
      const glm::vec2 offset{(mirrored ? -light.at.x : light.at.x) * scale, light.at.y * scale};
      // Measured inwards from an edge, a point to the right of the prop lies nearer that edge on
      // the right side.
      const float dx = side > 0 ? -offset.x : offset.x;
      scenery_.Add({.sprite = light.sprite,
                    .at = {at.x + dx, at.y + offset.y},
                    .side = side,
                    .scale = light.scale * scale,
                    .color = light.color,
                    .motion = light.motion,
                    .phase = phase + 0.37f * static_cast<float>(&light - prop.lights.data()),
                    .layer = Layer::Lights});
    }
  }

  // The scene's landmark beside the level where the path swings furthest, on the other side.
  void Landmark(const Scene& scene, int first, int last) {
    const int from = first + 3, to = std::min(first + 16, last);
    if (from > to) return;
    int best = from;
    for (int level = from; level <= to; ++level)
      if (std::abs(path_.PointAt(static_cast<float>(level)).x) >
          std::abs(path_.PointAt(static_cast<float>(best)).x))
        best = level;
    const glm::vec2 point = path_.PointAt(static_cast<float>(best));
    const float side = point.x > 0 ? -1.f : 1.f;
    const Prop& mark = scene.landmark;
    const float foot = point.y - mark.height * 0.35f;
    Stand(mark, {scene.landmarkInset, foot}, side, false, 0.2f);
    const float x = side * (kHalfWidth - scene.landmarkInset);
    taken_.push_back({x - mark.width / 2, foot, x + mark.width / 2, foot + mark.height});
  }

  void Level(const Scene& scene, int level) {
    Scatter draw(static_cast<std::uint64_t>(level));
    const float y = Height(static_cast<float>(level));
    const float half = path_.levelSpacing / 2;
    for (int i = 0; i < kLargePerLevel; ++i) {
      // One on each side, so neither edge is ever bare for long.
      Place(draw, scene.large[draw.Below(scene.large.size())], y, half, i == 0 ? -1.f : 1.f,
            kClearance, draw.In(0.85f, 1.1f));
    }
    for (int i = 0; i < kSmallPerLevel; ++i)
      Place(draw, scene.small[draw.Below(scene.small.size())], y, half,
            draw.Chance(0.5f) ? -1.f : 1.f, kSmallClearance, draw.In(0.8f, 1.1f));
    if (scene.lanterns && level % 2 == 1 && level < levels_) {
      const glm::vec2 between = path_.PointAt(static_cast<float>(level) + 0.5f);
      const float side = between.x > 0 ? -1.f : 1.f;
      const float x = between.x + side * kLanternAside;
      if (Fits(x, between.y - 60, kLantern.width * 0.5f, kLantern.height, kSmallClearance))
        Stand(kLantern, {x, between.y - 60}, 0, side > 0, draw.Unit());
    }
    for (int i = 0; i < scene.firefliesPerLevel; ++i)
      scenery_.Add({.sprite = "Map/Firefly",
                    .at = {draw.In(-kHalfWidth + 40, kHalfWidth - 40), y + draw.In(-half, half)},
                    .scale = draw.In(1.0f, 1.6f),
                    .color = scene.fireflies,
                    .motion = Motion::Firefly,
                    .phase = draw.Unit(),
                    .layer = Layer::Lights});
    for (int i = 0; i < scene.starsPerLevel; ++i) {
      const float side = draw.Chance(0.5f) ? -1.f : 1.f;
      scenery_.Add({.sprite = "Map/Twinkle",
                    .at = {draw.In(20, 330), y + draw.In(-half, half)},
                    .side = side,
                    .scale = draw.In(0.5f, 1.1f),
                    .color = kWhite,
                    .motion = Motion::Twinkle,
                    .phase = draw.Unit(),
                    .layer = Layer::Lights});
    }
  }

  // A prop on one side within the level's height, as far in as the path allows; it tries the
  // other side, and a few other places, before it gives up.
  void Place(Scatter& draw, const Prop& prop, float y, float half, float side, float clearance,
             float scale) {
    const float width = prop.width * scale, height = prop.height * scale;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      const float s = attempt % 2 == 0 ? side : -side;
      const float inset = draw.In(width * 0.3f, 330);
      const float foot = y + draw.In(-half, half) - height * 0.3f;
      if (!Fits(s * (kHalfWidth - inset), foot, width, height, clearance)) continue;
      Stand(prop, {inset, foot}, s, draw.Chance(0.5f), draw.Unit(), scale);
      return;
    }
  }

  const LevelMapPath& path_;
  int levels_;
  MapScenery& scenery_;
  std::vector<Area> taken_;
};

}  // namespace

void LayGarden(const LevelMapPath& path, int levels, MapScenery& scenery) {
  scenery.Clear();
  if (levels <= 0) return;
  Gardener(path, levels, scenery).Lay();
}

}  // namespace Palvenor::Game
