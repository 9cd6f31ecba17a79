/*
 * Tests the season pass from star totals to the change of season. Stored keys describe a season,
 * the manager restores it at its first frame, and CheckEndOfSeason then pays what was left
 * unclaimed and starts the next season. That check is a task that waits for the reward popup, so
 * tests either take its result at once, when no popup is due, or close the stub's popup and step a
 * frame.
 */
#include "game/meta/season_pass/season_pass_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/game_world.hpp"
#include "../support/reward_presenter_stub.hpp"

namespace Palvenor::Game::Common {
namespace {

using Popups::RewardPopupItem;
using Popups::RewardPopupItemType;
using Testing::GameWorld;
using Testing::LocalTime;
using Testing::PlayableConfiguration;
using Testing::RewardPresenterStub;

// The configuration's season: steps of 3, 4 and 5 stars, open from "next_level" 14 on. Step 1
// pays 10 coins and, on the second track, 50; step 2 pays 20 coins and a Bomb on each track.
class SeasonPassWorld {
 public:
  // A test can pass a store backed by a file, to carry a save from one world to the next. The
  // clock is set to mid-January, so a season begun now ends on 1 February.
  explicit SeasonPassWorld(std::unique_ptr<Engine::KeyValueStore> store = nullptr)
      : game(PlayableConfiguration(), std::move(store)) {
    game.device.now = LocalTime(2027, 1, 15, std::chrono::hours(10));
  }

  // A stored season has to be written before this call, since the first frame restores it. The
  // match manager is created just when no instance exists yet, so a second call in one test would
  // reuse it.
  SeasonPassManager& Start(int nextLevel = 20) {
    game.Store().SetInt("next_level", nextLevel);
    if (!PuzzleMatchManager::instance) game.StartManager();
    auto& object = game.world.CreateObject("SeasonPassManager");
    auto& model = object.AddComponent<SeasonPassManager>(rewards);
    game.Step();  // the season is restored at the first frame
    return model;
  }

  // Writes straight to the store. The end date and the claimed list are plain text so that a test
  // can also store values that cannot be read.
  void StoreSeason(int season, std::string endTicks, int stars, std::string freeClaimed = "[]") {
    auto& store = game.Store();
    store.SetInt("SeasonPass_SeasonNumber", season);
    store.SetString("SeasonPass_EndDateTicks", endTicks);
    store.SetInt("SeasonPass_Progress", stars);
    store.SetString("SeasonPass_ReceivedFreeReward", freeClaimed);
    store.SetString("SeasonPass_ReceivedPassReward", "[]");
  }

  GameWorld game;
  std::shared_ptr<RewardPresenterStub> rewards = std::make_shared<RewardPresenterStub>();
};

class SeasonPass : public ::testing::Test, public SeasonPassWorld {};

TEST_F(SeasonPass, StarTotalsGiveStepsReachedStarsInsideTheStepAndItsNeed) {
  Start();
  struct Case {
    int stars, cleared, inStep, need;
  };
  // Steps are complete at 3, 3 + 4 = 7 and 7 + 5 = 12 stars. So 11 stars are two steps and 4 of 5.
  // Past the last step the need stays 5 and the stars go on counting: 20 - 12 = 8.
  for (const auto& c : {Case{0, 0, 0, 3}, Case{2, 0, 2, 3}, Case{3, 1, 0, 4}, Case{7, 2, 0, 5},
                        Case{11, 2, 4, 5}, Case{12, 3, 0, 5}, Case{20, 3, 8, 5}}) {
    EXPECT_EQ(SeasonPassManager::GetClearedLevelsCountForProgress(c.stars), c.cleared) << c.stars;
    EXPECT_EQ(SeasonPassManager::GetCurrentLevelProgressForProgress(c.stars), c.inStep) << c.stars;
    EXPECT_EQ(SeasonPassManager::GetCurrentLevelMaxProgressForProgress(c.stars), c.need) << c.stars;
  }
  EXPECT_TRUE(SeasonPassManager::NeedMoreStars(11));
  EXPECT_FALSE(SeasonPassManager::NeedMoreStars(12));
}

TEST_F(SeasonPass, AChangeOfTheTotalIsRecordedAndNewStepsAreReportedOncePerChange) {
  struct Case {
    int from, to;
    std::array<int, 5> changes;
    std::vector<int> reported;
  };
  // The five numbers are the stars inside the step and its need before, the same two after, and
  // the stars gained. From 5 to 8: 2 of 4 becomes 1 of 5, a gain of 3. Going from 0 to 12 passes
  // three steps at once, yet one event is sent, with the last step reached.
  const Case cases[] = {
      {5, 8, {2, 4, 1, 5, 3}, {2}},
      {0, 12, {0, 3, 0, 5, 12}, {3}},
      {4, 6, {1, 4, 3, 4, 2}, {}},
      {8, 8, {0, 0, 0, 0, 0}, {}},
  };
  auto& model = Start();
  for (const auto& c : cases) {
    model.SetCurrentProgress(c.from);
    // Setting the starting total records a change of its own. Without this reset, the case from 8
    // to 8 would show that one instead of zeros.
    model.LastProgressChanges = {};
    game.analytics->events.clear();
    model.SetCurrentProgress(c.to);
    std::vector<int> reported;
    for (const auto& event : game.SentEvents("pass_step_passed")) {
      ASSERT_EQ(event.params.size(), 3u);
      reported.push_back(static_cast<int>(std::get<std::int64_t>(event.params[1].value)));
      EXPECT_EQ(event.params[2], (Engine::AnalyticsParameter{"pass_index", 1})) << "the season";
    }
    EXPECT_EQ(model.LastProgressChanges, c.changes) << c.from << " to " << c.to;
    EXPECT_EQ(reported, c.reported) << c.from << " to " << c.to;
    EXPECT_EQ(game.Store().GetInt("SeasonPass_Progress"), c.to);
  }
}

TEST(SeasonPassStart, TheFirstFrameRestoresStartsOrHoldsBackTheSeason) {
  struct Case {
    const char* name;
    int nextLevel;
    int season;
    std::string endTicks, freeClaimed;
    int seasonAfter, starsAfter;
    std::optional<std::chrono::system_clock::time_point> endAfter;
    std::vector<int> freeClaimedAfter;
  };
  const auto february = LocalTime(2027, 2, 1), march = LocalTime(2027, 3, 1);
  // Below the start level a stored season is held back and reads as 0. With season 0 a new one
  // starts and drops the old stars and claims. Damaged data costs as little as possible: an
  // unreadable end date becomes the next month's start while stars and claims stay, and an
  // unreadable list becomes empty while the rest stays.
  const Case cases[] = {
      {"below the start level", 14 - 1, 4, Engine::TicksText(march), "[1]", 0, 0, {}, {}},
      {"no season yet", 14, 0, "", "[1]", 1, 0, february, {}},
      {"a running season", 14, 4, Engine::TicksText(march), "[1,2]", 4, 9, march, {1, 2}},
      {"an end date that cannot be read", 14, 4, "soon", "[1]", 4, 9, february, {1}},
      {"a claimed list that cannot be read",
       14,
       4,
       Engine::TicksText(march),
       "[1,",
       4,
       9,
       march,
       {}},
  };
  for (const auto& c : cases) {
    SeasonPassWorld fixture;
    fixture.StoreSeason(c.season, c.endTicks, 9, c.freeClaimed);
    auto& model = fixture.Start(c.nextLevel);
    EXPECT_EQ(model.SeasonNumber.Value(), c.seasonAfter) << c.name;
    EXPECT_EQ(fixture.game.Store().GetInt("SeasonPass_SeasonNumber"), c.seasonAfter) << c.name;
    EXPECT_EQ(model.Progress.Value(), c.starsAfter) << c.name;
    EXPECT_EQ(model.EndDate.Value(), c.endAfter) << c.name;
    EXPECT_EQ(model.ReceivedFreeRewards.Items(), c.freeClaimedAfter) << c.name;
    EXPECT_NO_THROW(model.CheckEndOfSeason().Result()) << c.name;
  }
}

TEST_F(SeasonPass, AvailableRewardsFollowTheStepsReachedAndTheClaims) {
  auto& model = Start();
  std::vector<int> counts;
  model.CountOfAvailableRewards.Subscribe(nullptr, [&](int count) { counts.push_back(count); });
  model.SetCurrentProgress(7);
  model.ReceivedFreeRewards.Add(1);
  model.ReceivedPassRewards.Add(2);
  EXPECT_EQ(model.CountOfAvailableFreeRewards.Value(), 1);
  EXPECT_EQ(model.CountOfAvailablePassRewards.Value(), 1);
  // 7 stars reach two steps on two tracks, so 4 rewards, and each claim takes one off. The total
  // goes from 0 to 4 in one change; listeners do not see a 2 between the tracks.
  EXPECT_EQ(counts, (std::vector<int>{0, 4, 3, 2}));
  model.SetReceivedFreeRewards(model.ReceivedFreeRewards.Items());
  EXPECT_EQ(game.Store().GetString("SeasonPass_ReceivedFreeReward"), "[1]");
  EXPECT_TRUE(model.IsRewardFreeReceived(1));
  EXPECT_FALSE(model.IsRewardPassReceived(1));
}

TEST_F(SeasonPass, AnEndedSeasonPaysWhatWasLeftAndStartsTheNextOne) {
  // 8 stars reach steps 1 and 2, and the free reward of step 1 is already claimed. Left over are
  // 50 coins from the second track of step 1, and 20 coins and a Bomb from each track of step 2,
  // merged into one line for each kind.
  StoreSeason(3, Engine::TicksText(LocalTime(2027, 1, 1)), 8, "[1]");
  game.Store().SetInt("SeasonPass_SeenProgress", 8);
  game.device.now = LocalTime(2027, 4, 20);  // three months away: still one season change
  auto& model = Start();
  auto check = model.CheckEndOfSeason();

  ASSERT_EQ(rewards->shown.size(), 1u);
  EXPECT_EQ(rewards->shown[0].title, RewardTitle::Template);
  EXPECT_EQ(rewards->shown[0].lines,
            (std::vector<RewardPopupItem>{{RewardPopupItemType::Coins, 50 + 20 + 20},
                                          {RewardPopupItemType::Bomb, 1 + 1}}));
  auto& store = game.Store();
  EXPECT_EQ(model.SeasonNumber.Value(), 4);
  EXPECT_EQ(store.GetInt("SeasonPass_SeasonNumber"), 4);
  // The new end follows from the present date, 20 April, not from the old end in January.
  EXPECT_EQ(model.EndDate.Value(), LocalTime(2027, 5, 1));
  EXPECT_EQ(store.GetString("SeasonPass_EndDateTicks"), Engine::TicksText(LocalTime(2027, 5, 1)));
  EXPECT_EQ(store.GetString("SeasonPass_ReceivedFreeReward"), "[]");
  EXPECT_EQ(store.GetString("SeasonPass_ReceivedPassReward"), "[]");
  EXPECT_EQ(store.GetInt("SeasonPass_Progress"), 0);
  EXPECT_EQ(store.GetInt("SeasonPass_SeenProgress"), 0);
  EXPECT_EQ(model.CountOfAvailableRewards.Value(), 0);

  // The next season was already stored above while the popup is still open; the order matters if
  // the game stops here.
  EXPECT_FALSE(check.IsDone()) << "the check waits for the popup";
  rewards->closed = true;
  game.Step();
  EXPECT_TRUE(check.IsDone());
  model.CheckEndOfSeason().Result();
  EXPECT_EQ(rewards->shown.size(), 1u) << "the new season has not ended";
}

// The game stops while the popup of the season's prizes is open: what reached the disk by then
// is all that the next start sees.
TEST(SeasonPassEnd, QuittingAtThePopupPaysTheSeasonOnlyOnce) {
  constexpr int kCoinsOfTwoSteps = 10 + 50 + 20 + 20;  // both tracks of steps 1 and 2
  Engine::Testing::TempFolder disk;
  const auto saved = disk / "save.json", afterQuit = disk / "after-quit.json";
  {
    SeasonPassWorld firstRun(std::make_unique<Engine::KeyValueStore>(saved));
    firstRun.StoreSeason(1, Engine::TicksText(LocalTime(2027, 1, 1)), 7);
    // Starting from no coins, the balance is exactly what the season paid.
    firstRun.game.Store().SetInt("num_coins", 0);
    auto& model = firstRun.Start();
    auto check = model.CheckEndOfSeason();
    firstRun.game.Step();  // the frame ends: the store is written
    // The second run reads this copy, so nothing the first run writes afterwards, such as while
    // shutting down, can reach it.
    std::filesystem::copy_file(saved, afterQuit);
    EXPECT_EQ(firstRun.game.Store().GetInt("num_coins"), kCoinsOfTwoSteps);
  }
  SeasonPassWorld nextRun(std::make_unique<Engine::KeyValueStore>(afterQuit));
  auto& model = nextRun.Start();
  model.CheckEndOfSeason().Result();
  EXPECT_TRUE(nextRun.rewards->shown.empty());
  EXPECT_EQ(model.SeasonNumber.Value(), 2);
  // The same 100 coins as before: the saved state already holds both the prizes and season 2, so
  // nothing is paid again.
  EXPECT_EQ(nextRun.game.Store().GetInt("num_coins"), kCoinsOfTwoSteps);
}

TEST_F(SeasonPass, AnEndedSeasonWithNothingLeftStartsTheNextOneWithoutAPopup) {
  // 2 stars do not reach the first step at 3, so neither track owes anything and the check can
  // finish without waiting for a popup.
  StoreSeason(2, Engine::TicksText(LocalTime(2027, 1, 1)), 2);
  auto& model = Start();
  model.CheckEndOfSeason().Result();
  EXPECT_TRUE(rewards->shown.empty());
  EXPECT_EQ(model.SeasonNumber.Value(), 3);
}

TEST_F(SeasonPass, ASeasonThatCouldNotStartAtLaunchStartsAtTheFirstCheck) {
  auto& model = Start(14 - 1);
  EXPECT_FALSE(model.IsSeasonStarted());
  // The level is reached while the game runs, so the first-frame start has been missed and the
  // check has to begin season 1 itself.
  game.Store().SetInt("next_level", 14);
  model.CheckEndOfSeason().Result();
  EXPECT_TRUE(model.IsSeasonStarted());
  EXPECT_EQ(model.SeasonNumber.Value(), 1);
  EXPECT_EQ(model.EndDate.Value(), LocalTime(2027, 2, 1));
}

}  // namespace
}  // namespace Palvenor::Game::Common
