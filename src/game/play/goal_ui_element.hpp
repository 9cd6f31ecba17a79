#pragma once
// One goal of a level as a widget: the goal's icon and the amount still to collect, which turns
// into a tick once the goal is reached (or a cross when the level ended without it). The HUD
// builds and updates these; the goals popup builds them; the win and lose popups copy the HUD's
// and mark each one; mechanics that raise a goal's target re-open its widget.

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Game {

namespace Common {
class Goal;
struct GameState;
struct Level;
}  // namespace Common

// The goal widget's template, made of the widget kit.
inline constexpr const char* kGoalWidgetTemplate = "Play/GoalWidget";
// The trigger that bounces the icon, the amount and the tick.
inline constexpr const char* kGoalAchievedTrigger = "GoalAchieved";
inline constexpr const char* kReachedGoalSound = "ReachedGoal";

class GoalUiElement : public Engine::Component {
  LUMI_COMPONENT(GoalUiElement)
 public:
  // Each of these carries an animator that knows kGoalAchievedTrigger (the cross excepted).
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> amountText;
  Engine::Ref<Engine::Image> tickImage;
  Engine::Ref<Engine::Image> crossImage;
  bool isCompleted = false;
  // The level's own goal; the board keeps its level for as long as its widgets show it.
  Common::Goal* currentGoal = nullptr;
  int targetAmount = 0;
  // Counted so far, never above targetAmount.
  int currentAmount = 0;

  // Shows the goal: its icon and the amount it asks for. A goal of a kind the widget does not
  // know leaves the widget as it is.
  virtual void Fill(Common::Goal* goal, const Common::Level& level);
  // Follows the game state; forced re-opens a reached goal whose target was raised.
  virtual void UpdateGoal(const Common::GameState& state, bool forced);
  void SetCompletedTick(bool completed);
  int GetGoalAmount(const Common::GameState& gameState,
                    Common::SpecialBlockType specialBlockType) const;

  // The icon's sprite name for a goal, empty for a goal that has none.
  static std::string IconOf(const Common::Goal& goal);

 protected:
  void Awake() override;

 private:
  void SetIcon(const std::string& sprite);
  void SetAmountLabel(std::string_view text);
  void Trigger(Engine::Component* part);
};

}  // namespace Palvenor::Game
