/*
 * Builds the level map's page as a tree of nodes: a scrolling viewport whose content holds the
 * garden, the stones and the levels. One level button is made, in its locked look, and handed to
 * LevelList as the template. The nodes are only linked up here; positions and the content's height
 * come from LevelMapPath::Lay, which has to run once the buttons exist. Scroll moves pass from the
 * ScrollRect through ScrollTresholdEvent to the list.
 */
#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/menus/level_map.hpp"
#include "game/menus/level_map_path.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

using Engine::GameObject;

constexpr float kButtonSize = 150;
// The node that takes the tap is larger than the face drawn in it, which is kButtonSize wide and
// 10 units taller than that.
constexpr float kLevelWidth = 220;
constexpr float kLevelHeight = 230;
constexpr float kNumberSize = 64;
constexpr float kStarSize = 58;
constexpr float kShineSize = 300;
constexpr float kChestSize = 96;
constexpr float kLockSize = 58;

void Anchor(GameObject& object, glm::vec2 at) {
  object.GetTransform().SetAnchoredPosition(at);
}

// Three stars in a shallow arc under the button, the middle one a little larger and lower.
void AddStars(GameObject& level, LevelButton& button) {
  struct Place {
    glm::vec2 at;
    float scale;
    float turn;
  };
  // The scales give stars of 52.2, 60.9 and 52.2 units, and the outer two lean by equal and
  // opposite turns.
  constexpr Place kPlaces[] = {
      {{-58, -84}, 0.9f, 14}, {{0, -98}, 1.05f, 0}, {{58, -84}, 0.9f, -14}};
  // Slots and places pair up by index, so star1 is the left star, star2 the middle one and star3
  // the right one.
  Engine::Ref<Engine::Image>* slots[] = {&button.star1, &button.star2, &button.star3};
  for (int i = 0; i < 3; ++i) {
    auto& star = skin::Picture(level, "Star", "Ui/StarEmpty",
                               {kStarSize * kPlaces[i].scale, kStarSize * kPlaces[i].scale});
    Anchor(star.GetGameObject(), kPlaces[i].at);
    star.GetTransform().SetLocalRotation(kPlaces[i].turn);
    *slots[i] = star;
  }
}

void BuildLevelButton(GameObject& parent) {
  // The whole level takes the tap and squashes: its picture is the face below.
  auto& tap = skin::RoundButton(parent, "Level1", "", kButtonSize);
  auto& level = tap.GetGameObject();
  level.GetTransform().SetSizeDelta({kLevelWidth, kLevelHeight});
  level.GetComponent<Engine::Image>()->color = skin::palette::kWhite.WithAlpha(0);
  auto& button = level.AddComponent<LevelButton>();
  skin::OnClick(tap, button, &LevelButton::OnButtonPressed);
  button.currentButtonSprite = "Map/LevelCurrent";
  button.playedButtonSprite = "Map/LevelPlayed";
  button.lockedButtonSprite = "Map/LevelLocked";
  button.yellowStarSprite = "Ui/Star";
  button.greyStarSprite = "Ui/StarEmpty";

  // The glow of the current level turns slowly and breathes, so the eye finds it at once.
  auto& shine = skin::Node(level, "Shine", {kShineSize, kShineSize});
  Anchor(shine, {0, 6});
  skin::Glow(shine, "Glow", {kShineSize, kShineSize}, 0.55f);
  auto& rays =
      skin::Picture(shine, "Sparkle", "Ui/Sparkle", {kShineSize * 0.8f, kShineSize * 0.8f});
  rays.color = skin::palette::kGold.WithAlpha(0.6f);
  rays.additive = true;
  // The spin is on the rays alone, one full turn in 15 seconds, while Breathe below sits on the
  // parent so that glow and rays swell together.
  rays.GetGameObject().AddComponent<Engine::Spin>().degreesPerSecond = 24;
  auto& breathe = shine.AddComponent<Engine::Breathe>();
  breathe.amount = 0.08f;
  breathe.period = 2.2f;
  button.shineAnimation = shine;

  auto& face = skin::Node(level, "Face", {kButtonSize, kButtonSize + 10});
  Anchor(face, {0, 10});
  // The face takes its first picture from lockedButtonSprite, so the sprite names must be set on
  // the button before this.
  auto& image = face.AddComponent<Engine::Image>(button.lockedButtonSprite);
  image.preserveAspect = true;
  button.buttonImage = image;
  // Two labels share the same place and text and differ in the colour of their lip. Only the blue
  // one starts active; otherwise both would be drawn over each other.
  button.numLevelTextBlue =
      skin::Label(face, "Number", "1", kNumberSize, skin::palette::kWhite, skin::palette::kBlueLip);
  button.numLevelTextPink =
      skin::Label(face, "Number", "1", kNumberSize, skin::palette::kWhite, skin::palette::kPinkLip);
  // Both get the same insets, so the number doesn't shift when one label replaces the other.
  for (auto* label : {&button.numLevelTextBlue, &button.numLevelTextPink})
    (*label)->GetTransform().Stretch(16, 22, 16, 12);
  button.numLevelTextPink->GetGameObject().SetActive(false);

  auto& lock = skin::Picture(face, "Lock", "Map/Lock", {kLockSize, kLockSize * 1.2f});
  Anchor(lock.GetGameObject(), {52, -54});
  button.lockIcon = lock.GetGameObject();

  // The stars are children of the face, so their offsets count from it and not from the level
  // node, which lies 10 units lower.
  AddStars(face, button);

  auto& chest = skin::Picture(face, "Chest", "Ui/Chest", {kChestSize, kChestSize * 0.9f});
  Anchor(chest.GetGameObject(), {78, 60});
  chest.GetGameObject().AddComponent<Engine::Bob>().height = 5;
  button.RewardIcon = chest.GetGameObject();
}

}  // namespace

GameObject& BuildLevelMapPage(GameObject& parent) {
  auto& page = skin::Node(parent, "LevelMap");
  page.GetTransform().Stretch();
  skin::Background(page);

  auto& viewport = skin::Node(page, "Viewport");
  viewport.GetTransform().Stretch();
  viewport.AddComponent<Engine::RectMask>();
  viewport.AddComponent<Engine::Image>().color = skin::palette::kWhite.WithAlpha(0);

  auto& content = skin::Node(viewport, "Content");
  auto& ct = content.GetTransform();
  // Anchored along the viewport's bottom edge with the pivot there too, the content keeps the
  // viewport's width and grows upwards. PointAt counts from this bottom middle, and Lay changes
  // the height alone.
  ct.SetAnchors({0, 0}, {1, 0});
  ct.SetPivot({0.5f, 0});
  auto& path = content.AddComponent<LevelMapPath>();
  // This value wins over the default in the component, so a new spacing has to be set here.
  path.levelSpacing = 340;
  path.stoneSprite = "Map/Stone";
  // The garden is added first, then the stones, then the levels; this order keeps the scenery
  // behind the buttons.
  auto& scenery = skin::Node(content, "Scenery");
  scenery.GetTransform().Stretch();
  path.scenery = scenery.AddComponent<MapScenery>();
  auto& stones = skin::Node(content, "Path");
  stones.GetTransform().Stretch();
  path.stones = stones.AddComponent<MapScenery>();
  auto& levels = skin::Node(content, "Levels");
  levels.GetTransform().Stretch();
  BuildLevelButton(levels);

  auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
  scroll.content = content;
  scroll.viewport = viewport;
  scroll.horizontal = false;
  scroll.vertical = true;

  auto& list = page.AddComponent<LevelList>();
  // The template is found as the first child of Levels, so BuildLevelButton must have run and
  // nothing may be added ahead of its button.
  list.LevelButtonTemplate = levels.Children().front()->GetComponent<LevelButton>();
  list.scrollRect = scroll;
  auto& threshold = viewport.AddComponent<ScrollTresholdEvent>();
  scroll.onValueChanged.AddPersistent(threshold, &ScrollTresholdEvent::OnScrollViewPositionChanged);
  threshold.onScrollPositionChange.AddPersistent(list, &LevelList::OnScrollPositionChange);
  return page;
}

}  // namespace Palvenor::Game
