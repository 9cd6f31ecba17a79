#pragma once
// The level-play screen made from its template in a headless world, with popups of every name
// the screen opens that record what they are told.

#include <string>
#include <vector>

#include "../support/game_world.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/board/board_templates.hpp"
#include "game/core/popup.hpp"
#include "game/core/state_manager.hpp"
#include "game/play/core_gameplay_template.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/play_views.hpp"

namespace Palvenor::Game::Testing {

class RecordingPopup : public Core::Popup, public IEndGameView, public IWinView {
  LUMI_COMPONENT(RecordingPopup)
 public:
  // A -1 means that the setter was not called, which keeps it apart from a real 0.
  int level = -1, score = -1, stars = -1;
  void SetLevel(int shown) override { level = shown; }
  void SetScore(int shown) override { score = shown; }
  void SetGoals(Engine::GameObject&) override {}
  void SetStars(int shown) override { stars = shown; }
};

struct PlayScreen {
  GameWorld w;
  GameScene* scene = nullptr;

  PlayScreen() {
    w.world.AddSystem<Engine::Physics2D>(w.world);
    w.StartManager();
    Common::RegisterBoardTemplates(w.world, {});
    RegisterCoreGameplayTemplate(w.world);
    for (const char* name : {GameScene::kWinPopup, GameScene::kLosePopup,
                             GameScene::kNoMovesOrTimePopup, GameScene::kInGameSettingsPopup})
      w.world.RegisterTemplate(name, [](Engine::GameObject& root) {
        root.GetTransform().MakeRect();
        root.AddComponent<RecordingPopup>();
      });
    // Instantiate looks templates up by name, so the registrations above have to come first.
    scene = w.world.Instantiate(StateManager::kGameplayTemplate).GetComponent<GameScene>();
    w.Step();
  }
  Common::GameBoard& Board() { return *scene->gameBoard; }
  std::vector<std::string> Popups() const { return scene->PopupNames(); }
  // Rounds to the nearest whole frame: a time worth 2.6 frames runs 3 steps.
  void Run(double seconds) { w.Step(static_cast<int>(seconds / GameWorld::kFrame + 0.5)); }
};

}  // namespace Palvenor::Game::Testing
