#pragma once
// The game's wall clock and the calendar arithmetic of its daily, monthly and timed features.
// Times are local wall time, as the device gives it: a time point's date is the date the player
// sees, so no time-zone data is needed.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Palvenor::Engine {

class IDevice;

using WallTime = std::chrono::system_clock::time_point;

// The device's clock plus an offset, so that a test or a cheat can jump to tomorrow or back.
class GameClock {
 public:
  explicit GameClock(const IDevice& device) : device_(&device) {}

  WallTime Now() const;
  void Shift(std::chrono::system_clock::duration by) { offset_ += by; }

 private:
  const IDevice* device_;
  std::chrono::system_clock::duration offset_{};
};

std::chrono::year_month_day LocalDate(WallTime time);
// 00:00 of the time's day.
WallTime StartOfDay(WallTime time);
// 00:00 of the first day of the month after the time's month.
WallTime FirstDayOfNextMonth(WallTime time);

// Stored times are tick counts: 100 ns steps since 0001-01-01 00:00 local time, the form that
// older saved games hold.
std::int64_t ToTicks(WallTime time);
// Nothing for a count outside the clock's range (about the years 1678 to 2261).
std::optional<WallTime> FromTicks(std::int64_t ticks);
// Decimal text of the tick count, as stored.
std::string TicksText(WallTime time);
// Nothing unless the text is exactly a decimal tick count within the clock's range.
std::optional<WallTime> ParseTicks(std::string_view text);

// A local wall time written as "2027-01-15T10:00:00", to the second, and read back; nothing for
// text of any other form or a date that does not exist.
std::string LocalTimeText(WallTime time);
std::optional<WallTime> ParseLocalTime(std::string_view text);

}  // namespace Palvenor::Engine
