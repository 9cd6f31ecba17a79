/*
 * Shifts the stored level number and completes the goals of the level in play. Both cheats find
 * their screen in the world through an interface, so they depend on no concrete screen class.
 */
#include "game/core/developer/developer_cheats.hpp"

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"

namespace Palvenor::Game {

namespace {
constexpr std::string_view kNextLevel = "next_level";
}

void ProgressCheatHelper::Start() {
  GetGameObject().SetActive(false);
}

void ProgressCheatHelper::ChangeCurrentLevel(int step) {
  auto& prefs = Engine::Prefs();
  // An unset level counts as 0, and the sum is stored before the map rereads it.
  prefs.SetInt(kNextLevel, prefs.GetInt(kNextLevel, 0) + step);
  if (auto* map = GetWorld().FindObjectOfType<ILevelMap>()) map->UpdateLevelButtons();
}

void WinCheatButton::WinGame() {
  if (auto* screen = GetWorld().FindObjectOfType<ILevelPlayCheats>()) {
    screen->CompleteAllGoals();
  } else {
    Engine::Log::Warning("The win cheat found no level being played");
  }
}

}  // namespace Palvenor::Game
