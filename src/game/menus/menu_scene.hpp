#pragma once
// The menu scene's controller: the scene whose canvas holds the home screen and the level map,
// on which their popups open. Entering level play starts the selected level there.

#include "game/core/base_scene.hpp"

namespace Palvenor::Game {

class MenuScene : public Core::BaseScene {
  LUMI_COMPONENT(MenuScene)
 public:
  static constexpr const char* kSettingsPopup = "Popups/SettingsPopup";

  // The "gameplay" state's enable event: the level-play screen starts the selected level.
  void OnGameplayEnabled();
  void OpenSettings();
};

}  // namespace Palvenor::Game
