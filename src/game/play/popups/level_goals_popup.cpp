/*
 * Splits a level's goals between two displays: goals other than a score become widgets
 * instantiated under goalGroup, while the first score goal found fills one of two labels. Each
 * call adds widgets and removes none, so a second call on the same popup would add a second set.
 */
#include "game/play/popups/level_goals_popup.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/model/level.hpp"
#include "game/play/goal_ui_element.hpp"

namespace Palvenor::Game {
namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (auto* o = object.TryGet()) o->SetActive(shown);
}

void ShowScore(const Engine::Ref<Engine::Text>& label, int score) {
  if (auto* text = label.TryGet()) text->SetText(fmt::format("{}", score));
}

}  // namespace

void LevelGoalsPopup::SetGoals(const Common::Level& level) {
  for (const auto& goal : level.goals) {
    if (dynamic_cast<const Common::ReachScoreGoal*>(goal.get())) continue;
    // With no live group there is nowhere to put a widget, so the loop ends here; the score below
    // is still set.
    auto* group = goalGroup.TryGet();
    if (!group) break;
    auto& copy = GetWorld().Instantiate(goalPrefab, group);
    if (auto* widget = copy.GetComponent<GoalUiElement>()) widget->Fill(goal.get(), level);
  }

  const Common::ReachScoreGoal* scoreGoal = nullptr;
  for (const auto& goal : level.goals) {
    scoreGoal = dynamic_cast<const Common::ReachScoreGoal*>(goal.get());
    if (scoreGoal) break;
  }
  if (!scoreGoal) {
    Show(scoreGoalGroup, false);
    Show(scoreGoalOnlyItem, false);
  } else if (level.goals.size() == 1) {
    // size() counts goals of every kind, so one score goal beside one other goal gives 2 and takes
    // the branch below.
    Show(scoreGoalGroup, false);
    Show(scoreGoalOnlyItem, true);
    ShowScore(scoreGoalOnlyItemText, scoreGoal->score);
  } else {
    Show(scoreGoalGroup, true);
    Show(scoreGoalOnlyItem, false);
    ShowScore(scoreGoalAmountText, scoreGoal->score);
  }
}

}  // namespace Palvenor::Game
