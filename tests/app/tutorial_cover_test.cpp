// The tutorial's veil darkens the whole screen once and evenly: the HUD, the booster row, the
// board and the bands of garden between them, pictured in the real game with the veil shown
// and, in the same frame, hidden. A strip of pixels down the screen's left edge, where no text
// card, raised piece or hand lies, must each be darkened exactly once.

#include <gtest/gtest.h>

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "../platform/test_support.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "game/core/state_manager.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/tutorials/tutorial_base.hpp"
#include "game/tutorials/tutorial_manager.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;

// The veil lets this share of what lies under it through and adds its own dusk navy, measured
// on the board, where it always lay.
constexpr double kThrough = 0.38;
constexpr double kVeilAdds = 16;
constexpr double kTolerance = 6;
// Under darker pixels the veil shows too little to tell.
constexpr double kBrightEnough = 45;
constexpr int kFewestChecked = 10;
constexpr int kEdgeColumn = 4;

double Brightness(Engine::Rgba8 c) {
  return (c.r + c.g + c.b) / 3.0;
}

struct CoverRow {
  int level;
  const char* key;
};

class TutorialCover : public ::testing::TestWithParam<CoverRow> {};

TEST_P(TutorialCover, TheVeilDarkensTheWholeScreenOnce) {
  const CoverRow row = GetParam();
  Engine::Testing::TempFolder folder;
  const fs::path save = folder.Path() / "save.json";
  nlohmann::json store{{"next_level", row.level}, {"AgreeWithPrivacyPolicy", 1}};
  for (const char* key : {"Bonuses_Tutorial_Completed", "WinStreak_Tutorial_Completed",
                          "SeasonPass_Tutorial_Completed", "RewardedAdTutorial_has_not_booster",
                          "RewardedAdTutorial_on_start_after"})
    store[key] = 1;
  std::ofstream(save) << store.dump();
  App::DriverOptions options;
  options.seed = 3;
  options.saveFile = save;
  options.size = {540, 960};
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  App::HeadlessGame game(options);
  game.Wait(1);
  Game::Common::PuzzleMatchManager::instance->lastSelectedLevel = row.level;
  Game::StateManager::Instance->ChangeState(Game::StateManager::kGameplay).Forget();
  Game::Tutorials::TutorialManager* manager = nullptr;
  for (double t = 0; t < 10 && !(manager && manager->CoverShown()); t += 0.1) {
    game.Wait(0.1);
    manager = game.GetWorld().FindObjectOfType<Game::Tutorials::TutorialManager>(true);
  }
  ASSERT_TRUE(manager && manager->CoverShown()) << row.key << " shows no veil";
  ASSERT_NE(manager->Running(), nullptr);
  EXPECT_EQ(manager->Running()->TutorialKey, row.key);
  game.Wait(0.5);

  const std::string veiled = (folder.Path() / "veiled.png").string();
  const std::string plain = (folder.Path() / "plain.png").string();
  ASSERT_TRUE(game.Shot(veiled));
  manager->ShowCover(false);
  ASSERT_TRUE(game.Shot(plain));
  manager->ShowCover(true);
  auto withVeil = Platform::Testing::LoadPng(veiled);
  auto without = Platform::Testing::LoadPng(plain);
  ASSERT_TRUE(withVeil && without);

  int checked = 0;
  for (int y = 0; y < without->h; y += 6) {
    const double under = Brightness(Platform::Testing::PixelAt(without.get(), kEdgeColumn, y));
    if (under < kBrightEnough) continue;
    const double seen = Brightness(Platform::Testing::PixelAt(withVeil.get(), kEdgeColumn, y));
    EXPECT_NEAR(seen, kThrough * under + kVeilAdds, kTolerance)
        << row.key << ": the pixel at y " << y << " of " << without->h << " is "
        << (seen > under - kTolerance ? "not darkened" : "darkened more than once");
    ++checked;
  }
  EXPECT_GE(checked, kFewestChecked) << "too few pixels bright enough to tell";
}

INSTANTIATE_TEST_SUITE_P(Tutorials, TutorialCover,
                         ::testing::Values(CoverRow{1, "StartTutorial"},
                                           CoverRow{68, "ScarabsTutorial"}),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace Palvenor::Testing
