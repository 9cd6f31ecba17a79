#pragma once
// The level's goals, shown for a moment before play starts: one goal widget for each goal but the
// score, and the score to reach, beside them or, when it is the only goal, large on its own.

#include <string>

#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"
#include "game/play/play_views.hpp"

namespace Palvenor::Game {

class LevelGoalsPopup final : public Core::Popup, public ILevelGoalsView {
  LUMI_COMPONENT(LevelGoalsPopup)
 public:
  static constexpr const char* kTemplate = "Popups/LevelGoalsPopup";

  Engine::Ref<Engine::GameObject> goalGroup;
  // A template holding a GoalUiElement.
  std::string goalPrefab;
  // The score to reach beside the other goals.
  Engine::Ref<Engine::GameObject> scoreGoalGroup;
  Engine::Ref<Engine::Text> scoreGoalAmountText;
  // The score to reach when it is the level's only goal.
  Engine::Ref<Engine::GameObject> scoreGoalOnlyItem;
  Engine::Ref<Engine::Text> scoreGoalOnlyItemText;

  // The widgets show the full amounts asked for; nothing updates them.
  void SetGoals(const Common::Level& level) override;
};

void RegisterLevelGoalsPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game
