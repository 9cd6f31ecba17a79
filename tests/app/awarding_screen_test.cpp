// The end-of-level awarding in the real game on the headless driver: a level won with moves left
// opens its popup, and the moves turn into striped gems only once that popup stands on the screen
// and the configured pause after it has passed.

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

TEST(AwardingScreen, TheFirstMoveTurnsIntoAStripeOnlyOnceThePopupIsShownAndThePauseHasPassed) {
  const Engine::Testing::TempFolder folder;
  const fs::path save = folder.Path() / "awarding.json";
  std::ofstream(save) << Json{
      {"AgreeWithPrivacyPolicy", 1},
      {"next_level", kLevel},
      {"SeasonPass_Tutorial_Completed", 1},
      {"BonusRush_FirstTime", 1},
      {"RewardedAdTutorial_on_start_after", 1},
      {"RewardedAdTutorial_has_not_booster", 1},
      {"Bonuses_Tutorial_Completed", 1},
      {"WinStreak_Tutorial_Completed", 1},
      {"Tutorial_CrossHelperTutorial", "completed"},
      {"date_last_played",
       GiftClaimedToday()}}.dump();
  JourneyPlayer player(save, {WriteLevel(folder.Path())});
  player.Run(3);
  player.Wait(0);
  player.Tap("Play", 0.6);
  ASSERT_EQ(player.Popup(), "StartLevelPopup");
  player.Tap("Play", 3);
  ASSERT_EQ(player.answer["state"], "gameplay");

  // Moves as a person makes them, the board read between them, and every frame watched for the
  // awarding's popup.
  auto& world = player.World();
  std::mt19937_64 random(3);
  int opened = -1;
  for (int frame = 0; frame < 60 * 120 && opened < 0; ++frame) {
    player.Run(kFrame);
    if (world.FindObjectOfType<Game::SpecialCandiesAwardPopup>()) {
      opened = frame;
      break;
    }
    if (frame % 30 != 0) continue;
    const auto view = App::ReadBoard(world);
    if (!view || !view->ready || view->swaps.empty()) continue;
    const auto [from, to] = App::ChooseMove(App::BotKind::Greedy, *view, random);
    const glm::vec2 a = view->cells[static_cast<std::size_t>(from)].pixel;
    const glm::vec2 b = view->cells[static_cast<std::size_t>(to)].pixel;
    player.Do(fmt::format("drag {} {} {} {}", static_cast<int>(a.x), static_cast<int>(a.y),
                          static_cast<int>(b.x), static_cast<int>(b.y)));
  }
  ASSERT_GE(opened, 0) << "the level was won with moves left";
  auto* board = world.FindObjectOfType<Game::Common::GameBoard>();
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

}  // namespace
}  // namespace Palvenor::Testing
