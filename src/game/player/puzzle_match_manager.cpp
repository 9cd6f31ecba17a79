/*
 * Keeps the player's counts and win streak in the preference store, with the loaded configuration
 * supplying defaults, start levels and the length of the ladder. Awake fixes the order of the
 * set-up: configuration, ads quota, first-start defaults, cloud start, migration. A win streak
 * spans several calls: SetupWinStreakForLevel remembers the stored step and zeroes it, then
 * UpdateWinStreakStep(false) or RestoreWinStreakIfReplayedOldLevel writes it back from the
 * remembered value.
 */
#include "game/player/puzzle_match_manager.hpp"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/scene/single_instance.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/rewarded_ads_system.hpp"

namespace Palvenor::Game::Common {
namespace {

namespace Log = Engine::Log;
using namespace PlayerKeys;

constexpr int kSwitchedOn = 1;

// Tests for the key, not for its value: a player who has spent every coin has 0 stored and keeps
// it at the next start.
void SetIfMissing(std::string_view key, std::int64_t value) {
  if (!Engine::Prefs().HasKey(key)) Engine::Prefs().SetInt(key, value);
}

}  // namespace

Engine::Ref<PuzzleMatchManager> PuzzleMatchManager::instance;

void PuzzleMatchManager::Awake() {
  // A later copy must stop here; going on would repeat the subscription and the migration from an
  // object that is being removed.
  if (!Engine::KeepFirstInstance(*this, instance)) return;
  GetWorld().DontDestroyOnLoad(GetGameObject());

  if (auto* services = Engine::TryPlatformServices(); services && services->crashReporter) {
    services->crashReporter->Enable();
  }
  coinsSystem = GetComponent<CoinsSystem>();
  if (coinsSystem) {
    // The sound player is looked up at each event, since this manager outlives the scene in which
    // a player was found.
    coinsSystem->coinsAdded.Subscribe(this, [](int) {
      if (auto* sound = Engine::World::Current().FindObjectOfType<ISoundPlayer>(true)) {
        sound->PlaySound("GetCoins");
      }
    });
  }
  // Before anything is written: a configuration that cannot be played leaves the store as it was.
  gameConfig = LoadGameConfiguration();
  UpdateAdsQuota();
  WriteFirstStartDefaults();
  // Not awaited, so the migration below must not rely on the cloud; code that does rely on it
  // waits for configLoaded.
  InitCloudServices().Forget();
  MigrateData();
}

void PuzzleMatchManager::WriteFirstStartDefaults() {
  SetIfMissing(kLives, gameConfig.maxLives);
  SetIfMissing(kCoins, gameConfig.initialCoins);
  SetIfMissing(kSoundEnabled, kSwitchedOn);
  SetIfMissing(kMusicEnabled, kSwitchedOn);
}

void PuzzleMatchManager::MigrateData() {
  // Players from before the Cross booster get its starting amount and skip its tutorial.
  auto& prefs = Engine::Prefs();
  // With a Cross start level of 20, a stored next level of 21 passes and 20 does not. The tutorial
  // key written below also marks the grant as done, so that a later start does not set the count
  // again.
  if (gameConfig.boosterStartLevel.at(BoosterType::Cross) < StoredNextLevel() &&
      !prefs.HasKey(kCrossTutorial)) {
    SetBoosterCount(BoosterType::Cross, gameConfig.ingameBoosterAmount.at(BoosterType::Cross));
    prefs.SetString(kCrossTutorial, kTutorialCompleted);
  }
  // ColorBomb boosters were once what ColorBomb prizes granted; they are pre-level bonuses now.
  const int colorBombBoosters = GetBoosterCount(BoosterType::ColorBomb);
  if (colorBombBoosters > gameConfig.ingameBonusAmount.at(BonusType::ColorBomb)) {
    SetBonusCount(BonusType::ColorBomb, colorBombBoosters);
    SetBoosterCount(BoosterType::ColorBomb, 0);
  }
}

Engine::Task<> PuzzleMatchManager::InitCloudServices() {
  Log::Info("Starting the cloud services in {}", kEnvironment);
  try {
    auto* services = Engine::TryPlatformServices();
    if (auto cloud = services ? services->cloud : nullptr) {
      co_await cloud->Start(std::string(kEnvironment));
    }
    Log::Info("The cloud services have started");
  } catch (const std::exception& error) {
    Log::Error("The cloud services did not start: {}", error.what());
  }
  // Placed after the try block, so that neither a missing cloud service nor a caught exception
  // keeps listeners waiting.
  configLoaded.OnNext({});
}

int PuzzleMatchManager::GetBoosterCount(BoosterType type) {
  return StoredInt(BoosterCount(type));
}

void PuzzleMatchManager::SetBoosterCount(BoosterType type, int count) {
  // Unlike SetBonusCount, this does not save the store at once.
  Engine::Prefs().SetInt(BoosterCount(type), count);
  if (auto* bar = GetWorld().FindObjectOfType<IBoosterBarView>()) bar->UpdateAmount();
}

int PuzzleMatchManager::GetBonusesCount(BonusType type) {
  return StoredInt(BonusCount(type));
}

void PuzzleMatchManager::SetBonusCount(BonusType type, int count) {
  Engine::Prefs().SetInt(BonusCount(type), count);
  Engine::Prefs().Save();
}

int PuzzleMatchManager::GetWinStreakStep() const {
  const int rungs = static_cast<int>(gameConfig.WinStreakItems.size());
  // On a ladder of 5 rows a stored 7 reads as 5 and a stored -1 as 0, so a ladder shortened in the
  // configuration cannot lead past its last row.
  return std::clamp(StoredInt(kWinStreakStep), 0, rungs);
}

void PuzzleMatchManager::SetupWinStreakForLevel() {
  // The step must be read before the reset stores 0; in the other order the streak would be
  // remembered as 0.
  runtimeWinStreakStep = GetWinStreakStep();
  UpdateWinStreakStep(true);
}

void PuzzleMatchManager::UpdateWinStreakStep(bool reset) {
  int step = 0;
  if (!reset) {
    // Counts from the remembered step because the stored one has been 0 since the level began. On
    // a ladder of 3 rows, 2 becomes 3 and 3 stays 3; below winStreakStartLevel the step is written
    // back unchanged.
    step = runtimeWinStreakStep;
    const int rungs = static_cast<int>(gameConfig.WinStreakItems.size());
    if (StoredNextLevel() >= gameConfig.winStreakStartLevel && step < rungs) ++step;
  }
  Engine::Prefs().SetInt(kWinStreakStep, step);
  Engine::Prefs().Save();
}

void PuzzleMatchManager::RestoreWinStreakIfReplayedOldLevel() {
  // Undoes the 0 that the level start stored.
  Engine::Prefs().SetInt(kWinStreakStep, runtimeWinStreakStep);
  Engine::Prefs().Save();
}

void PuzzleMatchManager::RecordLevelStartTime() {
  levelStartTime_ = Engine::Now();
}

int PuzzleMatchManager::GetLevelTime() const {
  if (!levelStartTime_) return 0;
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(Engine::Now() - *levelStartTime_).count();
  // The wall clock can be set back during a level, which would make the difference negative; it
  // then reads 0. A level of 1.9 seconds reads 1.
  return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

void PuzzleMatchManager::UpdateAdsQuota() {
  // The widget is refreshed only when the quota was reset by this very call.
  if (!RewardedAdsSystem::ResetIfDayChanged()) return;
  // The home screen resets the quota as it becomes active, before its page's children are: the
  // widget is looked for among hidden objects too.
  constexpr bool kIncludeHidden = true;
  if (auto* widget = GetWorld().FindObjectOfType<IRewardedAdButton>(kIncludeHidden))
    widget->UpdateButtonState();
}

}  // namespace Palvenor::Game::Common
