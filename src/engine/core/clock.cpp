/*
 * Converts wall times to and from dates, tick counts and text, and supplies the shifted current
 * time. The arithmetic uses the system clock's calendar types with no zone conversion, so local
 * time passes through unchanged. Finer fractions are rounded down, and the parsers return nothing
 * for input they reject.
 */
#include "engine/core/clock.hpp"

#include <charconv>
#include <cstdio>

#include "engine/platform/platform.hpp"

namespace Palvenor::Engine {
namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The tick count of 1970-01-01 00:00, where the system clock counts from.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// The counts that the clock can hold; rounded inwards so converting back cannot overflow.
constexpr std::int64_t kFirstTicks = ceil<Ticks>(system_clock::duration::min()).count();
constexpr std::int64_t kLastTicks = floor<Ticks>(system_clock::duration::max()).count();

}  // namespace

WallTime GameClock::Now() const {
  return device_->Now() + offset_;
}

year_month_day LocalDate(WallTime time) {
  // Rounding down matters before 1970: one hour before the epoch is 1969-12-31, where truncation
  // towards zero would give 1970-01-01.
  return year_month_day(floor<days>(time));
}

WallTime StartOfDay(WallTime time) {
  return floor<days>(time);
}

WallTime FirstDayOfNextMonth(WallTime time) {
  const auto date = LocalDate(time);
  // Adding a month to a year and month carries over the year, so 2026/12 becomes 2027/1. No day
  // takes part, so the 31st is no special case.
  const auto nextMonth = date.year() / date.month() + months(1);
  return sys_days(nextMonth / 1);
}

std::int64_t ToTicks(WallTime time) {
  // 250 ns after the epoch is 2 ticks past kUnixEpochTicks; the remaining 50 ns are lost.
  return floor<Ticks>(time.time_since_epoch()).count() + kUnixEpochTicks;
}

std::optional<WallTime> FromTicks(std::int64_t ticks) {
  // The bounds are shifted instead of the input, since subtracting the epoch from a very negative
  // count would overflow.
  if (ticks < kFirstTicks + kUnixEpochTicks || ticks > kLastTicks + kUnixEpochTicks) {
    return std::nullopt;
  }
  return WallTime(duration_cast<system_clock::duration>(Ticks(ticks - kUnixEpochTicks)));
}

std::string TicksText(WallTime time) {
  return std::to_string(ToTicks(time));
}

std::optional<WallTime> ParseTicks(std::string_view text) {
  std::int64_t ticks = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, ticks);
  // The number must reach the end of the text, so "12x" fails, as does a count too large for 64
  // bits.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return FromTicks(ticks);
}

std::string LocalTimeText(WallTime time) {
  const auto day = floor<days>(time);
  const year_month_day date(day);
  // The day was rounded down, so the rest is never negative, even before 1970.
  const hh_mm_ss clock(floor<seconds>(time - day));
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<WallTime> ParseLocalTime(std::string_view text) {
  int year = 0;
  unsigned month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  int read = 0;
  // sscanf needs a terminating zero, which a string_view doesn't promise.
  const std::string whole(text);
  // %n stores how many characters were read and isn't counted among the 6; comparing it with the
  // size rejects trailing text.
  if (std::sscanf(whole.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                  &second, &read) != 6 ||
      static_cast<std::size_t>(read) != whole.size())
    return std::nullopt;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                            std::chrono::day{day}};
  // ok() refuses dates such as 30 February. A second of 60 is let through and carries in the sum:
  // 23:59:60 becomes 00:00:00 of the next day.
  if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60)
    return std::nullopt;
  return sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace Palvenor::Engine
