#include "app/developer_cheats.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/developer/developer_cheats.hpp"
#include "game/core/state_manager.hpp"
#include "game/menus/level_map.hpp"
#include "game/play/game_scene.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "journey_player.hpp"

namespace Palvenor::App {
namespace {

DriverOptions Options() {
  DriverOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  return options;
}

TEST(DeveloperCheats, ANormalGameHasNoCheatAndAnAskedForPanelSkipsLevels) {
  if constexpr (Game::DeveloperCheatsBuilt()) GTEST_SKIP() << "a developer build has the cheats";
  HeadlessGame game(Options());
  Engine::World& world = game.GetWorld();
  EXPECT_FALSE(world.HasTemplate(kLevelSkipPanelTemplate));
  EXPECT_FALSE(world.HasTemplate(kWinButtonTemplate));

  RegisterDeveloperCheats(world);
  auto& panel = world.Instantiate(kLevelSkipPanelTemplate);
  Engine::Prefs().SetInt("next_level", 10);
  auto* next = panel.FindChild("Steps/Level+1")->GetComponent<Engine::Button>();
  auto* back = panel.FindChild("Steps/Level-10")->GetComponent<Engine::Button>();
  next->Press();
  back->Press();
  game.Wait(0.05);  // a game button delivers its click a moment after the press
  EXPECT_EQ(Engine::Prefs().GetInt("next_level"), 1);
  EXPECT_FALSE(panel.ActiveSelf()) << "the panel hides itself at its first frame";
  EXPECT_TRUE(world.Instantiate(kWinButtonTemplate).FindChild("Win"));
}

// The cheats on the real screens of a developer build: the panel's steps move the map's current
// level, and the win button, shown in level play, completes a score goal and a collect goal so
// that the next move wins.
TEST(DeveloperCheats, ReachTheRealMapAndTheLevelBeingPlayed) {
  Engine::Testing::TempFolder folder;
  const auto save = folder.Path() / "cheats.json";
  std::ofstream(save) << R"({"AgreeWithPrivacyPolicy": 1, "next_level": 9})";
  Testing::JourneyPlayer player(save, {});
  Engine::World& world = player.World();
  if (!world.HasTemplate(kWinButtonTemplate)) {
    // As a developer build would have them from the start: the menu is built again with them.
    RegisterDeveloperCheats(world);
    player.Wait(1);
    Game::StateManager::Instance->ChangeState(Game::StateManager::kLevels).Forget();
  }
  player.Wait(3);

  auto* map = world.FindObjectOfType<Game::LevelList>();
  ASSERT_NE(map, nullptr);
  auto sprite = [&](int level) {
    auto& button = *map->buttons[static_cast<std::size_t>(level - 1)];
    return button.buttonImage->SpriteName() == button.currentButtonSprite;
  };
  // A developer build places the panel on the map, where it hides itself at its first frame;
  // the test above presses its steps.
  auto* placed = world.FindObjectOfType<Game::ProgressCheatHelper>(true);
  if constexpr (Game::DeveloperCheatsBuilt()) {
    ASSERT_NE(placed, nullptr);
    EXPECT_FALSE(placed->GetGameObject().ActiveSelf());
  }
  auto& panel =
      placed
          ? *placed
          : *world.Instantiate(kLevelSkipPanelTemplate).GetComponent<Game::ProgressCheatHelper>();
  panel.ChangeCurrentLevel(1);
  EXPECT_TRUE(sprite(10)) << "the map shows level 10 as the next one";
  EXPECT_FALSE(sprite(9));
  panel.ChangeCurrentLevel(-1);
  EXPECT_TRUE(sprite(9));

  // Level 9 asks for 22 red gems and 3000 points.
  Game::Common::PuzzleMatchManager::instance->lastSelectedLevel = 9;
  Game::StateManager::Instance->ChangeState(Game::StateManager::kGameplay).Forget();
  player.WaitReady();
  player.Look("developer_win_button");
  player.Tap("Win");
  auto& screen = *world.FindObjectOfType<Game::GameScene>();
  ASSERT_EQ(screen.level().goals.size(), 2U);
  for (const auto& goal : screen.level().goals)
    EXPECT_TRUE(goal->IsComplete(screen.gameBoard->gameState, screen.level())) << goal->ToString();
  player.Play(1);
  for (int i = 0; i < 60 && player.Popup() != "WinPopup"; ++i) player.Wait(0.5);
  EXPECT_EQ(player.Popup(), "WinPopup");
}

}  // namespace
}  // namespace Palvenor::App
