/*
 * Runs the boot flow as one chain of coroutines: consent if none is stored, the ads and a new
 * player's first level, the menu scene, and then either level 1 or the end of the loading
 * animation. The order matters, since each step is awaited before the next begins.
 */
#include "game/menus/home_scene.hpp"

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "game/core/state_loader.hpp"
#include "game/menus/consent_popup.hpp"
#include "game/menus/menu_scene_home_screen.hpp"
#include "game/player/ads_lifecycle_manager.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Scenes {

Engine::Task<> HomeScene::LoadingSequence() {
  Engine::Log::SetMinimumLevel(Engine::Log::Level::Error);
  // StartGame carries on after the menu scene has been loaded, so this object has to outlive its
  // own scene.
  GetWorld().DontDestroyOnLoad(GetGameObject());
  GlimbetAnalytics::SendStart();
  // The key's presence counts, not its value. It is written after the dialog ends, so quitting
  // with the popup open brings it up again next time.
  if (!Engine::Prefs().HasKey(kConsentKey)) {
    auto consent = co_await OpenPopupAsync<Popups::ConsentPopup>(Popups::ConsentPopup::kTemplate);
    co_await consent->ExecuteDialog();
    Engine::Prefs().SetInt(kConsentKey, 1);
  }
  co_await StartGame();
}

Engine::Task<> HomeScene::StartGame() {
  if (auto* ads = GetWorld().FindObjectOfType<AdsLifecycleManager>()) ads->Init();
  // Zero, also the answer for a missing key, marks a new player; storing 1 keeps this branch from
  // running at the next start.
  if (Engine::Prefs().GetInt(Common::PlayerKeys::kNextLevel, 0) == 0) {
    Engine::Prefs().SetInt(Common::PlayerKeys::kNextLevel, 1);
    if (auto* app = Common::PuzzleMatchManager::instance.TryGet())
      GlimbetAnalytics::ItemAcquired(Common::DailyBonusType::Coins1, app->gameConfig.initialCoins,
                                     kGameInitContext);
  }
  co_await GetWorld().LoadScene(kMenuScene);
  co_await Engine::Delay(kSettleSeconds);
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  if (app && app->lastSelectedLevel == 1) {
    if (auto* home = GetWorld().FindObjectOfType<MenuSceneHomeScreen>())
      co_await home->StartNextLevelAsync(true);
  } else if (auto* overlay = StateLoader::Instance.TryGet()) {
    co_await overlay->CompleteLoadingAnimation();
  }
}

}  // namespace Palvenor::Game::Scenes
