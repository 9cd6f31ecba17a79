/*
 * Registers the template that builds the level-map screen: a full-size root with the LevelScene
 * and its canvas, the map page, then the settings and lucky-wheel buttons. The builder also wires
 * the parts together, giving the scene its scroll rect and content and connecting the scroll and
 * the clicks to the scene's methods.
 */
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/menus/level_map.hpp"
#include "game/menus/level_scene.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

using Engine::GameObject;

constexpr float kEdge = 30;
constexpr float kTopBarCentre = 86;
constexpr float kButtonSize = 130;

GameObject& TopCorner(GameObject& node, float side) {
  auto& t = node.GetTransform();
  t.SetAnchors({side, 1}, {side, 1});
  const float inwards = side > 0.5f ? -1.f : 1.f;
  // Half the button is added to the margin: side 1 gives x = -(30 + 130 / 2) = -95 and side 0
  // gives 95.
  t.SetAnchoredPosition({inwards * (kEdge + kButtonSize / 2), -kTopBarCentre});
  return node;
}

}  // namespace

void RegisterLevelSceneTemplate(Engine::World& world) {
  world.RegisterTemplate(LevelScene::kTemplate, [](GameObject& root) {
    root.GetTransform().MakeRect();
    root.GetTransform().Stretch();
    auto& scene = root.AddComponent<LevelScene>();
    scene.canvas = root.AddComponent<Engine::Canvas>();
    auto& map = BuildLevelMapPage(root);
    // The page must hold a ScrollRect, as the result is used untested.
    auto* scroll = map.GetComponentInChildren<Engine::ScrollRect>(true);
    scene.scrollRect = *scroll;
    scene.scrollView = scroll->content;
    scroll->onValueChanged.AddPersistent(scene, &LevelScene::OnScrollViewPositionChanged);

    auto& settings = skin::RoundButton(root, "Settings", "Home/Settings", kButtonSize);
    TopCorner(settings.GetGameObject(), 1);
    skin::OnClick(settings, scene, &LevelScene::OpenSettings);
    auto& spin = skin::RoundButton(root, "SpinWheel", "Ui/Bubble", kButtonSize);
    skin::Picture(spin.GetGameObject(), "Icon", "Home/Wheel",
                  {kButtonSize * 0.66f, kButtonSize * 0.66f});
    TopCorner(spin.GetGameObject(), 0);
    skin::OnClick(spin, scene, &LevelScene::OnSpinWheelButtonPressed);
    scene.spinButton = spin.GetGameObject();
  });
}

}  // namespace Palvenor::Game
