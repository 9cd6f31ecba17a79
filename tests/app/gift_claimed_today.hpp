#pragma once
// The daily gift already collected today, for a save whose test is about something else and
// should land on a home screen without the day's gift over it; and the whole save of a player
// past every tour of the home screen and of the pre-level popup, with that level next.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/clock.hpp"
#include "game/meta/daily_bonus/daily_bonus_service.hpp"
#include "platform/sdl/sdl_device.hpp"

namespace Palvenor::Testing {

inline std::string GiftClaimedToday() {
  return Game::DailyBonusService::FormatDate(Engine::StartOfDay(Platform::LocalNow()));
}

inline nlohmann::json PastTheTours(int nextLevel) {
  return {{"AgreeWithPrivacyPolicy", 1},
          {"next_level", nextLevel},
          {"date_last_played", GiftClaimedToday()},
          {"SeasonPass_Tutorial_Completed", 1},
          {"RewardedAdTutorial_on_start_after", 1},
          {"RewardedAdTutorial_has_not_booster", 1},
          {"Bonuses_Tutorial_Completed", 1},
          {"WinStreak_Tutorial_Completed", 1},
          {"BonusRush_FirstTime", 1}};
}

}  // namespace Palvenor::Testing
