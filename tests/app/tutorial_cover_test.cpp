// The tutorial's veil darkens the whole screen once and evenly: the HUD, the booster row, the
// board and the bands of garden between them, pictured in the real game with the veil shown
// and, in the same frame, hidden. A strip of pixels down the screen's left edge, where no text
// card, raised piece or hand lies, must each be darkened exactly once. A popup opened during a
// tutorial stands above all of it, as bright as the same popup opened outside one.

#include <gtest/gtest.h>

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "../platform/test_support.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "game/core/state_manager.hpp"
#include "game/play/game_scene.hpp"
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

// The level's play screen of a player past the menus' tutorials, on a small screen.
App::DriverOptions PlayerAtLevel(const fs::path& folder, int level, nlohmann::json store = {}) {
  const fs::path save = folder / "save.json";
  store["next_level"] = level;
  store["AgreeWithPrivacyPolicy"] = 1;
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
  return options;
}

// Plays the level until its board is ready and no popup is open; with a tutorial, until its veil
// is up as well.
Game::Tutorials::TutorialManager* StartLevel(App::HeadlessGame& game, int level, bool veiled) {
  game.Wait(1);
  Game::Common::PuzzleMatchManager::instance->lastSelectedLevel = level;
  Game::StateManager::Instance->ChangeState(Game::StateManager::kGameplay).Forget();
  Game::Tutorials::TutorialManager* manager = nullptr;
  const auto settled = [&] {
    auto* scene = game.GetWorld().FindObjectOfType<Game::GameScene>();
    manager = game.GetWorld().FindObjectOfType<Game::Tutorials::TutorialManager>(true);
    return scene && scene->gameStarted && scene->OpenPopups().empty() && manager &&
           manager->CoverShown() == veiled;
  };
  for (double t = 0; t < 10 && !settled(); t += 0.1) game.Wait(0.1);
  game.Wait(0.5);
  return manager;
}

nlohmann::json::const_reference Button(const nlohmann::json& answer, std::string_view name) {
  for (const auto& button : answer["buttons"])
    if (button["name"] == name) return button;
  ADD_FAILURE() << "no button " << name << " in " << answer["buttons"].dump();
  static const nlohmann::json none{{"x", 0}, {"y", 0}};
  return none;
}

nlohmann::json Tap(App::HeadlessGame& game, std::string_view name, double settle) {
  const auto answer = nlohmann::json::parse(game.Execute("wait 0"));
  const auto& button = Button(answer, name);
  game.Tap(button["x"].get<float>(), button["y"].get<float>());
  game.Wait(settle);
  return nlohmann::json::parse(game.Execute("wait 0"));
}

class TutorialCover : public ::testing::TestWithParam<CoverRow> {};

TEST_P(TutorialCover, TheVeilDarkensTheWholeScreenOnce) {
  const CoverRow row = GetParam();
  Engine::Testing::TempFolder folder;
  App::HeadlessGame game(PlayerAtLevel(folder.Path(), row.level));
  Game::Tutorials::TutorialManager* manager = StartLevel(game, row.level, true);
  ASSERT_TRUE(manager && manager->CoverShown()) << row.key << " shows no veil";
  ASSERT_NE(manager->Running(), nullptr);
  EXPECT_EQ(manager->Running()->TutorialKey, row.key);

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

// The pause popup over the first move's tutorial, against the same popup without a tutorial:
// its panel and the pause button lifted over it show alike, with nothing of the tutorial's veil,
// raised gems, hand or text card over them. Played on, the tutorial goes on to its end.
TEST(TutorialCoverAndPopups, APopupOpenedDuringATutorialIsDrawnAboveIt) {
  Engine::Testing::TempFolder folder;
  const std::string plain = (folder.Path() / "plain.png").string();
  const std::string over = (folder.Path() / "over.png").string();
  nlohmann::json paused;
  {
    const fs::path alone = folder.Path() / "alone";
    fs::create_directories(alone);
    App::HeadlessGame game(PlayerAtLevel(alone, 1, {{"Tutorial_StartTutorial", "completed"}}));
    auto* manager = StartLevel(game, 1, false);
    ASSERT_TRUE(manager && !manager->Running());
    paused = Tap(game, "SettingsButton", 1);
    ASSERT_EQ(paused["popups"], nlohmann::json::array({"InGameSettingsPopup"}));
    ASSERT_TRUE(game.Shot(plain));
  }

  App::HeadlessGame game(PlayerAtLevel(folder.Path(), 1));
  auto* manager = StartLevel(game, 1, true);
  ASSERT_TRUE(manager && manager->Running() && manager->CoverShown());
  const auto answer = Tap(game, "SettingsButton", 1);
  ASSERT_EQ(answer["popups"], paused["popups"]);
  ASSERT_TRUE(game.Shot(over));
  auto expected = Platform::Testing::LoadPng(plain);
  auto seen = Platform::Testing::LoadPng(over);
  ASSERT_TRUE(expected && seen);

  // The panel, from above its switches to below its last button, and the pause button.
  const auto& sound = Button(answer, "Sound");
  const auto& music = Button(answer, "Music");
  const auto& leave = Button(answer, "Exit");
  const auto& pause = Button(answer, "SettingsButton");
  const int reach = 20;
  struct Box {
    const char* what;
    int left, top, right, bottom;
  };
  const Box boxes[] = {
      {"the popup's panel", sound["x"].get<int>() - 4 * reach, sound["y"].get<int>() - 3 * reach,
       music["x"].get<int>() + 4 * reach, leave["y"].get<int>() + reach},
      {"the pause button", pause["x"].get<int>() - reach, pause["y"].get<int>() - reach,
       pause["x"].get<int>() + reach, pause["y"].get<int>() + reach},
  };
  for (const Box& box : boxes) {
    int differing = 0;
    for (int y = box.top; y <= box.bottom; y += 3)
      for (int x = box.left; x <= box.right; x += 3)
        if (!Platform::Testing::Close(Platform::Testing::PixelAt(seen.get(), x, y),
                                      Platform::Testing::PixelAt(expected.get(), x, y), 4))
          ++differing;
    EXPECT_EQ(differing, 0) << box.what << " shows differently over the tutorial";
  }

  // Continue closes the popup; the tutorial still waits for its move, and after it, ends.
  const auto closed = Tap(game, "Continue", 1);
  EXPECT_TRUE(closed["popups"].empty());
  ASSERT_TRUE(manager->Running() && manager->CoverShown());
  const int width = closed["board"]["width"].get<int>();
  const auto& cells = closed["board"]["cells"];
  const auto& from = cells[4 * width + 5];
  const auto& to = cells[3 * width + 5];
  game.Drag(from["x"].get<float>(), from["y"].get<float>(), to["x"].get<float>(),
            to["y"].get<float>());
  for (double t = 0; t < 10 && manager->Running(); t += 0.1) game.Wait(0.1);
  EXPECT_FALSE(manager->Running());
  EXPECT_TRUE(manager->Tutorials.front()->IsCompleted());
  EXPECT_TRUE(game.TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Tutorials, TutorialCover,
                         ::testing::Values(CoverRow{1, "StartTutorial"},
                                           CoverRow{68, "ScarabsTutorial"}),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace Palvenor::Testing
