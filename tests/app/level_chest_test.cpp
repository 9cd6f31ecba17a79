// The chest of a level, won for the first time and killed at the worst moment: the game is killed
// in the first frame in which the store marks the chest as paid, while the chest still opens on
// the win popup and its prize has not been shown. The mark and the prize come back together.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "gift_claimed_today.hpp"
#include "journey_player.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The shipped configuration's chest: level 30 pays 200 coins.
constexpr int kChestLevel = 30;
constexpr int kChestCoins = 200;
constexpr const char* kChestKey = "GrantedChestOnLevel_30";
// The child's ways out other than the kill.
constexpr int kNoWinPopup = 3;
constexpr int kNeverMarked = 4;

// Plays the chest's level to its win popup, notes the coins held then, taps Next and kills itself
// in the first frame whose store holds the chest's mark.
[[noreturn]] void WinTheChestAndDie(const fs::path& save, const fs::path& coinsNote) {
  JourneyPlayer player(save, {});
  player.Wait(2.5);
  player.Tap("Play", 1);
  player.Tap("Play", 3);
  player.PlayToEnd();
  if (player.Popup() != "WinPopup") {
    std::ofstream(coinsNote) << player.answer["state"] << " " << player.answer["popups"] << " "
                             << player.answer["errors"];
    ::_exit(kNoWinPopup);
  }
  std::ofstream(coinsNote) << player.Store("num_coins");
  const Json next = player.Button("Next");
  if (next.is_null()) ::_exit(kNoWinPopup);
  player.Do(fmt::format("tap {} {}", next["x"].get<int>(), next["y"].get<int>()));
  for (int frame = 0; frame < 600; ++frame) {
    if (player.Store(kChestKey) == 1) ::raise(SIGKILL);
    player.Wait(1.0 / 60);
  }
  ::_exit(kNeverMarked);
}

TEST(LevelChest, AGameKilledAsTheChestIsMarkedKeepsItsPrize) {
  const Engine::Testing::TempFolder folder;
  const fs::path save = folder / "progress.json";
  const fs::path coinsNote = folder / "coins_before_the_chest";
  std::ofstream(save) << Json{
      {"AgreeWithPrivacyPolicy", 1},
      {"next_level", kChestLevel},
      {"num_coins", 100},
      {"date_last_played", GiftClaimedToday()},
      {"BonusRush_FirstTime", 1},
      {"Bonuses_Tutorial_Completed", 1},
      {"WinStreak_Tutorial_Completed", 1},
      {"SeasonPass_Tutorial_Completed", 1},
      {"RewardedAdTutorial_on_start_after", 1},
      {"RewardedAdTutorial_has_not_booster",
       1}}.dump();

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child dies by the kill, so it leaves no leak report and no test result of its own.
  if (child == 0) WinTheChestAndDie(save, coinsNote);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    std::stringstream seen;
    seen << std::ifstream(coinsNote).rdbuf();
    FAIL() << "the game did not reach the chest: status "
           << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ", " << seen.str();
  }

  int coinsBefore = 0;
  std::ifstream(coinsNote) >> coinsBefore;
  const Json kept = Json::parse(std::ifstream(save));
  EXPECT_EQ(kept.value(kChestKey, 0), 1);
  EXPECT_EQ(kept.value("next_level", 0), kChestLevel + 1);
  EXPECT_EQ(kept.value("num_coins", 0), coinsBefore + kChestCoins)
      << "the chest is marked paid: its coins must be there too";
}

}  // namespace
}  // namespace Palvenor::Testing
