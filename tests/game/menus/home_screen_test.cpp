/*
 * Runs the home screen's start-up sequence in a simulated game and checks what opens, what is paid
 * and what is stored. The player's state is written to the store, then Start builds the managers
 * and the screen and switches the screen on, which sets the sequence going. Wait moves time on,
 * and CloseTop lets the sequence pass an open popup. Opened popups are noted by name in a shared
 * list, while rush prizes go to a stub that keeps them. Payment and display are checked apart,
 * since coins can be paid while the screen is hidden and shown only later.
 */
#include "game/menus/menu_scene_home_screen.hpp"

#include <gtest/gtest.h>

#include "../support/game_world.hpp"
#include "../support/reward_presenter_stub.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/popup.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/meta/daily_bonus/daily_bonus_service.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"

namespace Palvenor::Game {
namespace {

using Common::BonusRushManager;
using Common::SeasonPassManager;
using Testing::GameWorld;
using Testing::RewardPresenterStub;

class HomeTestScene : public Core::BaseScene {
  LUMI_COMPONENT(HomeTestScene)
};

// Stands in for a feature's popup: it notes its name when it opens and waits to be closed.
class NotedPopup : public Core::Popup {
  LUMI_COMPONENT(NotedPopup)
 public:
  std::vector<std::string>* opened = nullptr;
  std::string name;

 protected:
  // The template fills in opened and name just after adding the component, so the name is noted
  // here, once both are set.
  void Start() override {
    if (opened) opened->push_back(name);
  }
};

constexpr int kStartCoins = 500;

// The home screen of a player past level 30 with a bonus rush running (steps of 10, 20 and 30
// units), on a scene where the daily-bonus and rush popups stand in for the real ones.
class HomeScreen : public ::testing::Test {
 protected:
  HomeScreen() {
    game.Store().SetInt("next_level", 30);
    // Marks the rush's introduction as already seen; a test that wants that popup sets it back to
    // 0.
    game.Store().SetInt("BonusRush_FirstTime", 1);
    // Only these two popups get a template. The last test relies on the spin wheel and the season
    // pass having none.
    for (const char* name :
         {MenuSceneHomeScreen::kDailyBonusPopup, MenuSceneHomeScreen::kBonusRushPopup}) {
      game.world.RegisterTemplate(name, [this, name](Engine::GameObject& root) {
        auto& popup = root.AddComponent<NotedPopup>();
        popup.opened = &opened;
        popup.name = name;
      });
    }
  }

  void ClaimedToday() {
    // Dates the last claim to the device's present time, so no daily bonus is due and the sequence
    // goes on to the rush.
    game.Store().SetString(DailyBonusService::dateLastPlayedKey,
                           DailyBonusService::FormatDate(game.device.now));
  }
  // The earned points are those not yet paid in: they come on top of the progress within the
  // current step and may complete several steps at once.
  void Earned(int step, int progress, int earned) {
    game.Store().SetInt("BonusRush_CompletedStepNumber", step);
    game.Store().SetInt("BonusRush_StepProgress", progress);
    game.Store().SetInt("BonusRush_EarnedStepProgress", earned);
  }

  void Start() {
    game.StartManager();
    game.world.CreateObject("BonusRush").AddComponent<BonusRushManager>(rewards);
    game.world.CreateObject("SeasonPass").AddComponent<SeasonPassManager>(rewards);
    auto& canvas = game.world.CreateObject("Canvas");
    canvas.GetTransform().MakeRect();
    auto& scene = canvas.AddComponent<HomeTestScene>();
    scene.canvas = canvas.AddComponent<Engine::Canvas>();
    auto& object = game.world.CreateObject("Home", &canvas);
    // The object is off while the component is added and its scene set, so the activation at the
    // end of this method finds the screen wired up.
    object.SetActive(false);
    home = &object.AddComponent<MenuSceneHomeScreen>();
    home->scene = scene;
    game.Step();
    object.SetActive(true);
  }
  // The cast cuts off part of a frame, so one more is added and the wait is never shorter than
  // asked.
  void Wait(double seconds) { game.Step(static_cast<int>(seconds / GameWorld::kFrame) + 1); }
  void CloseTop() {
    auto popups = game.world.FindObjectsOfType<NotedPopup>();
    ASSERT_FALSE(popups.empty()) << "no popup is open";
    popups.back()->Close();
    // Long enough for the popup to go and for the sequence to open the next one, which the first
    // test expects straight after this call.
    Wait(0.3);
  }
  int Coins() const { return static_cast<int>(Engine::Prefs().GetInt("num_coins", 0)); }
  void SetShown(bool shown) { home->GetGameObject().SetActive(shown); }

  GameWorld game;
  std::shared_ptr<RewardPresenterStub> rewards = std::make_shared<RewardPresenterStub>();
  std::vector<std::string> opened;
  MenuSceneHomeScreen* home = nullptr;
};

TEST_F(HomeScreen, TheStartUpSequenceAwaitsEachStepThenPaysEveryCompletedRushStepTogether) {
  game.Store().SetInt("BonusRush_FirstTime", 0);
  Earned(0, 8, 25);  // completes the first two steps with 3 over
  Start();
  // The margin past the delay gives the popup time to open and run its Start, where it is noted.
  Wait(MenuSceneHomeScreen::kDailyBonusDelaySeconds + 0.3);
  EXPECT_EQ(opened, std::vector<std::string>{MenuSceneHomeScreen::kDailyBonusPopup})
      << "a first bonus ever is paid at once";
  EXPECT_TRUE(DailyBonusService::HasDailyBonusKey()) << "the claim is dated before the popup";
  EXPECT_EQ(DailyBonusService::GetDailyBonusDay(), 0);
  Wait(3);
  EXPECT_EQ(opened.size(), 1u) << "nothing else opens while the bonus is open";

  CloseTop();
  EXPECT_EQ(DailyBonusService::GetDailyBonusDay(), 1) << "the next day once it has closed";
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], MenuSceneHomeScreen::kBonusRushPopup) << "then the rush's introduction";
  EXPECT_TRUE(rewards->shown.empty());

  CloseTop();
  EXPECT_EQ(game.Store().GetInt("BonusRush_FirstTime", 0), 1);
  // Closing the introduction doesn't bring the prizes at once; the rush has a delay of its own.
  Wait(MenuSceneHomeScreen::kBonusRushDelaySeconds + 0.1);
  ASSERT_EQ(rewards->shown.size(), 1u);
  EXPECT_EQ(rewards->shown[0].title, RewardTitle::BonusRush);
  ASSERT_EQ(rewards->shown[0].lines.size(), 2u) << "both steps' prizes in one popup";
  EXPECT_EQ(rewards->shown[0].lines[0].amount, 50);
  EXPECT_EQ(rewards->shown[0].lines[1].type, Popups::RewardPopupItemType::Lollipop);
  EXPECT_EQ(Coins(), kStartCoins + 50);
  // 8 + 25 makes 33 points: 10 complete the first step, 20 the second, and 3 remain in the third.
  // Nothing may be left as earned, or it would be paid again.
  EXPECT_EQ(BonusRushManager::Instance->CurrentStep.Value(), 2);
  EXPECT_EQ(BonusRushManager::Instance->Progress.Value(), 3);
  EXPECT_EQ(BonusRushManager::Instance->EarnedProgress.Value(), 0);
}

TEST_F(HomeScreen, OverlappingActivationsRunOneSequenceAndPayTheRushOnce) {
  ClaimedToday();
  // 15 points complete the first step of 10 once, which pays 50 coins; a second sequence running
  // alongside would show up as a second reward or more coins.
  Earned(0, 0, 15);
  Start();
  for (int again = 0; again < 3; ++again) {
    Wait(0.2);
    SetShown(false);
    SetShown(true);
  }
  Wait(3);
  ASSERT_EQ(rewards->shown.size(), 1u);
  EXPECT_EQ(Coins(), kStartCoins + 50);
  // Marks the stub's reward popup as closed, after which the sequence must have ended within half
  // a second.
  rewards->closed = true;
  Wait(0.5);
  EXPECT_FALSE(home->IsSequenceRunning());

  // Coming back from a level starts a fresh run, which finds nothing left to pay.
  SetShown(false);
  SetShown(true);
  Wait(3);
  EXPECT_EQ(rewards->shown.size(), 1u);
  EXPECT_EQ(Coins(), kStartCoins + 50);
}

TEST_F(HomeScreen, NoPopupOfTheSequenceOpensWhileTheHomeScreenIsHidden) {
  Earned(0, 0, 15);
  Start();
  SetShown(false);  // the player has gone to level play before the first pause ended
  Wait(5);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(rewards->shown.empty());
  EXPECT_FALSE(DailyBonusService::HasDailyBonusKey()) << "nothing is claimed unseen";
  // The visit's points were paid as the player left, so the level won meanwhile adds to them.
  EXPECT_EQ(Coins(), kStartCoins + 50);
  // Of the 15 points, 10 went on the first step and 5 were left. These 2 are paid in when the
  // screen comes back, which gives the progress of 7 checked below.
  BonusRushManager::Instance->EarnProgress(2);

  SetShown(true);
  Wait(1);
  EXPECT_EQ(opened, std::vector<std::string>{MenuSceneHomeScreen::kDailyBonusPopup});
  CloseTop();
  Wait(1);
  ASSERT_EQ(rewards->shown.size(), 1u);
  EXPECT_EQ(rewards->shown[0].lines.size(), 1u) << "the first step, shown once back";
  EXPECT_EQ(BonusRushManager::Instance->CurrentStep.Value(), 1);
  EXPECT_EQ(BonusRushManager::Instance->Progress.Value(), 5 + 2);
  EXPECT_EQ(BonusRushManager::Instance->EarnedProgress.Value(), 0);
}

TEST_F(HomeScreen, DailyBonusDependsOnTheDaysSinceTheLastClaim) {
  struct Case {
    const char* name;
    double daysAgo;
    int storedDay;
    bool opens;
    int dayAfter;
  };
  // The stored day moves on only after a bonus. Day 6 claimed yesterday pays and wraps round to 0,
  // while a gap of two days pays day 0 and leaves 1, whatever was stored.
  const Case cases[] = {
      {"claimed earlier today", 0, 3, false, 3},
      {"claimed yesterday: the next day", 1, 6, true, 0},
      {"two days ago: the cycle starts again", 2, 4, true, 1},
      {"a clock set back counts as today", -3, 2, false, 2},
  };
  for (const Case& c : cases) {
    opened.clear();
    // This also wipes what the fixture's constructor stored, so the level and the introduction
    // flag are written again for each case.
    game.Store().DeleteAll();
    game.Store().SetInt("next_level", 30);
    game.Store().SetInt("BonusRush_FirstTime", 1);
    // The days are subtracted as a fraction-capable duration, and a negative number puts the claim
    // ahead of the clock: -3 dates it three days from now.
    const auto then =
        game.device.now + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                              std::chrono::duration<double, std::ratio<86400>>(-c.daysAgo));
    game.Store().SetString(DailyBonusService::dateLastPlayedKey,
                           DailyBonusService::FormatDate(then));
    game.Store().SetInt(DailyBonusService::dailyBonusDayKey, c.storedDay);
    // One screen serves all the cases. Hiding and showing it starts a fresh sequence that reads
    // the new store values.
    if (!home) Start();
    SetShown(false);
    SetShown(true);
    Wait(1);
    EXPECT_EQ(!opened.empty(), c.opens) << c.name;
    // An open popup would hold up the sequence and be taken for the next case's, so it is closed
    // before the day is read.
    if (!opened.empty()) CloseTop();
    EXPECT_EQ(DailyBonusService::GetDailyBonusDay(), c.dayAfter) << c.name;
  }
}

TEST_F(HomeScreen, AFeatureWithoutItsPopupIsSkippedAndItsButtonHidden) {
  Engine::GameObject& button = game.world.CreateObject("SpinWheel");
  Start();
  home->spinWheelButton = button;
  home->seasonPassButton = button;
  // The buttons were set after Start had already activated the screen, so it is switched off and
  // on for the activation to see them.
  SetShown(false);
  SetShown(true);
  Wait(1);
  EXPECT_FALSE(button.ActiveInHierarchy()) << "no spin wheel or season-pass screen exists";
  EXPECT_EQ(opened.size(), 1u) << "the daily bonus opens, its popup exists";
}

}  // namespace
}  // namespace Palvenor::Game
