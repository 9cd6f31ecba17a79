/*
 * Decides whether either turn of the rewarded-ad tutorial is due, from the manager's
 * configuration, the stored next level and booster counts, and the day's ad quota. The functions
 * only read: the keys that mark a turn as done are tested here and written elsewhere.
 */
#include "game/player/rewarded_ad_tutorial_triggers.hpp"

#include "engine/core/services.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/player/rewarded_ads_system.hpp"

namespace Palvenor::Game::Common::RewardedAdTutorialTriggers {
namespace {

// Both ends are exclusive, and the upper one lies one level lower still: a start of 10 and an end
// of 20 admit levels 11 to 18.
bool InsideBand(const GameConfiguration& config, int next) {
  return config.rewardedAdsTutorialStartLevel < next &&
         next < config.rewardedAdTutorialEndLevel - 1;
}

}  // namespace

bool HasNotBooster(BoosterType boosterType) {
  return PlayerKeys::StoredInt(PlayerKeys::BoosterCount(boosterType)) <= 0;
}

bool EarlyGameDue() {
  auto* app = PuzzleMatchManager::instance.TryGet();
  // The band comes from the manager's configuration, so without a manager no turn is due.
  if (!app) return false;
  // The ad quota is asked last: it is the one that changes during the day.
  return InsideBand(app->gameConfig, PlayerKeys::StoredNextLevel()) &&
         !Engine::Prefs().HasKey(kOnStartAfterKey) && RewardedAdsSystem::IsAvailable();
}

bool NoBoosterDue() {
  auto* app = PuzzleMatchManager::instance.TryGet();
  if (!app) return false;
  const int next = PlayerKeys::StoredNextLevel();
  const bool outOfOne = HasNotBooster(BoosterType::Bomb) || HasNotBooster(BoosterType::Lollipop) ||
                        HasNotBooster(BoosterType::ColorBomb);
  // The level must lie above allBoostersAvailableLevel as well as inside the band: with a value of
  // 15, level 16 is the first that qualifies.
  return outOfOne && !Engine::Prefs().HasKey(kHasNotBoosterKey) &&
         InsideBand(app->gameConfig, next) && app->gameConfig.allBoostersAvailableLevel < next &&
         RewardedAdsSystem::IsAvailable();
}

}  // namespace Palvenor::Game::Common::RewardedAdTutorialTriggers
