#include "game/menus/menu_scene_home_screen.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/services.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/popup.hpp"
#include "game/core/state_manager.hpp"
#include "game/model/file_utils.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {
namespace {

int StoredNextLevel() {
  return static_cast<int>(Engine::Prefs().GetInt(Common::PlayerKeys::kNextLevel, 0));
}

}  // namespace

void MenuSceneHomeScreen::OnEnable() {
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  if (!app) return;
  app->lastSelectedLevel = StoredNextLevel();
}

Engine::Task<> MenuSceneHomeScreen::StartNextLevelAsync(bool autoStart) {
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  if (!app) co_return;
  const int level = std::min(StoredNextLevel(), app->gameConfig.levelsCount);
  if (!Core::FileUtils::FileExists(fmt::format("Levels/{}", level))) co_return;
  app->lastSelectedLevel = level;
  if (autoStart) {
    if (auto* states = StateManager::Instance.TryGet())
      co_await states->ChangeState(StateManager::kGameplay);
    co_return;
  }
  for (auto* scene : GetWorld().FindObjectsOfType<Core::BaseScene>()) {
    if (!scene->IsCanvasActive()) continue;
    auto popup = co_await scene->OpenPopupAsync<Core::Popup>(kStartLevelPopup);
    co_await popup->ExecuteDialog();
    co_return;
  }
}

}  // namespace Palvenor::Game
