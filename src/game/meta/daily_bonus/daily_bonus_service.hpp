#pragma once
// The seven-day daily-bonus cycle as the store keeps it: the day of the last claim and the cycle
// day paid next. The home screen decides when a bonus is paid and shows it; this answers the time
// questions.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.hpp"

namespace Palvenor::Game {

class DailyBonusService {
 public:
  // The claim day at 00:00, as month/day/year and a 24-hour time: "12/20/2026 00:00:00".
  static constexpr std::string_view dateLastPlayedKey = "date_last_played";
  // The cycle day, 0 to 6, whose prize is paid next.
  static constexpr std::string_view dailyBonusDayKey = "daily_bonus_day";
  static constexpr int kCycleDays = 7;

  // Whether a claim date is stored; one that cannot be read counts as none, so the next visit
  // pays and stores a good one.
  static bool HasDailyBonusKey();
  // Now minus the stored claim date; nothing when there is none.
  static std::optional<std::chrono::system_clock::duration> GetTimeFromLastDailyBonus();
  // Stores today at 00:00, so the next bonus is due from a midnight, not 24 hours after a claim.
  static void UpdateLastDailyBonusDate();
  static int GetDailyBonusDay();
  static void SetNextDailyBonusDay();
  // Starts the cycle again at day 0, as for a player who never claimed.
  static void ClearKeys();
  // A bonus was claimed before and more than 24 hours have passed since its day began.
  static bool IsAvailableAndShownFirstTimeAlready();

  static std::string FormatDate(Engine::WallTime time);
  static std::optional<Engine::WallTime> ParseDate(std::string_view text);
};

}  // namespace Palvenor::Game
