/*
 * Turns the gap between a season's end and the current time into one short label: a day count
 * worded for the language, or an hours and minutes clock that reads the same in all of them.
 */
#include "game/menus/season_pass/season_pass_texts.hpp"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace Palvenor::Game {
namespace {

// The day word of a count, "{0}" standing for the count.
const char* DayWord(SystemLanguage language, long long days) {
  const bool one = days == 1;
  switch (language) {
    case SystemLanguage::French:
      return one ? "{0} jour" : "{0} jours";
    case SystemLanguage::German:
      return one ? "{0} Tag" : "{0} Tage";
    case SystemLanguage::Spanish:
      return one ? "{0} día" : "{0} días";
    case SystemLanguage::Russian:
      if (one || days == 21) return "{0} день";
      if ((days >= 2 && days <= 4) || (days >= 22 && days <= 24)) return "{0} дня";
      return "{0} дней";
    // English also serves any language without a case above.
    default:
      return one ? "{0} day" : "{0} days";
  }
}

}  // namespace

std::string SeasonTimeLeftText(std::optional<Engine::WallTime> end, Engine::WallTime now,
                               SystemLanguage language) {
  if (!end) return "";
  const auto left = *end - now;
  if (left < std::chrono::seconds(0)) return "";
  using Days = std::chrono::duration<double, std::ratio<86400>>;
  const double days = std::chrono::duration_cast<Days>(left).count();
  if (days > 1) {
    // Rounded down: 2 days and 23 hours left reads "2 days". The test above keeps this at 1 or
    // more.
    const auto whole = static_cast<long long>(std::floor(days));
    return fmt::format(fmt::runtime(DayWord(language, whole)), whole);
  }
  const auto hours = std::chrono::duration_cast<std::chrono::hours>(left);
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left - hours);
  // Exactly 24 hours is not more than one day, so it shows here as "24:00"; seconds are dropped,
  // so 59 seconds shows "0:00".
  return fmt::format("{}:{:02}", hours.count(), minutes.count());
}

}  // namespace Palvenor::Game
