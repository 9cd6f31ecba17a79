// The end-of-level awarding in the real game on the headless driver: a level won with moves left
// opens its popup, the moves turn into striped gems only once that popup stands on the screen and
// the configured pause after it has passed, and the stripes it fires earn no bonus-rush points.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/autoplay_bots.hpp"
#include "app/board_view.hpp"
#include "engine/core/world.hpp"
#include "game/board/game_board.hpp"
#include "game/play/popups/special_candies_award_popup.hpp"
#include "gift_claimed_today.hpp"
#include "journey_player.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr double kFrame = 1.0 / 60;
constexpr int kLevel = 31;

// The tests' small level, won in a few of its ten moves, asking for its moves left as stripes.
fs::path WriteLevel(const fs::path& folder) {
  fs::create_directories(folder / "Levels");
  Json level =
      Json::parse(std::ifstream(fs::path(LUMIRADEL_JOURNEY_LEVELS_DIR) / "Levels" / "30.json"));
  level["id"] = kLevel;
  level["awardSpecialCandies"] = true;
  level["awardedSpecialCandyType"] = "Striped";
  std::ofstream(folder / "Levels" / fmt::format("{}.json", kLevel)) << level.dump();
  return folder;
}

// Into the level from the home screen, then moves as a person makes them, the board read between
// them and every frame watched for the awarding's popup; the frame it opened in, or -1.
int WinWithMovesLeft(JourneyPlayer& player) {
  player.EnterNextLevel();
  if (::testing::Test::HasFatalFailure()) return -1;
  auto& world = player.World();
  std::mt19937_64 random(3);
  for (int frame = 0; frame < 60 * 120; ++frame) {
    player.Run(kFrame);
    if (world.FindObjectOfType<Game::SpecialCandiesAwardPopup>()) return frame;
    if (frame % 30 != 0) continue;
    const auto view = App::ReadBoard(world);
    if (!view || !view->ready || view->swaps.empty()) continue;
    const auto [from, to] = App::ChooseMove(App::BotKind::Greedy, *view, random);
    const glm::vec2 a = view->cells[static_cast<std::size_t>(from)].pixel;
    const glm::vec2 b = view->cells[static_cast<std::size_t>(to)].pixel;
    player.Do(fmt::format("drag {} {} {} {}", static_cast<int>(a.x), static_cast<int>(a.y),
                          static_cast<int>(b.x), static_cast<int>(b.y)));
  }
  return -1;
}

Json Save(const Json& changes = Json::object()) {
  Json save = PastTheTours(kLevel);
  save["Tutorial_CrossHelperTutorial"] = "completed";
  save.update(changes);
  return save;
}

TEST(AwardingScreen, TheFirstMoveTurnsIntoAStripeOnlyOnceThePopupIsShownAndThePauseHasPassed) {
  const Engine::Testing::TempFolder folder;
  const fs::path save = folder.Path() / "awarding.json";
  std::ofstream(save) << Save().dump();
  JourneyPlayer player(save, {WriteLevel(folder.Path())});
  ASSERT_GE(WinWithMovesLeft(player), 0) << "the level was won with moves left";
  auto* board = player.World().FindObjectOfType<Game::Common::GameBoard>();
  ASSERT_NE(board, nullptr);
  const int left = board->currentLimit;
  ASSERT_GT(left, 0);
  int converted = 0;
  for (; converted < 120 && board->currentLimit == left; ++converted) player.Run(kFrame);
  ASSERT_LT(board->currentLimit, left) << "the moves left are converted";
  // The popup stands on the screen once its backdrop has darkened; then comes the pause.
  const double pause = board->gameConfig.afterSpecialCandiesDelay;
  EXPECT_GE(converted * kFrame, pause - kFrame) << "the first stripe came before the pause ended";
  player.Wait(0);
}

// The rush counts the stripes the player fires, not the ones the awarding fires for the moves
// left: the points the win pays are those of the level's own play.
TEST(AwardingScreen, TheStripesOfTheMovesLeftEarnNoRushPoints) {
  const Engine::Testing::TempFolder folder;
  const fs::path save = folder.Path() / "awarding.json";
  std::ofstream(save) << Save({{"BonusRush_IsActive", 1}}).dump();
  JourneyPlayer player(save, {WriteLevel(folder.Path())});
  ASSERT_GE(WinWithMovesLeft(player), 0) << "the level was won with moves left";
  auto* board = player.World().FindObjectOfType<Game::Common::GameBoard>();
  ASSERT_NE(board, nullptr);
  const int earned = board->GetBonusRushCounter();
  for (int frame = 0; frame < 60 * 60 && board->CurrentlyAwarding(); ++frame) player.Run(kFrame);
  ASSERT_FALSE(board->CurrentlyAwarding());
  EXPECT_EQ(board->currentLimit, 0) << "every move left was fired, none skipped";
  EXPECT_EQ(board->GetBonusRushCounter(), earned);
  player.Wait(0);
  EXPECT_EQ(player.Store("BonusRush_EarnedStepProgress"), earned);
}

}  // namespace
}  // namespace Palvenor::Testing
