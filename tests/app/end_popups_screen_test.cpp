// The end-of-level popups in the real game on the headless driver, in every language: out of
// moves, its warning, the lost level and the won one, each pictured into the test's temporary
// folder for a look by eye, with no label clipped and the controls a player needs on screen.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/world.hpp"
#include "game/core/state_manager.hpp"
#include "game/model/goals.hpp"
#include "game/play/game_scene.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;

// The constructor writes a save and starts a game on it in the parameter's language; the helpers
// then drive that game by text commands. `folder`, `save` and `game` must stay in this order:
// `save` is built from `folder`, and members are destroyed in reverse, so the game goes before the
// folder that holds its save.
class EndPopupsScreen : public ::testing::TestWithParam<std::string> {
 protected:
  EndPopupsScreen() {
    // The stream is a temporary that closes at the end of this statement, so the save is complete
    // on disk before the game is made. The stored win streak is part of what makes the first
    // `Exit` press warn.
    std::ofstream(save) << R"({"AgreeWithPrivacyPolicy": 1, "next_level": 3, "num_coins": 1250,
                              "win_streak_step_key": 2})";
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    options.saveFile = save;
    options.language = GetParam();
    game = std::make_unique<App::HeadlessGame>(options);
  }

  nlohmann::json Do(const std::string& line) { return nlohmann::json::parse(game->Execute(line)); }
  // The position comes from `answer`, not from the live screen, so pass the newest one. A missing
  // button records a failure but does not stop the test, and the old answer comes back.
  nlohmann::json Tap(const nlohmann::json& answer, const std::string& name) {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name)
        return Do(fmt::format("tap {} {}", b["x"].get<int>(), b["y"].get<int>()));
    ADD_FAILURE() << "no button " << name << " in " << answer["buttons"].dump();
    return answer;
  }
  static std::set<std::string> Buttons(const nlohmann::json& answer) {
    std::set<std::string> names;
    for (const auto& b : answer["buttons"]) names.insert(b["name"].get<std::string>());
    return names;
  }
  // Pictures the screen and checks that every label fits.
  nlohmann::json Look(const std::string& name) {
    // The language is in the name, so the runs keep separate pictures: `lose` in German gives
    // `end_lose_de.png`.
    const std::string file = ::testing::TempDir() + fmt::format("end_{}_{}.png", name, GetParam());
    auto answer = Do("shot " + file);
    for (const auto& text : answer["texts"])
      EXPECT_TRUE(!text["clipped"].get<bool>() || screenClipped.contains(text["text"]))
          << name << ": " << text["text"];
    EXPECT_TRUE(answer["errors"].empty()) << name << ": " << answer["errors"].dump();
    return answer;
  }
  // Dereferences the search result unchecked, so `Play` must have brought up the gameplay scene
  // first.
  Game::GameScene& Screen() { return *game->GetWorld().FindObjectOfType<Game::GameScene>(); }
  // Level 3 from the map.
  nlohmann::json Play() {
    Do("wait 1");
    Game::Common::PuzzleMatchManager::instance->lastSelectedLevel = 3;
    Game::StateManager::Instance->ChangeState(Game::StateManager::kGameplay).Forget();
    auto answer = Do("wait 3");
    // What the screen itself clips is the screen's affair, not the popups'.
    for (const auto& text : answer["texts"])
      if (text["clipped"].get<bool>()) screenClipped.insert(text["text"].get<std::string>());
    return answer;
  }
  // Words of the labels already clipped before a popup opens; `Look` matches by text and lets
  // these pass.
  std::set<std::string> screenClipped;

  Engine::Testing::TempFolder folder;
  fs::path save = folder.Path() / "end_popups.json";
  std::unique_ptr<App::HeadlessGame> game;
};

TEST_P(EndPopupsScreen, OutOfMovesLoseAndWinShowWholeInEveryLanguage) {
  auto answer = Play();
  ASSERT_EQ(answer["state"], "gameplay") << answer.dump();
  auto& screen = Screen();
  auto& board = *screen.gameBoard;
  // An empty limit stands in for playing until the moves run out.
  board.currentLimit = 0;
  screen.CheckEndGame(4).Forget();
  answer = Do("wait 1");
  ASSERT_EQ(answer["popups"], nlohmann::json::array({"NoMovesOrTimePopup"}));
  EXPECT_TRUE(Buttons(answer).contains("Buy"));
  EXPECT_TRUE(Buttons(answer).contains("Exit"));
  Look("out_of_moves");

  // The tap's own answer is replaced by the one after the wait, so the check sees how the popup
  // stands 1.5 seconds later.
  answer = Tap(answer, "Exit");
  answer = Do("wait 1.5");
  EXPECT_EQ(answer["popups"], nlohmann::json::array({"NoMovesOrTimePopup"}))
      << "a streak and rush points are at stake: the first press warns";
  Look("out_of_moves_warning");

  answer = Tap(answer, "Exit");
  answer = Do("wait 1.5");
  ASSERT_EQ(answer["popups"], nlohmann::json::array({"LosePopup"}));
  EXPECT_TRUE(Buttons(answer).contains("Repeat"));
  Look("lose");

  answer = Tap(answer, "Repeat");
  answer = Do("wait 3");
  EXPECT_TRUE(answer["popups"].empty()) << answer["popups"].dump();
  // Sets each collect goal to exactly its required count; goals of another kind fail the cast and
  // are skipped. `board` was taken before `Repeat`, so this relies on the same board object still
  // being in play.
  for (const auto& goal : board.level.goals)
    if (auto* element = dynamic_cast<Game::Common::CollectElementGoal*>(goal.get()))
      board.gameState.collectedElements[element->elementType] = element->GetCount(board.level);
  screen.gameUi->UpdateGoals(board.gameState);
  board.gameState.score = board.level.score2;
  board.currentLimit = 0;  // the level ends on its last move: no bonus phase
  screen.CheckEndGame(0).Forget();
  answer = Do("wait 2.5");
  ASSERT_EQ(answer["popups"], nlohmann::json::array({"WinPopup"}));
  EXPECT_TRUE(Buttons(answer).contains("Next"));
  EXPECT_TRUE(Buttons(answer).contains("Back"));
  Look("win");
}

// The language code also becomes the test's name suffix, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, EndPopupsScreen,
                         ::testing::Values("en", "fr", "de", "ru", "es"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Palvenor::Testing
