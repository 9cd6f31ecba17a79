/*
 * Tests when the daily bonus is due and which day of the cycle comes next. The service is used
 * through static calls that work on the stored claim date and day number, so each test sets up a
 * game world, moves its clock and looks at the store. A claim takes two calls: one stores the
 * date, the other moves the day on.
 */
#include "game/meta/daily_bonus/daily_bonus_service.hpp"

#include <gtest/gtest.h>

#include "../support/game_world.hpp"

namespace Palvenor::Game {
namespace {

using Testing::GameWorld;
using Testing::LocalTime;
using namespace std::chrono_literals;

TEST(DailyBonusService, AClaimStoresItsDayAndTheCycleWrapsAfterSevenDays) {
  GameWorld game;
  game.device.now = LocalTime(2027, 1, 15, 10h + 30min);
  EXPECT_FALSE(DailyBonusService::HasDailyBonusKey());
  DailyBonusService::UpdateLastDailyBonusDate();
  // The time of day is dropped: a claim at 10:30 is stored as that day's midnight.
  EXPECT_EQ(game.Store().GetString("date_last_played"), "01/15/2027 00:00:00");
  EXPECT_EQ(DailyBonusService::GetDailyBonusDay(), 0);
  DailyBonusService::SetNextDailyBonusDay();
  EXPECT_EQ(game.Store().GetInt("daily_bonus_day"), 1);

  // Days run from 0 to 6, so the one after 6 is 0.
  game.Store().SetInt("daily_bonus_day", 6);
  DailyBonusService::SetNextDailyBonusDay();
  EXPECT_EQ(DailyBonusService::GetDailyBonusDay(), 0);

  DailyBonusService::ClearKeys();
  EXPECT_FALSE(DailyBonusService::IsAvailableAndShownFirstTimeAlready());
  EXPECT_FALSE(DailyBonusService::HasDailyBonusKey());
  EXPECT_EQ(DailyBonusService::GetDailyBonusDay(), 0);
}

// A claim made at `claimed`, asked about at `now`.
TEST(DailyBonusService, TheNextBonusIsDueFromTheMidnightOfTheClaimDay) {
  struct Case {
    const char* name;
    std::chrono::system_clock::time_point claimed, now;
    std::chrono::hours since;  // whole hours, as the home screen reads them
    bool available;
  };
  // Time counts from the midnight that began the claim day, and the bonus is due once more than 24
  // hours have passed. A claim at 23:00 asked about at 00:30 is 24.5 hours old and due. With the
  // clock set back, 15 January 00:00 to 10 January 12:00 gives -108 hours, which is not due.
  const Case cases[] = {
      {"exactly a day later", LocalTime(2027, 1, 14, 9h), LocalTime(2027, 1, 15), 24h, false},
      {"one second past it", LocalTime(2027, 1, 14, 9h), LocalTime(2027, 1, 15, 1s), 24h, true},
      {"claimed at 23:00, asked just after midnight", LocalTime(2027, 1, 14, 23h),
       LocalTime(2027, 1, 15, 30min), 24h, true},
      {"the same day", LocalTime(2027, 1, 15, 1h), LocalTime(2027, 1, 15, 23h), 23h, false},
      {"across a month end", LocalTime(2027, 1, 31, 22h), LocalTime(2027, 2, 1, 9h), 33h, true},
      {"across a leap day", LocalTime(2028, 2, 29, 8h), LocalTime(2028, 3, 1, 8h), 32h, true},
      {"a day skipped", LocalTime(2027, 1, 13, 20h), LocalTime(2027, 1, 15, 10h), 58h, true},
      {"the clock set back", LocalTime(2027, 1, 15, 12h), LocalTime(2027, 1, 10, 12h), -108h,
       false},
  };
  for (const auto& c : cases) {
    GameWorld game;
    game.device.now = c.claimed;
    DailyBonusService::UpdateLastDailyBonusDate();
    game.device.now = c.now;
    const auto since = DailyBonusService::GetTimeFromLastDailyBonus();
    ASSERT_TRUE(since) << c.name;
    // The cast cuts to whole hours, so the first two cases both read 24 although just one of them
    // is available.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::hours>(*since), c.since) << c.name;
    EXPECT_EQ(DailyBonusService::IsAvailableAndShownFirstTimeAlready(), c.available) << c.name;
  }
}

TEST(DailyBonusService, AStoredDateThatCannotBeReadCountsAsNoClaim) {
  // Month 13, 30 February, a missing time, hour 24, text after the time and a negative month are
  // all refused, not corrected to a nearby date.
  for (const auto* text :
       {"garbage", "13/01/2027 00:00:00", "02/30/2027 00:00:00", "01/15/2027",
        "01/15/2027 24:00:00", "01/15/2027 00:00:00 PM", "-1/15/2027 00:00:00"}) {
    GameWorld game;
    game.Store().SetString("date_last_played", text);
    EXPECT_FALSE(DailyBonusService::HasDailyBonusKey()) << text;
    EXPECT_EQ(DailyBonusService::GetTimeFromLastDailyBonus(), std::nullopt) << text;
    EXPECT_FALSE(DailyBonusService::IsAvailableAndShownFirstTimeAlready()) << text;
  }
  EXPECT_EQ(DailyBonusService::ParseDate("1/5/2027 7:03:09"), LocalTime(2027, 1, 5, 7h + 3min + 9s))
      << "single digits are the same date";
}

}  // namespace
}  // namespace Palvenor::Game
