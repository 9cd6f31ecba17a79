/*
 * Starts level play through the state manager's gameplay root, and opens the settings, both as
 * tasks it does not wait for.
 */
#include "game/menus/menu_scene.hpp"

#include "game/core/popup.hpp"
#include "game/core/state_manager.hpp"
#include "game/play/game_scene.hpp"

namespace Palvenor::Game {

void MenuScene::OnGameplayEnabled() {
  auto* states = StateManager::Instance.TryGet();
  auto* gameplay = states ? states->GetByName(StateManager::kGameplay) : nullptr;
  auto* root = gameplay ? gameplay->root.TryGet() : nullptr;
  // Without a state manager, gameplay state or live root, nothing is started here.
  if (!root) return;
  if (auto* screen = root->GetComponentInChildren<GameScene>())
    screen->StartCoreGameplay().Forget();
}

void MenuScene::OpenSettings() {
  OpenPopupAsync<Core::Popup>(kSettingsPopup).Forget();
}

}  // namespace Palvenor::Game
