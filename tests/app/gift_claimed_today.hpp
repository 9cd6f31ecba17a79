#pragma once
// The daily gift already collected today, for a save whose test is about something else and
// should land on a home screen without the day's gift over it.

#include <string>

#include "engine/core/clock.hpp"
#include "game/meta/daily_bonus/daily_bonus_service.hpp"
#include "platform/sdl/sdl_device.hpp"

namespace Palvenor::Testing {

inline std::string GiftClaimedToday() {
  return Game::DailyBonusService::FormatDate(Engine::StartOfDay(Platform::LocalNow()));
}

}  // namespace Palvenor::Testing
