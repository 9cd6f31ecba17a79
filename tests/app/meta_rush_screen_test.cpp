// The home screen's rewarded ads and the bonus rush in the real game on the headless driver:
// three ads a day with their prizes, the quota refusing a fourth and coming back the next day;
// and a rush from its introduction through points earned by wins to its payout and restart,
// with the coins and items held checked exactly.

#include <gtest/gtest.h>

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "game/core/popup.hpp"
#include "game/menus/bonus_rush/bonus_rush_popups.hpp"
#include "game/menus/bonus_rush/bonus_rush_scale_panel.hpp"
#include "game/menus/menu_scene.hpp"
#include "game/menus/menu_scene_home_screen.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/player/rewarded_ads_system.hpp"
#include "gift_claimed_today.hpp"

namespace Palvenor::Testing {
namespace {

using Game::Common::BonusRushManager;
using nlohmann::json;

constexpr int kStartCoins = 1000;

class RushMenu {
 public:
  RushMenu(const Engine::Testing::TempFolder& folder, json save, std::string language = "en")
      : game([&] {
          json progress = {{"AgreeWithPrivacyPolicy", 1},
                           {"num_coins", kStartCoins},
                           {"date_last_played", GiftClaimedToday()}};
          progress.update(save);
          std::ofstream(folder.Path() / "rush_progress.json") << progress.dump();
          App::DriverOptions options;
          options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
          options.saveFile = folder.Path() / "rush_progress.json";
          options.language = std::move(language);
          return options;
        }()) {
    Do("wait 3");
  }

  json Do(const std::string& line) {
    answer = json::parse(game.Execute(line));
    for (const auto& error : answer["errors"]) errors.push_back(error);
    return answer;
  }
  bool Tap(const std::string& name) {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) {
        Do(fmt::format("tap {} {}", b["x"].get<int>(), b["y"].get<int>()));
        Do("wait 0.6");
        return true;
      }
    return false;
  }
  bool Shows(const std::string& text) const {
    for (const auto& t : answer["texts"])
      if (t["text"] == text) return true;
    return false;
  }
  bool HasButton(const std::string& name) const {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) return true;
    return false;
  }
  json Popups() const { return answer["popups"]; }
  // Reveals the reward popup at once and closes it, where it waits for a tap.
  void TakeRewards() {
    for (int tap = 0; tap < 2 && HasButton("Continue"); ++tap) {
      Tap("Continue");
      Do("wait 1");
    }
    Do("wait 1");
  }
  static std::int64_t Stored(const char* key) { return Engine::Prefs().GetInt(key, 0); }
  void Open(const char* popup) {
    game.GetWorld()
        .FindObjectOfType<Game::MenuScene>()
        ->OpenPopupAsync<Core::Popup>(popup)
        .Forget();
    Do("wait 0.5");
  }

  App::HeadlessGame game;
  json answer;
  std::vector<json> errors;
};

TEST(MetaRushScreen, ThreeAdsADayPayTheirPrizesAndTheQuotaComesBackTomorrow) {
  const Engine::Testing::TempFolder folder;
  RushMenu menu(folder, {{"next_level", 3}});
  const int prizes[] = {60, 0, 120};  // coins of each ad; the second pays a Lollipop booster
  int coins = kStartCoins;
  for (int ad = 0; ad < 3; ++ad) {
    SCOPED_TRACE(ad);
    ASSERT_TRUE(menu.Tap("FreeGifts")) << menu.answer["buttons"].dump();
    EXPECT_EQ(menu.Popups(), json::array({"RewardedAdsPopup"}));
    EXPECT_TRUE(menu.Shows(fmt::format("{}/3", 3 - ad))) << menu.answer["texts"].dump();
    ASSERT_TRUE(menu.Tap("WatchAd")) << menu.answer["buttons"].dump();
    menu.Do("wait 6");  // the stand-in advert's countdown
    if (!menu.HasButton("Continue")) menu.Do("wait 4");
    menu.TakeRewards();
    menu.Do("wait 1.5");  // the bar moves on, and the last ad closes the popup
    coins += prizes[ad];
    EXPECT_EQ(RushMenu::Stored("num_coins"), coins);
    EXPECT_EQ(Game::RewardedAdsSystem::RewardedAdsCount(), ad + 1);
    if (ad < 2) {
      EXPECT_TRUE(menu.Shows(fmt::format("{}/3", 2 - ad))) << menu.answer["texts"].dump();
      ASSERT_TRUE(menu.Tap("Close"));
      menu.Do("wait 1");
    }
  }
  EXPECT_EQ(RushMenu::Stored("num_boosters_0"), 1);
  EXPECT_TRUE(menu.Popups().empty()) << "the popup closed itself after the third ad";
  EXPECT_FALSE(menu.HasButton("FreeGifts")) << "no fourth ad today";
  EXPECT_FALSE(Game::RewardedAdsSystem::IsAvailable());

  menu.Do("clock 86400");
  Game::Common::PuzzleMatchManager::instance->UpdateAdsQuota();
  menu.Do("wait 0.5");
  EXPECT_EQ(Game::RewardedAdsSystem::RewardedAdsCount(), 0);
  EXPECT_TRUE(menu.HasButton("FreeGifts")) << "tomorrow brings three more";
  EXPECT_TRUE(menu.errors.empty()) << json(menu.errors).dump();
}

TEST(MetaRushScreen, ARushRunsFromItsIntroductionThroughWinsToItsPayoutAndRestart) {
  const Engine::Testing::TempFolder folder;
  // The rewarded ads' tour, due at this level, and the season pass's, due once the wins start a
  // season, were seen already.
  RushMenu menu(folder, {{"next_level", 31},
                         {"SeasonPass_Tutorial_Completed", 1},
                         {"RewardedAdTutorial_on_start_after", 1},
                         {"RewardedAdTutorial_has_not_booster", 1}});
  EXPECT_EQ(menu.Popups(), json::array({"BonusRushPopup"}));
  EXPECT_TRUE(menu.Shows("Make striped gems")) << menu.answer["texts"].dump();
  EXPECT_TRUE(menu.Shows("0/4"));
  ASSERT_TRUE(menu.Tap("Play"));
  menu.Do("wait 1");
  EXPECT_TRUE(menu.Popups().empty());
  EXPECT_EQ(RushMenu::Stored("BonusRush_FirstTime"), 1);
  auto& rush = *BonusRushManager::Instance;
  ASSERT_TRUE(rush.IsBonusRushActive.Value());

  // A win with 3 striped pieces: the after-win popup moves them onto the scale, and what awaits
  // it goes on a moment after its close began, while it still fades out.
  rush.EarnProgress(3);
  menu.Open("Popups/BonusRushProgressPopup");
  EXPECT_EQ(menu.Popups(), json::array({"BonusRushProgressPopup"}));
  auto* progress = menu.game.GetWorld().FindObjectOfType<Game::BonusRushProgressPopup>();
  ASSERT_NE(progress, nullptr);
  auto shown = progress->ShowEarningAnimations();
  menu.Do("wait 1.4");
  EXPECT_TRUE(menu.Shows("3/4")) << menu.answer["texts"].dump();
  double waited = 0;
  for (; !shown.IsDone() && waited < 5; waited += 0.05) menu.Do("wait 0.05");
  EXPECT_TRUE(shown.IsDone() && !shown.IsFaulted());
  EXPECT_NE(menu.game.GetWorld().FindObjectOfType<Game::BonusRushProgressPopup>(), nullptr)
      << "done before the popup has gone";
  menu.Do("wait 1");
  EXPECT_TRUE(menu.Popups().empty());
  EXPECT_EQ(rush.Progress.Value(), 3);
  EXPECT_EQ(rush.EarnedProgress.Value(), 0);

  // A win with 10 completes step 1 (needs 1) and step 2 (needs 8), and 1 is left: the home
  // screen animates it and pays both steps in one reward popup.
  rush.EarnProgress(10);
  ASSERT_TRUE(rush.EarnedEnoughForNextStep());
  menu.game.GetWorld().FindObjectOfType<Game::MenuSceneHomeScreen>()->UpdateState().Forget();
  menu.Do("wait 7");
  EXPECT_TRUE(menu.Shows("Bonus rush rewards!")) << menu.answer["texts"].dump();
  menu.TakeRewards();
  EXPECT_EQ(RushMenu::Stored("num_coins"), kStartCoins + 50);
  EXPECT_EQ(RushMenu::Stored("num_boosters_0"), 1);
  EXPECT_EQ(rush.CurrentStep.Value(), 2);
  EXPECT_EQ(rush.Progress.Value(), 1);
  EXPECT_TRUE(menu.Shows("1/12")) << menu.answer["texts"].dump();

  // The rush ends after three days and a new one starts two days later from nothing.
  menu.Do("clock 475200");  // 5.5 days
  menu.game.GetWorld().FindObjectOfType<Game::MenuSceneHomeScreen>()->UpdateBonusRushState();
  menu.Do("wait 0.5");
  EXPECT_TRUE(rush.IsBonusRushActive.Value());
  EXPECT_EQ(rush.CurrentStep.Value(), 0);
  EXPECT_EQ(rush.Progress.Value(), 0);
  EXPECT_TRUE(menu.Shows("0/4"));
  EXPECT_TRUE(menu.Shows("3d 0h") || menu.Shows("2d 23h")) << menu.answer["texts"].dump();
  EXPECT_TRUE(menu.errors.empty()) << json(menu.errors).dump();
}

}  // namespace
}  // namespace Palvenor::Testing
