/*
 * Registers two templates with the world, a row of level-step buttons and a single win button.
 * Each builder fills the root object it is handed: it adds the cheat component to that root, then
 * binds the buttons beneath it to that component's methods.
 */
#include "app/developer_cheats.hpp"

#include <array>

#include <fmt/format.h>

#include "game/core/developer/developer_cheats.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::App {
namespace {

namespace skin = Game::skin;

// The level steps the panel offers, back and forth.
constexpr std::array kLevelSteps = {-10, -1, 1, 10};
constexpr float kStepButtonWidth = 200;
constexpr glm::vec2 kWinButtonSize{150, 80};

void BuildLevelSkipPanel(Engine::GameObject& root) {
  auto& helper = root.AddComponent<Game::ProgressCheatHelper>();
  auto& row =
      skin::Node(root, "Steps", {kStepButtonWidth * kLevelSteps.size(), skin::kMainButtonHeight});
  // Button centres lie evenly about the row's middle: four steps at width 200 start at -300, then
  // -100, 100 and 300, filling the 800-wide row edge to edge.
  float x = -kStepButtonWidth * (kLevelSteps.size() - 1) / 2;
  for (int step : kLevelSteps) {
    auto& button =
        skin::PillButton(row, fmt::format("Level{:+}", step), fmt::format("{:+}", step),
                         skin::Tone::Purple, {kStepButtonWidth, skin::kMainButtonHeight});
    button.GetTransform().SetAnchoredPosition({x, 0});
    // The step is bound as the call's argument, so one method serves the whole row; the sign gives
    // the direction.
    button.onClick.AddPersistent(helper, &Game::ProgressCheatHelper::ChangeCurrentLevel, step);
    x += kStepButtonWidth;
  }
}

void BuildWinButton(Engine::GameObject& root) {
  root.GetTransform().MakeRect();
  root.GetTransform().SetSizeDelta(kWinButtonSize);
  auto& cheat = root.AddComponent<Game::WinCheatButton>();
  auto& button = skin::PillButton(root, "Win", "Win", skin::Tone::Purple, kWinButtonSize);
  cheat.winButton = &button.GetGameObject();
  skin::OnClick(button, cheat, &Game::WinCheatButton::WinGame);
}

}  // namespace

void RegisterDeveloperCheats(Engine::World& world) {
  // Only the builder function is handed over here, under its template name.
  world.RegisterTemplate(std::string(kLevelSkipPanelTemplate), BuildLevelSkipPanel);
  world.RegisterTemplate(std::string(kWinButtonTemplate), BuildWinButton);
}

}  // namespace Palvenor::App
