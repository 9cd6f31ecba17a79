/*
 * Builds the first scene of the game: a camera and canvas, the objects that carry the player's
 * coins, meta features, ads and other services, the music, and finally the home screen. Objects
 * are created in order of need, since later ones are handed references to earlier ones.
 * Registration only ties the builder to the scene's name; loading that scene is what puts it to
 * use.
 */
#include "app/game_registry.hpp"
#include "app/scenes/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/screen/set_fps.hpp"
#include "game/core/sound/sound_manager_loader.hpp"
#include "game/core/sound/sound_templates.hpp"
#include "game/menus/home_scene.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"
#include "game/play/popups/reward_popup.hpp"
#include "game/player/adjust_canvas_to_resolution.hpp"
#include "game/player/ads_lifecycle_manager.hpp"
#include "game/player/coins_system.hpp"
#include "game/player/loader.hpp"
#include "game/player/notification_manager.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/player/rate_helper.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::App {
namespace {

using Engine::World;

void BuildBootScene(World& world) {
  auto& camera = world.CreateObject("Camera").AddComponent<Engine::Camera>();
  auto& canvasObject = world.CreateObject("Canvas");
  canvasObject.GetTransform().MakeRect();
  auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
  // The canvas is tied to this scene's own camera, so the camera has to be created first.
  canvas.worldCamera = camera;
  canvasObject.AddComponent<Game::UI::AdjustCanvasToResolution>();
  Game::skin::Background(canvasObject);

  auto& app = world.CreateObject("PuzzleMatchManager");
  app.AddComponent<Game::Common::CoinsSystem>();
  auto& manager = app.AddComponent<Game::Common::PuzzleMatchManager>();
  // Coins, manager and loader sit on one object, and the loader is given the manager directly,
  // which is why the manager is added before it.
  app.AddComponent<Game::Common::Loader>().gameManager = manager;
  // The meta models grant and show their prizes through the reward popup.
  auto rewards = std::make_shared<Game::Popups::RewardPopupPresenter>(world);
  // Both managers receive the same presenter, so bonus rush and season pass prizes go through one
  // object.
  world.CreateObject("BonusRushManager").AddComponent<Game::Common::BonusRushManager>(rewards);
  world.CreateObject("SeasonPassManager").AddComponent<Game::Common::SeasonPassManager>(rewards);
  world.CreateObject("Ads").AddComponent<Game::AdsLifecycleManager>();

  auto& services = world.CreateObject("Services");
  services.AddComponent<Game::NotificationManager>();
  services.AddComponent<Game::RateHelper>();
  services.AddComponent<Core::SoundManagerLoader>();
  services.AddComponent<Core::SetFps>();
  world.DontDestroyOnLoad(services);
  // The music plays from the first screen on and keeps playing across scenes.
  world.Instantiate(Core::kBackgroundMusicTemplate);

  // Comes last, when the managers and services above are already in the world, and receives the
  // canvas it is to use.
  auto& home = world.CreateObject("HomeScene").AddComponent<Game::Scenes::HomeScene>();
  home.canvas = canvas;
}

}  // namespace

void RegisterBootScene(World& world) {
  world.RegisterScene(kBootScene, BuildBootScene);
}

}  // namespace Palvenor::App
