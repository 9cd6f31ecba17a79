/*
 * Builds the scene that holds both the menu and level play. The menu's camera, canvas and
 * MenuScene hang under one root, which the StateManager gets as its first state, while the second
 * state reaches back to MenuScene through a listener when gameplay is enabled.
 */
#include "game/menus/menu_scene.hpp"
#include "app/scenes/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/state_loader.hpp"
#include "game/core/state_manager.hpp"
#include "game/menus/home_scene.hpp"
#include "game/menus/menu_templates.hpp"
#include "game/player/adjust_canvas_to_resolution.hpp"

namespace Palvenor::App {
namespace {

using Engine::World;

void BuildMenuScene(World& world) {
  world.Instantiate(Game::StateLoader::kTemplate);

  auto& levels = world.CreateObject("Levels");
  auto& camera = world.CreateObject("Camera", &levels).AddComponent<Engine::Camera>();
  auto& canvasObject = world.CreateObject("Canvas", &levels);
  canvasObject.GetTransform().MakeRect();
  auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
  canvas.worldCamera = camera;
  canvasObject.AddComponent<Game::UI::AdjustCanvasToResolution>();
  auto& scene = levels.AddComponent<Game::MenuScene>();
  scene.canvas = canvas;
  Game::BuildMenuCanvas(canvasObject, scene);

  auto& temp = world.CreateObject("TempCamera");
  auto& tempCamera = temp.AddComponent<Engine::Camera>();
  // Switched off from the start, so that it does not act as a second camera beside the menu's; the
  // state manager receives it below.
  temp.SetActive(false);

  auto& states = world.CreateObject("States").AddComponent<Game::StateManager>();
  // Sized before the entries are filled by index. The gameplay entry gets no camera or root here,
  // only its name and listener.
  states.States.resize(2);
  states.States[0].name = Game::StateManager::kLevels;
  states.States[0].camera = camera;
  states.States[0].root = levels;
  states.States[1].name = Game::StateManager::kGameplay;
  states.States[1].onEnable.AddPersistent(scene, &Game::MenuScene::OnGameplayEnabled);
  states.tempCamera = tempCamera;
}

}  // namespace

void RegisterMenuScene(World& world) {
  world.RegisterScene(Game::Scenes::HomeScene::kMenuScene, BuildMenuScene);
}

}  // namespace Palvenor::App
