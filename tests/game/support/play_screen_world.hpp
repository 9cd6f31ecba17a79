#pragma once
// A level-play screen for the tests of level play's popups and booster bar: a game world with the
// app manager and a sound manager, one screen canvas that a finger can tap, the HUD's canvas with
// its pause button and the booster bar under it, and the screen's controller over a plain board
// with no level on it. The popup templates are the game's own.

#include <optional>
#include <vector>

#include "engine/input/event_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/selectable.hpp"
#include "game/board/game_board.hpp"
#include "game/core/animated_button.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/popup.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/play/booster_bar.hpp"
#include "game/play/core_gameplay_template.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/popups/level_popups.hpp"
#include "game_world.hpp"

namespace Palvenor::Game::Testing {

class PlayScreenWorld {
 public:
  static constexpr float kScreenHeight = 1920;

  PlayScreenWorld() {
    world.AddSystem<Engine::RenderSystem>(world);
    world.AddSystem<Engine::LayoutSystem>(world);
    world.AddSystem<Engine::EventSystem>(world);
    RegisterLevelPlayPopupTemplates(world);
    RegisterGoalWidgetTemplate(world);
    app = &game.StartManager();
    world.CreateObject("SoundManager").AddComponent<Core::SoundManager>();
    board = &world.CreateObject("Board").AddComponent<Common::GameBoard>();
    auto& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    screen = &canvasObject.AddComponent<GameScene>();
    screen->canvas = canvasObject.GetComponent<Engine::Canvas>();
    screen->gameBoard = *board;
    hud = &world.CreateObject("GameUICanvas", &canvasObject);
    hud->GetTransform().MakeRect();
    hud->GetTransform().Stretch();
    auto& slot = world.CreateObject("BoosterBarSlot", hud);
    slot.GetTransform().MakeRect();
    slot.GetTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
    slot.GetTransform().SetSizeDelta({800, 300});
    slot.GetTransform().SetAnchoredPosition({0, 200});
    bar = &UI::BuildBoosterBar(slot, *screen);
    pause = &world.CreateObject("SettingsButton", hud);
    pause->GetTransform().MakeRect();
    Wait(0.1);
  }

  // The booster armed on the screen, if any.
  std::optional<Common::BoosterType> Armed() const {
    auto* button = screen->currentBoosterButton.Get();
    if (!screen->BoosterMode() || !button) return std::nullopt;
    return button->GetBoosterType();
  }

  template <class T>
  Engine::Ref<T> Open(const char* templateName) {
    auto opening = screen->OpenPopupAsync<T>(templateName);
    for (int frame = 0; frame < kPatience && !opening.IsDone(); ++frame) Frame();
    return opening.Result();
  }
  // The open popup of that kind, if any.
  template <class T>
  T* Shown() const {
    for (const auto& entry : screen->OpenPopups())
      if (auto* popup = entry.popup ? entry.popup->GetComponent<T>() : nullptr) return popup;
    return nullptr;
  }

  void Frame(Engine::InputFrame input = {}) { world.Frame(GameWorld::kFrame, input); }
  void Wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += GameWorld::kFrame) Frame();
  }
  // A finger's tap on the middle of a control, a frame down and a frame up.
  void Tap(const Engine::Selectable& control) { TapAt(control.TapCentre()); }
  void TapAt(glm::vec2 world) {
    const glm::vec2 pixel{world.x, kScreenHeight - world.y};
    Frame({.pointer = pixel, .down = true, .pressed = true});
    Frame({.pointer = pixel, .released = true});
  }

  static constexpr int kPatience = 600;
  GameWorld game;
  Engine::World& world = game.world;
  Common::PuzzleMatchManager* app = nullptr;
  Common::GameBoard* board = nullptr;
  GameScene* screen = nullptr;
  Engine::GameObject* hud = nullptr;
  UI::BoosterBar* bar = nullptr;
  Engine::GameObject* pause = nullptr;
};

}  // namespace Palvenor::Game::Testing
