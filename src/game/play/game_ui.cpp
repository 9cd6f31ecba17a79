/*
 * Writes the level's state into the HUD's labels, star bar and goal widgets, passing over parts
 * that are not wired. No list of widgets is kept: they are looked up under goalGroup at each use,
 * so SetGoals has to build them before UpdateGoals or RetargetElementGoals has anything to change.
 */
#include "game/play/game_ui.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/model/game_state.hpp"
#include "game/model/goals.hpp"
#include "game/model/level.hpp"
#include "game/play/goal_ui_element.hpp"

namespace Palvenor::Game {
namespace {

void SetLabel(const Engine::Ref<Engine::Text>& label, std::string_view text) {
  if (auto* shown = label.TryGet()) shown->SetText(text);
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (auto* item = object.TryGet()) item->SetActive(shown);
}

// The pointers hold only while the widgets live, so take a new list for each use. Without a group
// the list is empty and the callers' loops do nothing.
std::vector<GoalUiElement*> Widgets(const Engine::Ref<Engine::GameObject>& group) {
  auto* parent = group.TryGet();
  if (!parent) return {};
  return parent->GetComponentsInChildren<GoalUiElement>(true);
}

}  // namespace

void GameUi::SetLimitType(Common::LimitType type) {
  // Other limit types leave the label's style as it is.
  if (type != Common::LimitType::Time) return;
  if (auto* label = limitText.TryGet()) {
    label->Style().fontSize = kTimeLimitTextSize;
    label->Style().maxSize = kTimeLimitTextSize;
  }
}

void GameUi::SetLimit(int amount) {
  SetLabel(limitText, std::to_string(amount));
}

void GameUi::SetLimit(std::string_view amount) {
  SetLabel(limitText, amount);
}

void GameUi::SetLevel(int level) {
  SetLabel(levelText, fmt::format("{0}", level));
}

void GameUi::SetScore(int score) {
  SetLabel(scoreText, std::to_string(score));
}

void GameUi::SetGoals(const Common::Level& level, bool scaleImages) {
  // The widgets of the level before go first, since the new ones are added under the same group.
  for (auto* widget : Widgets(goalGroup)) GetWorld().Destroy(widget->GetGameObject());

  // A score goal gets no widget. The first one found is shown in one of two fixed items, depending
  // on whether it is the level's only goal.
  const Common::ReachScoreGoal* scoreGoal = nullptr;
  for (const auto& goal : level.goals) {
    scoreGoal = dynamic_cast<const Common::ReachScoreGoal*>(goal.get());
    if (scoreGoal) break;
  }
  if (!scoreGoal) {
    Show(scoreGoalItem, false);
    Show(scoreGoalOnlyItem, false);
  } else if (level.goals.size() == 1) {
    Show(scoreGoalItem, false);
    Show(scoreGoalOnlyItem, true);
    SetLabel(scoreGoalOnlyItemText, std::to_string(scoreGoal->score));
  } else {
    Show(scoreGoalOnlyItem, false);
    Show(scoreGoalItem, true);
    SetLabel(scoreGoalItemText, std::to_string(scoreGoal->score));
  }

  // Score goals are left out of the count: a score and two others stay at full size, while a score
  // and three others shrink each widget to 0.8.
  int others = 0;
  for (const auto& goal : level.goals) {
    if (dynamic_cast<const Common::ReachScoreGoal*>(goal.get())) continue;
    ++others;
    auto* group = goalGroup.TryGet();
    if (!group) continue;
    auto& copy = GetWorld().Instantiate(goalPrefab, group);
    // A widget's currentGoal is a plain pointer, so the level's goals must outlive the widgets.
    if (auto* widget = copy.GetComponent<GoalUiElement>()) widget->Fill(goal.get(), level);
  }
  if (scaleImages && others > kGoalsAtFullSize)
    for (auto* widget : Widgets(goalGroup)) widget->GetTransform().SetLocalScale(kCrowdedGoalScale);
}

void GameUi::InitializeProgressBar(int score1, int score2, int score3) {
  if (auto* bar = progressBar.TryGet()) bar->Fill(score1, score2, score3);
}

void GameUi::SetProgressBar(int score) {
  if (auto* bar = progressBar.TryGet()) bar->UpdateProgressBar(score);
}

void GameUi::UpdateGoals(const Common::GameState& state) {
  for (auto* widget : Widgets(goalGroup)) widget->UpdateGoal(state, false);
}

void GameUi::RetargetElementGoals(Common::ElementType element, const Common::GameState& state) {
  for (auto* widget : Widgets(goalGroup)) {
    const auto* goal = dynamic_cast<const Common::CollectElementGoal*>(widget->currentGoal);
    if (!goal || goal->elementType != element) continue;
    // The widget holds its own target, so a changed goal amount has to be copied in before the
    // update.
    widget->targetAmount = goal->amount;
    widget->UpdateGoal(state, true);
  }
}

}  // namespace Palvenor::Game
