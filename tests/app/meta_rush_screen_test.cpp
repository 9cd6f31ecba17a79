// The home screen's rewarded ads and the bonus rush in the real game on the headless driver:
// three ads a day with their prizes, the quota refusing a fourth and coming back after midnight;
// a rush from its introduction through points earned by wins to its payout and restart, with the
// coins and items held checked exactly; its ladder of prizes opening on the step being filled;
// and a rush's payout that the player walks away from into a level.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <glm/geometric.hpp>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/board/game_board.hpp"
#include "game/core/popup.hpp"
#include "game/menus/bonus_rush/bonus_rush_popups.hpp"
#include "game/menus/bonus_rush/bonus_rush_scale_panel.hpp"
#include "game/menus/menu_scene.hpp"
#include "game/menus/menu_scene_home_screen.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/player/rewarded_ads_system.hpp"
#include "gift_claimed_today.hpp"
#include "journey_player.hpp"

namespace Palvenor::Testing {
namespace {

using Game::Common::BonusRushManager;
using nlohmann::json;

constexpr int kStartCoins = 1000;
constexpr double kFrame = 1.0 / 60;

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

// Whether a row of a list stands whole inside the list's view, half a unit either way forgiven.
bool StandsWhole(const Engine::GameObject& row, const Engine::ScrollRect& list) {
  const auto& view = (list.viewport ? *list.viewport : list.GetGameObject()).GetTransform();
  Engine::Rect box = view.LocalRect();
  box = {box.x - 0.5f, box.y - 0.5f, box.width + 1, box.height + 1};
  const auto& t = row.GetTransform();
  const Engine::Rect r = t.LocalRect();
  return box.Contains(view.InverseTransformPoint(t.TransformPoint(r.Min()))) &&
         box.Contains(view.InverseTransformPoint(t.TransformPoint(r.Max())));
}

// The ladder of prizes opens from the home screen's rush panel on the step being filled, whole in
// view with the one above it, and with its list within its ends.
TEST(MetaRushScreen, TheLadderOpensOnTheStepBeingFilled) {
  for (int step : {0, 1, 2, 4}) {
    SCOPED_TRACE(step);
    const Engine::Testing::TempFolder folder;
    RushMenu menu(folder, {{"next_level", 31},
                           {"BonusRush_FirstTime", 1},
                           {"BonusRush_IsActive", 1},
                           {"BonusRush_CompletedStepNumber", step},
                           {"SeasonPass_Tutorial_Completed", 1},
                           {"RewardedAdTutorial_on_start_after", 1},
                           {"RewardedAdTutorial_has_not_booster", 1}});
    ASSERT_TRUE(menu.Tap("BonusRush")) << menu.answer["buttons"].dump();
    menu.Do("wait 1");
    ASSERT_EQ(menu.Popups(), json::array({"BonusRushRewardsPopup"}));
    menu.Do(fmt::format("shot {}rush_ladder_step{}.png", ::testing::TempDir(), step + 1));
    auto* ladder = menu.game.GetWorld().FindObjectOfType<Game::BonusRushRewardsPopup>();
    ASSERT_NE(ladder, nullptr);
    auto* list = ladder->content->GetComponentInParent<Engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    const auto& rows = ladder->_stages;  // the last step at the top
    const auto row = [&](int s) -> auto& { return rows[rows.size() - 1 - s]->GetGameObject(); };
    EXPECT_TRUE(StandsWhole(row(step), *list)) << "the step being filled";
    if (step + 1 < static_cast<int>(rows.size()))
      EXPECT_TRUE(StandsWhole(row(step + 1), *list)) << "and the next one";
    const float at = list->NormalizedPosition().y;
    EXPECT_TRUE(at >= -0.01f && at <= 1.01f) << at << ": the list stands within its ends";
    EXPECT_TRUE(menu.errors.empty()) << json(menu.errors).dump();
  }
}

// A player at level 31, on the home screen, with every tour seen. Levels 28 to 32 are the tests'
// small level with its row of striped gems, won in a few moves.
class HomeRoundTrip : public ::testing::Test {
 protected:
  // `changes` go over the save.
  void Start(const json& changes) {
    json start = {{"AgreeWithPrivacyPolicy", 1},
                  {"next_level", 31},
                  {"num_coins", kStartCoins},
                  {"date_last_played", GiftClaimedToday()},
                  {"BonusRush_FirstTime", 1},
                  {"SeasonPass_Tutorial_Completed", 1},
                  {"RewardedAdTutorial_on_start_after", 1},
                  {"RewardedAdTutorial_has_not_booster", 1},
                  {"Bonuses_Tutorial_Completed", 1},
                  {"WinStreak_Tutorial_Completed", 1},
                  {"Tutorial_CrossHelperTutorial", "completed"}};
    start.update(changes);
    std::ofstream(save) << start.dump();
    const auto levels = folder.Path() / "Levels";
    std::filesystem::create_directories(levels);
    json level = json::parse(
        std::ifstream(std::filesystem::path(LUMIRADEL_JOURNEY_LEVELS_DIR) / "Levels" / "30.json"));
    for (int number = 28; number <= 32; ++number) {
      level["id"] = number;
      std::ofstream(levels / fmt::format("{}.json", number)) << level.dump();
    }
    player = std::make_unique<JourneyPlayer>(save, std::vector{folder.Path()});
  }

  // From the home screen's play button through the pre-level popup into the level, which is won;
  // a reward popup that opens on the way is taken and counted. Back home through the win popup.
  int WinTheNextLevel() {
    player->Wait(0);
    player->Tap("Play", 0.6);
    EXPECT_EQ(player->Popup(), "StartLevelPopup");
    player->Tap("Play", 0.2);
    return PlayAndGoHome();
  }
  int PlayAndGoHome() {
    int rewards = 0;
    for (int round = 0; round < 6 && player->TopPopup() != "WinPopup"; ++round) {
      player->PlayQuietly();
      if (player->TopPopup() != "RewardPopup") continue;
      ++rewards;
      TakeRewards();
    }
    EXPECT_EQ(player->Popup(), "WinPopup") << player->answer["popups"].dump();
    const auto* board = player->World().FindObjectOfType<Game::Common::GameBoard>();
    won = board ? board->bonusRushCounter : 0;
    player->Run(1.5);
    player->Wait(0);
    player->Tap("Back", 1.5);
    EXPECT_EQ(player->answer["state"], "levels");
    return rewards;
  }
  // Waits on the home screen until the points set off for the scale, and goes to play the next
  // level from the play button while they fly.
  void LeaveWhileThePointsFly() {
    auto flying = [&] {
      auto* panel = player->World().FindObjectOfType<Game::BonusRushScalePanel>();
      return panel && panel->getBonusesIcon->ActiveInHierarchy();
    };
    for (double waited = 0; waited < 8 && !flying(); waited += kFrame) player->Run(kFrame);
    ASSERT_TRUE(flying()) << "the points fly onto the scale";
    player->Wait(0);
    player->Tap("Play", 0.6);
    ASSERT_EQ(player->Popup(), "StartLevelPopup");
    player->Tap("Play", 0.2);
  }
  // Taps the reward popup's tap area until the popup has gone.
  void TakeRewards() {
    for (int tap = 0; tap < 4 && player->TopPopup() == "RewardPopup"; ++tap) {
      player->Wait(0.8);
      const json area = player->Button("Continue");
      if (area.is_null()) continue;
      player->TapQuietly(area["x"].get<int>(), area["y"].get<int>());
    }
    player->Wait(0.8);
  }
  int Stored(const char* key) const { return player->Store(key); }

  Engine::Testing::TempFolder folder;
  std::filesystem::path save = folder.Path() / "round_trip.json";
  std::unique_ptr<JourneyPlayer> player;
  // The points the last level won earned.
  int won = 0;
};

// The ads of the day are used up; after midnight the next return home brings the button back.
// Below the rush's start level, so that only the new day's gift opens on the way.
TEST_F(HomeRoundTrip, TheFreeGiftsComeBackOnTheFirstReturnHomeAfterMidnight) {
  Start({{"next_level", 28},
         {"RewardedAdsCountKey", "3"},
         {"RewardedAdsTimeKey", Engine::TicksText(Platform::LocalNow())}});
  player->Wait(2);
  EXPECT_FALSE(player->Has("FreeGifts")) << "no ad is left today";
  player->Do("clock 86400");
  WinTheNextLevel();
  player->Wait(1);
  // The new day's gift comes first.
  ASSERT_EQ(player->Popup(), "DailyBonusPopup");
  player->Tap("Collect", 1);
  TakeRewards();
  EXPECT_TRUE(player->answer["popups"].empty()) << player->answer["popups"].dump();
  EXPECT_EQ(Game::RewardedAdsSystem::RewardedAdsCount(), 0);
  EXPECT_TRUE(player->Has("FreeGifts")) << "a new day brings three more, without a restart";
}

// The rush has 23 points from the last win waiting to be paid: the first two steps (4 and 8) and
// 11 of the third's 12, so that the next win completes the third step too.
class RushPayout : public HomeRoundTrip {
 protected:
  RushPayout() { Start({{"BonusRush_IsActive", 1}, {"BonusRush_EarnedStepProgress", 23}}); }
};

TEST_F(RushPayout, NoPopupOfTheRushOpensOverTheLevelThePlayerLeftFor) {
  LeaveWhileThePointsFly();
  int rewardsInLevel = 0;
  for (double waited = 0; waited < 8; waited += 0.25) {
    player->Run(0.25);
    rewardsInLevel += player->TopPopup() == "RewardPopup";
  }
  player->Wait(0);
  EXPECT_EQ(player->answer["state"], "gameplay");
  EXPECT_EQ(rewardsInLevel, 0) << "the rush's reward popup opened over level play";
  // Paid as the player left: the prizes are the player's already, and the points are steps.
  EXPECT_EQ(Stored("num_coins"), kStartCoins + 50);
  EXPECT_EQ(Stored("num_boosters_0"), 1);
  EXPECT_EQ(Stored("BonusRush_CompletedStepNumber"), 2);
  EXPECT_EQ(Stored("BonusRush_StepProgress"), 11);
  EXPECT_EQ(Stored("BonusRush_EarnedStepProgress"), 0);
}

TEST_F(RushPayout, PointsLeftOnTheWayToALevelAreAllPaidOnceByTheNextVisits) {
  LeaveWhileThePointsFly();
  int rushPopups = PlayAndGoHome();
  ASSERT_GE(won, 1) << "the row of striped gems counts";
  ASSERT_LT(won, 17) << "the small level fills no more than the third step";

  // Home: what was left unseen shows, and the points of the level just won complete the third
  // step, which is paid too.
  // The marker flies again, from where it rests to the scale.
  auto* panel = player->World().FindObjectOfType<Game::BonusRushScalePanel>();
  ASSERT_NE(panel, nullptr);
  float farthest = 0;
  for (double waited = 0; waited < 20 && rushPopups < 2; waited += kFrame * 3) {
    player->Run(kFrame * 3);
    if (panel->getBonusesIcon->ActiveInHierarchy())
      farthest = std::max(farthest, glm::distance(panel->getBonusesIcon->GetTransform().Position(),
                                                  panel->targetIcon->GetTransform().Position()));
    if (player->TopPopup() != "RewardPopup") continue;
    ++rushPopups;
    TakeRewards();
  }
  EXPECT_GT(farthest, 20.f) << "the marker set off from the scale itself";
  player->Run(3);
  player->Wait(0);
  EXPECT_EQ(rushPopups, 2);
  EXPECT_TRUE(player->answer["popups"].empty()) << player->answer["popups"].dump();
  EXPECT_EQ(Stored("num_coins"), kStartCoins + 50 + 120);
  EXPECT_EQ(Stored("num_boosters_0"), 1);
  EXPECT_EQ(Stored("num_boosters_1"), 1);
  EXPECT_EQ(Stored("BonusRush_CompletedStepNumber"), 3);
  EXPECT_EQ(Stored("BonusRush_StepProgress"), 11 + won - 12);
  EXPECT_EQ(Stored("BonusRush_EarnedStepProgress"), 0);
}

}  // namespace
}  // namespace Palvenor::Testing
