/*
 * Holds the calling thread's set of app manager fields, made on first use, and derives the level
 * time from the recorded start.
 */
#include "game/player/app_manager_fields.hpp"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/services.hpp"

namespace Palvenor::Game {
namespace {

thread_local std::unique_ptr<AppManagerFields> fields;

}  // namespace

AppManagerFields& AppManagerFields::Instance() {
  if (!fields) fields = std::make_unique<AppManagerFields>();
  return *fields;
}

void ResetAppManagerFields() {
  // References taken from Instance earlier dangle after this; the next Instance call makes a fresh
  // set with default values.
  fields.reset();
}

void AppManagerFields::RecordLevelStart() {
  levelStartTime = Engine::Now();
}

int AppManagerFields::GetLevelTime() const {
  if (!levelStartTime) return 0;
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(Engine::Now() - *levelStartTime).count();
  // The clamp only guards the narrowing to int. A start later than the present, as after a clock
  // change, gives a negative time.
  return static_cast<int>(std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

int AppManagerFields::GetWinStreakStep() {
  return static_cast<int>(Engine::Prefs().GetInt("win_streak_step_key", 0));
}

}  // namespace Palvenor::Game
