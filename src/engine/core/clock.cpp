#include "engine/core/clock.hpp"

#include <charconv>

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
  return year_month_day(floor<days>(time));
}

WallTime StartOfDay(WallTime time) {
  return floor<days>(time);
}

WallTime FirstDayOfNextMonth(WallTime time) {
  const auto date = LocalDate(time);
  const auto nextMonth = date.year() / date.month() + months(1);
  return sys_days(nextMonth / 1);
}

std::int64_t ToTicks(WallTime time) {
  return floor<Ticks>(time.time_since_epoch()).count() + kUnixEpochTicks;
}

std::optional<WallTime> FromTicks(std::int64_t ticks) {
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
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return FromTicks(ticks);
}

}  // namespace Palvenor::Engine
