/*
 * Checks the daily quota of rewarded ads, whose count and last reset time are stored as text under
 * two keys. RewardedAdsSystem is used through static functions that read the store and clock of
 * the current GameWorld, so each test creates one before its first call. Text that cannot be read
 * falls back to a count of 0 or to the present time.
 */
#include "game/player/rewarded_ads_system.hpp"

#include <gtest/gtest.h>

#include "../support/game_world.hpp"

namespace Palvenor::Game {
namespace {

using namespace std::chrono;

constexpr auto kCountKey = RewardedAdsSystem::RewardedAdsCountKey;
constexpr auto kTimeKey = RewardedAdsSystem::RewardedAdsTimeKey;

TEST(RewardedAdsSystem, TheCountIsStoredAsTextAndAnythingElseReadsAsNone) {
  Testing::GameWorld game;
  EXPECT_EQ(RewardedAdsSystem::RewardedAdsCount(), 0) << "missing";
  struct Case {
    const char* stored;
    int reads;
  } cases[] = {{"2", 2}, {"3", 3}, {"", 0}, {"two", 0}, {"2x", 0}, {" 2", 0}, {"99999999999", 0}};
  // The whole text has to be a number that fits an int: "2x" and " 2" each have one character too
  // many, and 99999999999 is out of range.
  for (const auto& c : cases) {
    game.Store().SetString(kCountKey, c.stored);
    EXPECT_EQ(RewardedAdsSystem::RewardedAdsCount(), c.reads) << '"' << c.stored << '"';
  }
  game.Store().SetInt(kCountKey, 2);
  EXPECT_EQ(RewardedAdsSystem::RewardedAdsCount(), 0) << "a number where text belongs";

  RewardedAdsSystem::SetRewardedAdsCount(2);
  EXPECT_EQ(game.Store().GetString(kCountKey), "2");
  EXPECT_TRUE(RewardedAdsSystem::IsAvailable());
  // The count is of ads used, not ads left, so reaching countPerDay ends availability.
  RewardedAdsSystem::SetRewardedAdsCount(RewardedAdsSystem::countPerDay);
  EXPECT_FALSE(RewardedAdsSystem::IsAvailable());
}

TEST(RewardedAdsSystem, TheResetTimeIsStoredAsTicksAndAnythingElseReadsAsNow) {
  Testing::GameWorld game;
  const auto now = game.device.now;
  EXPECT_EQ(RewardedAdsSystem::RewardedAdsTime(), now) << "missing";
  game.Store().SetString(kTimeKey, "yesterday");
  EXPECT_EQ(RewardedAdsSystem::RewardedAdsTime(), now);
  RewardedAdsSystem::SetRewardedAdsTime(now - 26h);
  EXPECT_EQ(game.Store().GetString(kTimeKey), Engine::TicksText(now - 26h));
  EXPECT_EQ(RewardedAdsSystem::RewardedAdsTime(), now - 26h);
}

TEST(RewardedAdsSystem, TheQuotaStartsAfreshOnTheFirstRefreshOfANewDay) {
  // Midnight, from which the cases count. Two minutes across it reset the quota, while almost 23
  // hours within one day do not.
  const auto today = sys_days{year{2027} / 1 / 15};
  struct Case {
    const char* name;
    std::optional<system_clock::time_point> lastReset;  // none: a stored text that is no time
    system_clock::time_point now;
    bool resets;
  } cases[] = {
      {"last reset yesterday 23:59, now 00:01", today - 1min, today + 1min, true},
      {"last reset today 00:01", today + 1min, today + 23h, false},
      {"a reset time that does not parse reads as now", std::nullopt, today + 1min, false},
      {"a reset time in the future", today + days(3), today + 1min, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::GameWorld game;
    game.device.now = c.now;
    // Starts with the quota used up, so IsAvailable can only turn true through a reset.
    RewardedAdsSystem::SetRewardedAdsCount(RewardedAdsSystem::countPerDay);
    if (c.lastReset) {
      RewardedAdsSystem::SetRewardedAdsTime(*c.lastReset);
    } else {
      game.Store().SetString(kTimeKey, "12:00");
    }
    // The day must be later, not merely different: a reset time three days ahead leaves the count
    // alone.
    EXPECT_EQ(RewardedAdsSystem::ResetIfDayChanged(), c.resets);
    EXPECT_EQ(RewardedAdsSystem::IsAvailable(), c.resets);
    if (c.resets) EXPECT_EQ(RewardedAdsSystem::RewardedAdsTime(), c.now);
  }
}

}  // namespace
}  // namespace Palvenor::Game
