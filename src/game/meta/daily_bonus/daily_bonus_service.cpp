/*
 * Turns the day of a daily-bonus claim into stored text and back, and measures from it how long
 * ago the claim was. UpdateLastDailyBonusDate writes the text through FormatDate, and the time
 * questions read it through ParseDate, which refuses malformed text. The cycle day sits under its
 * own key, so storing a claim date does not move the cycle on.
 */
#include "game/meta/daily_bonus/daily_bonus_service.hpp"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/services.hpp"
#include "game/player/player_keys.hpp"

namespace Palvenor::Game {
namespace {

using namespace std::chrono;

constexpr auto kDayLength = hours(24);
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
constexpr int kLastSecond = 59;

// The fields of the stored text in order, each followed by its separator.
enum Field { kMonth, kDay, kYear, kHour, kMinute, kSecond, kFieldCount };
constexpr std::array<char, kFieldCount> kSeparators{'/', '/', ' ', ':', ':', '\0'};

std::optional<std::array<int, kFieldCount>> ReadFields(std::string_view text) {
  std::array<int, kFieldCount> fields{};
  const char* at = text.data();
  const char* end = at + text.size();
  for (int i = 0; i < kFieldCount; ++i) {
    const auto [next, error] = std::from_chars(at, end, fields[i]);
    // from_chars accepts a minus sign, so negative numbers are refused here; a number too large
    // for int comes back as an error.
    if (error != std::errc() || next == at || fields[i] < 0) return std::nullopt;
    at = next;
    // The seconds leave the loop before the step over a separator, so trailing text is caught by
    // the check after it.
    if (kSeparators[i] == '\0') break;
    if (at == end || *at != kSeparators[i]) return std::nullopt;
    ++at;
  }
  if (at != end) return std::nullopt;
  return fields;
}

}  // namespace

std::string DailyBonusService::FormatDate(Engine::WallTime time) {
  // Rounding down rather than towards zero keeps the time of day from going negative before 1970.
  const auto day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(floor<seconds>(time - day));
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<Engine::WallTime> DailyBonusService::ParseDate(std::string_view text) {
  const auto fields = ReadFields(text);
  if (!fields) return std::nullopt;
  const auto& f = *fields;
  const year_month_day date{year(f[kYear]), month(static_cast<unsigned>(f[kMonth])),
                            day(static_cast<unsigned>(f[kDay]))};
  // ok() refuses a day its month lacks, such as 02/30. The time needs only upper limits, since
  // ReadFields lets no negative number through.
  if (!date.ok() || f[kHour] > kLastHour || f[kMinute] > kLastMinute || f[kSecond] > kLastSecond)
    return std::nullopt;
  return sys_days(date) + hours(f[kHour]) + minutes(f[kMinute]) + seconds(f[kSecond]);
}

bool DailyBonusService::HasDailyBonusKey() {
  return ParseDate(Engine::Prefs().GetString(dateLastPlayedKey)).has_value();
}

std::optional<system_clock::duration> DailyBonusService::GetTimeFromLastDailyBonus() {
  const auto claimed = ParseDate(Engine::Prefs().GetString(dateLastPlayedKey));
  if (!claimed) return std::nullopt;
  return Engine::Now() - *claimed;
}

void DailyBonusService::UpdateLastDailyBonusDate() {
  Engine::Prefs().SetString(dateLastPlayedKey, FormatDate(Engine::StartOfDay(Engine::Now())));
}

int DailyBonusService::GetDailyBonusDay() {
  return Common::PlayerKeys::StoredInt(dailyBonusDayKey);
}

void DailyBonusService::SetNextDailyBonusDay() {
  // The remainder closes the cycle: after day 6 comes 7 % 7, day 0.
  Engine::Prefs().SetInt(dailyBonusDayKey, (GetDailyBonusDay() + 1) % kCycleDays);
}

void DailyBonusService::ClearKeys() {
  Engine::Prefs().DeleteKey(dateLastPlayedKey);
  Engine::Prefs().DeleteKey(dailyBonusDayKey);
}

bool DailyBonusService::IsAvailableAndShownFirstTimeAlready() {
  const auto since = GetTimeFromLastDailyBonus();
  // Exactly 24 hours is not enough. A claim at 15:00 on 12/20 is stored as 12/20 00:00, so this
  // turns true just after 12/21 00:00.
  return since && *since > kDayLength;
}

}  // namespace Palvenor::Game
