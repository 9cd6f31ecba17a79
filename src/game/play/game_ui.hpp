#pragma once
// The level-play screen's HUD: the moves left, the level's number, the score and its star bar,
// and a widget for each goal with the amount still to collect. The board drives it through its
// setters at every level reset, score change and goal change.

#include "engine/scene/component.hpp"
#include "engine/ui/text.hpp"
#include "game/board/board_views.hpp"
#include "game/play/progress_bar.hpp"

namespace Palvenor::Game {

class GameUi : public Engine::Component, public Common::IBoardHud {
  LUMI_COMPONENT(GameUi)
 public:
  // The limit label's size on a time level.
  static constexpr float kTimeLimitTextSize = 200;
  // More goals than this (the score aside) shrink every goal widget.
  static constexpr int kGoalsAtFullSize = 2;
  static constexpr float kCrowdedGoalScale = 0.8f;

  Engine::Ref<Engine::GameObject> goalGroup;
  Engine::Ref<Engine::Text> limitTitleText;
  Engine::Ref<Engine::Text> limitText;
  Engine::Ref<Engine::Text> levelText;
  Engine::Ref<Engine::Text> scoreText;
  Engine::Ref<ProgressBar> progressBar;
  // The template of a goal widget.
  std::string goalPrefab;
  Engine::Ref<Engine::GameObject> scoreGoalItem;
  Engine::Ref<Engine::Text> scoreGoalItemText;
  Engine::Ref<Engine::GameObject> scoreGoalOnlyItem;
  Engine::Ref<Engine::Text> scoreGoalOnlyItemText;

  void SetLimitType(Common::LimitType type) override;
  void SetLimit(int amount) override;
  void SetLimit(std::string_view amount);
  void SetLevel(int level) override;
  void SetScore(int score) override;
  void SetGoals(const Common::Level& level, bool scaleImages) override;
  void InitializeProgressBar(int score1, int score2, int score3) override;
  void SetProgressBar(int score) override;
  void UpdateGoals(const Common::GameState& state) override;
  void RetargetElementGoals(Common::ElementType element, const Common::GameState& state) override;
  Engine::GameObject* GoalGroup() override { return goalGroup.TryGet(); }
};

}  // namespace Palvenor::Game
