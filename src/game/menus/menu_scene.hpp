#pragma once
// The menu scene's controller: the scene whose canvas holds the home screen and the level map,
// on which their popups open.

#include "game/core/base_scene.hpp"

namespace Palvenor::Game {

class MenuScene : public Core::BaseScene {
  LUMI_COMPONENT(MenuScene)
 public:
  // The "gameplay" state's enable event: the level-play screen starts the selected level.
  void OnGameplayEnabled();
};

}  // namespace Palvenor::Game
