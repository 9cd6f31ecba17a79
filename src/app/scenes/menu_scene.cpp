#include "game/menus/menu_scene.hpp"
#include "app/scenes/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/state_loader.hpp"
#include "game/core/state_manager.hpp"
#include "game/menus/home_scene.hpp"
#include "game/menus/menu_scene_home_screen.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::App {
namespace {

using Engine::GameObject;
using Engine::World;
namespace skin = Game::skin;

constexpr float kTitleSize = 150;
constexpr float kTitleHeight = 260;
constexpr float kTitleFromTop = 380;

void BuildHomePage(GameObject& canvas) {
  auto& page = skin::Node(canvas, "HomeScreen");
  page.GetTransform().Stretch();
  skin::Background(page);
  auto& title = skin::Node(page, "Logo", {1000, kTitleHeight});
  title.GetTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
  title.GetTransform().SetAnchoredPosition({0, -kTitleFromTop});
  skin::Label(title, "Text", "Lumiradel", kTitleSize, skin::palette::kGold,
              skin::palette::kPurpleLip);
  page.AddComponent<Game::MenuSceneHomeScreen>();
}

void BuildMenuScene(World& world) {
  world.Instantiate(Game::StateLoader::kTemplate);

  auto& levels = world.CreateObject("Levels");
  auto& camera = world.CreateObject("Camera", &levels).AddComponent<Engine::Camera>();
  auto& canvasObject = world.CreateObject("Canvas", &levels);
  canvasObject.GetTransform().MakeRect();
  auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
  canvas.worldCamera = camera;
  auto& scene = levels.AddComponent<Game::MenuScene>();
  scene.canvas = canvas;
  BuildHomePage(canvasObject);

  auto& temp = world.CreateObject("TempCamera");
  auto& tempCamera = temp.AddComponent<Engine::Camera>();
  temp.SetActive(false);

  auto& states = world.CreateObject("States").AddComponent<Game::StateManager>();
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
