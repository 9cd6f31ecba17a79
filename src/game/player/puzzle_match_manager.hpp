#pragma once
// The app-wide manager: one instance kept across scenes and reached through `instance`. At
// start-up it switches the crash reporter on, loads the configuration, writes the first-start
// defaults, starts the cloud services without waiting for them and migrates older saved data; it
// keeps the daily rewarded-ads quota current, and reads and writes the player's boosters,
// pre-level bonuses and win streak. The wallet is the CoinsSystem on the same object. The
// platform's services are those of the world (Engine::PlatformServices); a world without them
// starts without crash reports or cloud.

#include <array>
#include <optional>
#include <variant>

#include "engine/core/clock.hpp"
#include "engine/reactive/reactive.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "game/model/game_configuration.hpp"
#include "game/player/app_manager_hooks.hpp"
#include "game/player/coins_system.hpp"

namespace Palvenor::Game::Common {

class PuzzleMatchManager final : public Engine::Component {
  LUMI_COMPONENT(PuzzleMatchManager)
 public:
  // The environment the cloud services start in.
  static constexpr std::string_view kEnvironment = "production";

  PuzzleMatchManager() = default;
  PuzzleMatchManager(const PuzzleMatchManager&) = delete;

  // The first manager created; later copies destroy their object.
  static Engine::Ref<PuzzleMatchManager> instance;

  GameConfiguration gameConfig;
  Engine::Ref<CoinsSystem> coinsSystem;
  // The level being played or next to play; 0 until a screen sets it.
  int lastSelectedLevel = 0;
  // Set after a win: whether that win raised "next_level".
  bool unlockedNextLevel = false;
  // The pre-level bonuses chosen for the next level, one flag per BonusType.
  std::array<bool, kBonusTypeCount> bonusSelection{};
  // The win-streak step stored when the current level started.
  int runtimeWinStreakStep = 0;
  // Raised once the cloud start-up has ended, whether it succeeded or not.
  Engine::Subject<std::monostate> configLoaded;

  static int GetBoosterCount(BoosterType type);
  // Stores the count and has the booster bar of the current scene, if any, show it.
  void SetBoosterCount(BoosterType type, int count);
  static int GetBonusesCount(BonusType type);
  // Stores the count and saves at once.
  void SetBonusCount(BonusType type, int count);

  // The stored step, kept within the ladder: step s > 0 grants row s - 1 at the next level start.
  int GetWinStreakStep() const;
  // At a level start: remembers the step and stores 0, so a level left unfinished ends the streak.
  void SetupWinStreakForLevel();
  // reset stores 0; otherwise a win of the highest level climbs one rung from the remembered step.
  void UpdateWinStreakStep(bool reset);
  int GetRuntimeWinStreakStep() const { return runtimeWinStreakStep; }
  // A replayed old level neither advances nor loses the streak.
  void RestoreWinStreakIfReplayedOldLevel();

  std::optional<Engine::WallTime> LevelStartTime() const { return levelStartTime_; }
  void RecordLevelStartTime();
  // Whole seconds since the level started; 0 before any level has.
  int GetLevelTime() const;

  // Starts a new day of rewarded ads when the last reset lies before today.
  void UpdateAdsQuota();

 protected:
  void Awake() override;

 private:
  void WriteFirstStartDefaults();
  void MigrateData();
  Engine::Task<> InitCloudServices();

  std::optional<Engine::WallTime> levelStartTime_;
};

}  // namespace Palvenor::Game::Common
