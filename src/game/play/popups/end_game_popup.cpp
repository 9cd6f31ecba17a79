/*
 * Fills in the level, score and goals that the end-of-level popups share, and starts the replay.
 * Replay presses pass through TakeAction, whose flag is never cleared here, so a popup object
 * serves one action.
 */
#include "game/play/popups/end_game_popup.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/goal_ui_element.hpp"

namespace Palvenor::Game::Popups {

void EndGamePopup::SetLevel(int level) {
  // The same word in every language, as the level map's buttons read.
  if (auto* label = levelText.TryGet()) label->SetText(fmt::format("Level {}", level));
}

void EndGamePopup::SetScore(int score) {
  if (auto* label = scoreText.TryGet()) label->SetText(std::to_string(score));
}

// An empty group shows the score-only text and hides the goal row; otherwise the reverse.
void EndGamePopup::SetGoals(Engine::GameObject& group) {
  const auto widgets = group.GetComponentsInChildren<GoalUiElement>();
  if (auto* scoreOnly = scoreOnlyReachedText.TryGet()) scoreOnly->SetActive(widgets.empty());
  auto* target = goalGroup.TryGet();
  if (!target) return;
  target->SetActive(!widgets.empty());
  for (auto* widget : widgets) {
    auto& copy = GetWorld().Instantiate(widget->GetGameObject(), target);
    copy.SetActive(true);
    // The clone is shown at full size, whatever active state and scale the HUD widget had when it
    // was copied.
    copy.GetTransform().SetLocalScale({1, 1});
    if (auto* shown = copy.GetComponent<GoalUiElement>())
      shown->SetCompletedTick(widget->isCompleted);
  }
}

void EndGamePopup::ReplayGame() {
  auto* scene = dynamic_cast<GameScene*>(parentScene.TryGet());
  if (!scene) return;
  scene->RestartGame().Forget();
  Close();
}

void EndGamePopup::OnReplayButtonPressed() {
  if (TakeAction()) ReplayGame();
}

bool EndGamePopup::TakeAction() {
  if (actionStarted) return false;
  actionStarted = true;
  return true;
}

}  // namespace Palvenor::Game::Popups
