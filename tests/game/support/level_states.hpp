#pragma once
// The state switcher of a menu-like test scene: the levels state over the scene's own root and
// camera, a gameplay state that the switcher builds when first chosen, and the switched-off
// camera that stands in while the two change places.

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/core/state_manager.hpp"

namespace Palvenor::Game::Testing {

inline StateManager& AddLevelStates(Engine::World& world, Engine::GameObject& levels,
                                    Engine::Camera& camera) {
  auto& temp = world.CreateObject("TempCamera");
  auto& tempCamera = temp.AddComponent<Engine::Camera>();
  temp.SetActive(false);
  auto& states = world.CreateObject("States").AddComponent<StateManager>();
  states.tempCamera = tempCamera;
  states.States.resize(2);
  states.States[0].name = StateManager::kLevels;
  states.States[0].camera = camera;
  states.States[0].root = levels;
  states.States[1].name = StateManager::kGameplay;
  return states;
}

}  // namespace Palvenor::Game::Testing
