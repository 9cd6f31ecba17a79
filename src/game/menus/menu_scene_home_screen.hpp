#pragma once
// The home screen of the menu scene, where the player lands after boot and after every level.
// Each time it becomes active it takes the next level to play from the store; it starts that
// level from its play button or, for a brand-new player, straight from the boot.

#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"

namespace Palvenor::Game {

class MenuSceneHomeScreen : public Engine::Component {
  LUMI_COMPONENT(MenuSceneHomeScreen)
 public:
  static constexpr const char* kStartLevelPopup = "Popups/StartLevelPopup";

  // Starts the next level: at once with autoStart, else through the pre-level popup.
  Engine::Task<> StartNextLevelAsync(bool autoStart);
  void StartNextLevel() { StartNextLevelAsync(false).Forget(); }

 protected:
  void OnEnable() override;
};

}  // namespace Palvenor::Game
