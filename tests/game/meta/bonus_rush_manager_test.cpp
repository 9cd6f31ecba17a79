/*
 * Tests the bonus rush: how earned units become steps, and how the clock starts, ends and repeats
 * a rush. The fixture writes the stored keys, starts a manager that reads them at its first frame,
 * and moves the device clock by hand. The manager does not follow the clock by itself in these
 * tests: UpdateBonusRushState is called after each move. Results are checked both on the manager's
 * observable values and in the store.
 */
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"

#include <gtest/gtest.h>

#include "../support/game_world.hpp"
#include "../support/reward_presenter_stub.hpp"

namespace Palvenor::Game::Common {
namespace {

using Testing::GameWorld;
using Testing::RewardPresenterStub;
using namespace std::chrono_literals;

// The configuration's rush: steps of 10, 20 and 30 units, 3 days long, the next one 2 days after,
// from "next_level" 25 on.
class BonusRush : public ::testing::Test {
 protected:
  // Level 30 is past the start level of 25, so the rush is open unless a test lowers it. The 29
  // comes back as the "level" of the analytics events.
  BonusRush() {
    game.Store().SetInt("next_level", 30);
    game.StartManager().lastSelectedLevel = 29;  // the level just won
  }

  // Values meant for the first read must be stored before this call; a test that stores later
  // calls LoadData itself.
  BonusRushManager& Start() {
    auto& object = game.world.CreateObject("BonusRushManager");
    auto& model = object.AddComponent<BonusRushManager>(rewards);
    game.Step();  // the values are read at the first frame
    return model;
  }

  void Store(int step, int progress, int earned) {
    game.Store().SetInt("BonusRush_CompletedStepNumber", step);
    game.Store().SetInt("BonusRush_StepProgress", progress);
    game.Store().SetInt("BonusRush_EarnedStepProgress", earned);
  }

  // Sets the clock to this many days after the fixture's start, not after the last call; 3.5 is 84
  // hours past the start.
  void Days(double days) {
    game.device.now = start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                  std::chrono::duration<double, std::chrono::days::period>(days));
  }

  GameWorld game;
  std::shared_ptr<RewardPresenterStub> rewards = std::make_shared<RewardPresenterStub>();
  // Read from the game's clock, so it must stay declared after game: members are initialised in
  // the order of declaration.
  std::chrono::system_clock::time_point start = game.device.now;
};

TEST_F(BonusRush, CommittedUnitsFillStepsAndCarryOver) {
  struct Case {
    int step, progress, earned;
    int stepAfter, progressAfter;
    std::vector<int> passed;
  };
  // In the first case 8 + 25 = 33 units: step 0 takes 10 and step 1 takes 20, which leaves 3 in
  // step 2 and reports steps 0 and 1. In the second 29 + 10 = 39 fills the last step of 30. With
  // all three steps done, the 5 earned units are used up without effect.
  const Case cases[] = {
      {0, 8, 25, 2, 3, {0, 1}}, {2, 29, 10, 3, 0, {2}},  // the 9 left over are dropped
      {0, 0, 5, 0, 5, {}},      {1, 0, 20, 2, 0, {1}},  {3, 0, 5, 3, 0, {}},
  };
  for (const auto& c : cases) {
    Store(c.step, c.progress, c.earned);
    auto& model = Start();
    // Starting the manager may send events too; clearing here leaves those of the commit.
    game.analytics->events.clear();
    model.CommitBonusRushProgress(false);
    std::vector<int> passed;
    for (const auto& event : game.SentEvents("bonus_rush_step_passed")) {
      EXPECT_EQ(event.params.at(0), (Engine::AnalyticsParameter{"level", "29"}));
      passed.push_back(static_cast<int>(std::get<std::int64_t>(event.params.at(1).value)));
    }
    EXPECT_EQ(model.CurrentStep.Value(), c.stepAfter);
    EXPECT_EQ(model.Progress.Value(), c.progressAfter);
    EXPECT_EQ(model.EarnedProgress.Value(), 0);
    EXPECT_EQ(passed, c.passed);
    EXPECT_EQ(game.Store().GetInt("BonusRush_CompletedStepNumber"), c.stepAfter);
    EXPECT_EQ(game.Store().GetInt("BonusRush_StepProgress"), c.progressAfter);
    EXPECT_EQ(game.Store().GetInt("BonusRush_EarnedStepProgress"), 0);
    // The next case needs a new manager, which reads the newly stored values at its own first
    // frame.
    game.world.Destroy(model.GetGameObject());
  }
}

TEST_F(BonusRush, EarnedUnitsAreSetNotAddedAndOnlyWhileTheRushRuns) {
  // Stored before the start, so the manager comes up with a rush running and no clock refresh is
  // needed.
  game.Store().SetInt("BonusRush_IsActive", 1);
  auto& model = Start();
  model.EarnProgress(4);
  model.EarnProgress(4);
  EXPECT_EQ(model.EarnedProgress.Value(), 4);
  EXPECT_EQ(game.Store().GetInt("BonusRush_EarnedStepProgress"), 4);
  model.SetBonusRushActiveState(false);
  model.EarnProgress(9);
  EXPECT_EQ(model.EarnedProgress.Value(), 4);
}

TEST_F(BonusRush, EarnedEnoughForNextStepHoldsOnceEveryStepIsDone) {
  struct Case {
    int step, progress, earned;
    bool enough;
  };
  // Step 0 needs 10 units: 8 + 1 falls short and 8 + 2 just reaches it. Step 3 is past the last
  // one and holds with nothing earned.
  for (const auto& c :
       {Case{0, 8, 1, false}, Case{0, 8, 2, true}, Case{2, 0, 30, true}, Case{3, 0, 0, true}}) {
    Store(c.step, c.progress, c.earned);
    auto& model = Start();
    EXPECT_EQ(model.EarnedEnoughForNextStep(), c.enough) << c.step << " " << c.progress;
    game.world.Destroy(model.GetGameObject());
  }
}

TEST_F(BonusRush, TheClockRunsARushThenRestsThenStartsAFreshOne) {
  auto& model = Start();
  model.UpdateBonusRushState();  // the first refresh starts the first rush
  EXPECT_TRUE(model.IsBonusRushActive.Value());
  EXPECT_EQ(BonusRushManager::BonusRushStartTime(), start);

  Store(1, 7, 2);
  model.LoadData();
  std::vector<int> seen;
  // The list opens with the 7 already held and then takes the 0 of the restart; the rush ending in
  // between adds nothing.
  model.Progress.Subscribe(nullptr, [&](int progress) { seen.push_back(progress); });
  // The rush covers days 0 to 3 and the rest lasts until day 5, so day 3.5 falls in the rest.
  Days(3.5);
  model.UpdateBonusRushState();
  EXPECT_FALSE(model.IsBonusRushActive.Value());
  // The time ran out with steps still open, so this rush does not count as completed.
  EXPECT_EQ(BonusRushManager::GetCompletedRushesAmount(), 0);
  EXPECT_EQ(model.Progress.Value(), 7) << "progress waits for the next rush";

  Days(5.2);
  model.UpdateBonusRushState();
  EXPECT_TRUE(model.IsBonusRushActive.Value());
  // The new rush starts at the refresh on day 5.2, not at day 5 when it fell due.
  EXPECT_EQ(BonusRushManager::BonusRushStartTime(), game.device.now);
  EXPECT_EQ(model.CurrentStep.Value(), 0);
  EXPECT_EQ(model.EarnedProgress.Value(), 0);
  EXPECT_EQ(seen, (std::vector<int>{7, 0})) << "a restart keeps its subscribers";
  EXPECT_EQ(model.Progress.ListenerCount(), 1u);
}

TEST_F(BonusRush, ARushWithEveryStepDoneEndsAtTheNextRefreshAndCountsOnce) {
  auto& model = Start();
  model.UpdateBonusRushState();
  Store(3, 0, 0);
  model.LoadData();
  // All steps are done, so the rush ends on day 1 instead of day 3. The rest still runs to day 5:
  // counted from the early end it would be over by day 3, and day 4 would find a rush running.
  for (const double day : {1.0, 2.0, 4.0}) {
    Days(day);
    model.UpdateBonusRushState();
    EXPECT_FALSE(model.IsBonusRushActive.Value()) << day;
    EXPECT_EQ(BonusRushManager::GetCompletedRushesAmount(), 1) << day;
  }
  Days(5.1);
  model.UpdateBonusRushState();
  EXPECT_TRUE(model.IsBonusRushActive.Value());
}

TEST_F(BonusRush, BelowTheStartLevelNothingMovesNorDoesTheClockStart) {
  game.Store().SetInt("next_level", 24);
  auto& model = Start();
  model.UpdateBonusRushState();
  EXPECT_FALSE(model.IsBonusRushActive.Value());
  // The clock must not be started early, or part of the first rush would be gone before the player
  // reaches the level.
  EXPECT_FALSE(game.Store().HasKey("BonusRush_StartDateTicks"));
  EXPECT_FALSE(model.IsBonusRushFirstTimeAvailable());
  game.Store().SetInt("next_level", 25);
  EXPECT_TRUE(model.IsBonusRushFirstTimeAvailable());
  model.BonusRushFirstTimeShown();
  EXPECT_FALSE(model.IsBonusRushFirstTimeAvailable());
}

TEST_F(BonusRush, AStartTimeThatCannotBeReadStartsTheClockNow) {
  // Empty, not a number, negative, and too large for 64 bits. Each is replaced in the store by the
  // present time, so later reads agree on one start.
  for (const auto* text : {"", "yesterday", "-5", "99999999999999999999"}) {
    game.Store().SetString("BonusRush_StartDateTicks", text);
    EXPECT_EQ(BonusRushManager::BonusRushStartTime(), game.device.now) << text;
    EXPECT_EQ(game.Store().GetString("BonusRush_StartDateTicks"),
              Engine::TicksText(game.device.now));
  }
}

TEST_F(BonusRush, ClaimedPrizesAreShownUnderTheRushTitleUntilThePlayerClosesThem) {
  auto& model = Start();
  auto claim = model.ClaimRewards({{DailyBonusType::Coins3, 50}, {DailyBonusType::Lollipop, 1}});
  ASSERT_EQ(rewards->shown.size(), 1u);
  EXPECT_EQ(rewards->shown[0].title, RewardTitle::BonusRush);
  EXPECT_EQ(rewards->shown[0].lines,
            (std::vector<Popups::RewardPopupItem>{{Popups::RewardPopupItemType::Coins, 50},
                                                  {Popups::RewardPopupItemType::Lollipop, 1}}));
  // Frames alone do not finish the claim; it goes on in the frame after the presenter reports the
  // popup closed.
  game.Step(3);
  EXPECT_FALSE(claim.IsDone());
  rewards->closed = true;
  game.Step();
  EXPECT_TRUE(claim.IsDone());
}

}  // namespace
}  // namespace Palvenor::Game::Common
