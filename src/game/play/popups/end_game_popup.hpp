#pragma once
// The base of the win and lose popups: the level's number, the score, and a copy of the HUD's
// goal widgets, each marked with a tick when it was reached or a cross when it was missed. It
// replays the level once, however often its buttons are pressed.

#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"
#include "game/play/play_views.hpp"

namespace Palvenor::Game::Popups {

class EndGamePopup : public Core::Popup, public IEndGameView {
 public:
  Engine::Ref<Engine::Text> levelText;
  Engine::Ref<Engine::Text> scoreText;
  // Where the copied goal widgets go.
  Engine::Ref<Engine::GameObject> goalGroup;
  // Shown in place of the widgets when the level had none: its only goal was the score.
  Engine::Ref<Engine::GameObject> scoreOnlyReachedText;
  // Set by the first replay or leave; the popup takes no second one.
  bool actionStarted = false;

  void SetLevel(int level) override;
  void SetScore(int score) override;
  void SetGoals(Engine::GameObject& group) override;
  // Restarts the level on the level-play screen and closes; on any other screen nothing happens.
  void ReplayGame();
  void OnReplayButtonPressed();

 protected:
  // Takes the first of the popup's actions and refuses every later one, also while it closes.
  bool TakeAction();
};

}  // namespace Palvenor::Game::Popups
