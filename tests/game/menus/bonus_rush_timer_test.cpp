/*
 * Checks the text for a rush's remaining time over a table of durations and languages, calling one
 * static function without a world or scene.
 */
#include <gtest/gtest.h>

#include "game/menus/bonus_rush/bonus_rush_scale_panel.hpp"

namespace Palvenor::Game {
namespace {

using namespace std::chrono_literals;

TEST(BonusRushTimer, ReadsDaysAndHoursThenHoursAndMinutesAndNeverBelowZero) {
  // Minutes are cut, not rounded: 5h 7min 30s reads 5:07. Exactly 24 hours still reads as hours
  // and minutes, 24:00.
  struct Case {
    std::chrono::seconds left;
    SystemLanguage language;
    const char* text;
  } cases[] = {
      {3 * 24h + 5h + 10min, SystemLanguage::English, "3d 5h"},
      {3 * 24h + 5h, SystemLanguage::Russian, "3д 5ч"},
      {3 * 24h + 5h, SystemLanguage::Ukrainian, "3д 5г"},
      {3 * 24h + 5h, SystemLanguage::French, "3d 5h"},
      {24h, SystemLanguage::English, "24:00"},
      {5h + 7min + 30s, SystemLanguage::English, "5:07"},
      {-3h, SystemLanguage::English, "0:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BonusRushScalePanel::RemainingText(c.left, c.language), c.text) << c.left.count();
}

}  // namespace
}  // namespace Palvenor::Game
