/*
 * Checks the movable game clock, the calendar helpers, and the two stored forms of a time: a tick
 * count and local time text. The times are fixed, coming from a stopped device or from At, so
 * results can be compared exactly and do not depend on when the tests run. Both text forms are
 * tested in each direction, and text that is not wholly valid must parse as nothing.
 */
#include "engine/core/clock.hpp"

#include <gtest/gtest.h>

#include "engine/platform/platform.hpp"

namespace Palvenor::Engine {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// A device whose clock stands where the test puts it.
class StoppedDevice : public IDevice {
 public:
  // One minute before the end of a month, so a shift of two minutes changes both day and month.
  WallTime now = sys_days(2024y / March / 31) + 23h + 59min;
  WallTime Now() const override { return now; }
  std::string Language() const override { return "en"; }
  void OpenUrl(const std::string&) override {}
  ImageSize ScreenSize() const override { return {}; }
  glm::vec4 SafeArea() const override { return {}; }
  bool IsMobile() const override { return false; }
  void Quit() override {}
  std::string AppVersion() const override { return "test"; }
};

WallTime At(year_month_day date, system_clock::duration timeOfDay = {}) {
  return sys_days(date) + timeOfDay;
}

TEST(GameClock, IsTheDeviceClockPlusAMovableOffset) {
  StoppedDevice device;
  GameClock clock(device);
  EXPECT_EQ(clock.Now(), device.now);
  clock.Shift(2min);
  EXPECT_EQ(LocalDate(clock.Now()), 2024y / April / 1);
  // Shifts add up: the offset is now two minutes less three days.
  clock.Shift(-days(3));
  EXPECT_EQ(clock.Now(), device.now + 2min - days(3));
  device.now += 1h;  // the device's clock keeps going under the offset
  EXPECT_EQ(clock.Now(), device.now + 2min - days(3));
}

TEST(Calendar, DaysAndMonths) {
  struct Case {
    WallTime time;
    year_month_day date;
    WallTime nextMonth;
  };
  // December has to carry into the next year, and January 31 has no counterpart in February. The
  // 1969 case lies before the epoch, where the count is negative: 23:00 is -1 hour, and rounding
  // toward zero instead of down would give the wrong day.
  const Case cases[] = {
      {At(2024y / March / 31, 23h + 59min), 2024y / March / 31, At(2024y / April / 1)},
      {At(2024y / December / 15, 12h), 2024y / December / 15, At(2025y / January / 1)},
      {At(2024y / January / 31), 2024y / January / 31, At(2024y / February / 1)},
      {At(2024y / February / 29, 1ns), 2024y / February / 29, At(2024y / March / 1)},
      {At(1969y / December / 31, 23h), 1969y / December / 31, At(1970y / January / 1)},
  };
  for (const auto& [time, date, nextMonth] : cases) {
    EXPECT_EQ(LocalDate(time), date);
    EXPECT_EQ(StartOfDay(time), At(date));
    EXPECT_EQ(FirstDayOfNextMonth(time), nextMonth);
  }
}

TEST(Ticks, MatchTheStoredForm) {
  // 2024-01-01 00:00 is 738885 days after 0001-01-01, 864 billion ticks each.
  const auto newYear = At(2024y / January / 1);
  EXPECT_EQ(ToTicks(newYear), 638'396'640'000'000'000);
  EXPECT_EQ(TicksText(newYear), "638396640000000000");
  EXPECT_EQ(ToTicks(At(1970y / January / 1)), 621'355'968'000'000'000);

  // 700 ns is exactly 7 ticks, so nothing is lost on the way back. The 150 ns below is one and a
  // half ticks and is cut to one.
  const auto precise = newYear + 15h + 3min + 700ns;
  EXPECT_EQ(FromTicks(ToTicks(precise)), precise);
  EXPECT_EQ(ParseTicks(TicksText(precise)), precise);
  EXPECT_EQ(FromTicks(ToTicks(newYear + 150ns)), newYear + 100ns) << "100 ns steps";
}

TEST(Ticks, TextThatIsNotACountWithinRangeParsesAsNothing) {
  // A valid number followed by other characters is refused as a whole, as are a leading space and
  // a plus sign. The twenty nines overflow 64 bits; the last number fits in them but still lies
  // outside the accepted range.
  for (const auto* text : {"", "abc", "638396640000000000x", " 638396640000000000", "+1", "1.5",
                           "0", "-1", "99999999999999999999", "3155378975999999999"}) {
    EXPECT_EQ(ParseTicks(text), std::nullopt) << text;
  }
}

TEST(LocalTime, IsWrittenAndReadToTheSecond) {
  const auto time = At(2027y / January / 5, 9h + 4min + 7s + 900ms);
  EXPECT_EQ(LocalTimeText(time), "2027-01-05T09:04:07");
  // The 900 ms are dropped, not rounded up to the next second.
  EXPECT_EQ(ParseLocalTime("2027-01-05T09:04:07"), floor<seconds>(time));
  EXPECT_EQ(ParseLocalTime(LocalTimeText(At(1999y / December / 31, 23h + 59min))),
            At(1999y / December / 31, 23h + 59min));
  // February 30 has the right shape but is no real day, hour 24 and minute 60 are out of range,
  // and the final Z is left over after a complete time.
  for (const auto* text : {"", "2027-01-05", "2027-01-05 09:04:07", "2027-02-30T10:00:00",
                           "2027-01-05T24:00:00", "2027-01-05T09:60:00", "2027-01-05T09:04:07Z"})
    EXPECT_EQ(ParseLocalTime(text), std::nullopt) << text;
}

}  // namespace
}  // namespace Palvenor::Engine
