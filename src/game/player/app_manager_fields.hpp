#pragma once
// The app manager's fields that the player services read: the level being played or next to
// play, when it started, the loaded configuration and the event raised once the cloud start-up
// has ended. The app manager owns and sets them; one set is kept per thread, so that worlds on
// different threads never share them, and a torn-down world resets them (ResetAppManagerFields).

#include <optional>

#include "engine/core/clock.hpp"
#include "engine/reactive/reactive.hpp"
#include "game/player/service_settings.hpp"

namespace Palvenor::Game {

struct AppManagerFields {
  int lastSelectedLevel = 0;
  // None until the first level starts.
  std::optional<Engine::WallTime> levelStartTime;
  // None until the configuration is loaded.
  std::optional<ServiceSettings> gameConfig;
  // Raised once the cloud start-up has ended, whether it succeeded or failed.
  Engine::Subject<bool> configLoaded;

  static AppManagerFields& Instance();

  // Assigning the level start time records now, whatever is assigned.
  void RecordLevelStart();
  // Whole seconds since the level started, the fraction cut off; 0 before any level started.
  int GetLevelTime() const;
  // The stored win-streak step ("win_streak_step_key", missing = 0).
  static int GetWinStreakStep();
};

void ResetAppManagerFields();

}  // namespace Palvenor::Game
