// The season's time-left label: empty once over, days in each language's day word while more
// than a day is left, hours and minutes on the last day.

#include <gtest/gtest.h>

#include <chrono>

#include "game/menus/season_pass/season_pass_texts.hpp"

namespace Palvenor::Game {
namespace {

using namespace std::chrono_literals;
using Language = SystemLanguage;

TEST(SeasonTimeLeft, TellsDaysInTheLanguagesWordAndTheLastDayInHours) {
  const Engine::WallTime now = std::chrono::sys_days{std::chrono::year{2027} / 1 / 15} + 10h;
  struct Case {
    std::chrono::seconds left;
    Language language;
    const char* shown;
  };
  // Days are whole days rounded down: 16 days 14 hours is 16. Exactly 24 hours is not yet more
  // than a day, so it reads "24:00", and the 30 seconds of 5:07:30 are dropped. An unknown
  // language gets the English word. The Russian word follows the count, not just one or many: 21
  // takes the form of 1, and 23 that of 3, while 5, 20 and 25 share a third.
  const Case cases[] = {
      {-1s, Language::English, ""},
      {24h, Language::English, "24:00"},
      {5h + 7min + 30s, Language::French, "5:07"},
      {25h, Language::English, "1 day"},
      {25h, Language::Spanish, "1 día"},
      {3 * 24h + 5h, Language::German, "3 Tage"},
      {16 * 24h + 14h, Language::French, "16 jours"},
      {3 * 24h + 1h, Language::Unknown, "3 days"},
      {25h, Language::Russian, "1 день"},
      {21 * 24h + 1h, Language::Russian, "21 день"},
      {3 * 24h + 1h, Language::Russian, "3 дня"},
      {23 * 24h + 1h, Language::Russian, "23 дня"},
      {5 * 24h + 1h, Language::Russian, "5 дней"},
      {20 * 24h + 1h, Language::Russian, "20 дней"},
      {25 * 24h + 1h, Language::Russian, "25 дней"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SeasonTimeLeftText(now + c.left, now, c.language), c.shown)
        << c.left.count() << " s in language " << static_cast<int>(c.language);
  // A season without an end date gives the same empty text as one that is over.
  EXPECT_EQ(SeasonTimeLeftText(std::nullopt, now, Language::English), "")
      << "no time before a season has an end";
}

}  // namespace
}  // namespace Palvenor::Game
