/*
 * Runs the goal widget alone, without the level-play screen, and reads back its icon, amount, tick
 * and cross. The fixture keeps the world, a level with a single goal and the game state together,
 * and fills the widget from that goal. A test then changes the state by hand and calls UpdateGoal,
 * which is what brings the change to the widget.
 */
#include "game/play/goal_ui_element.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "../support/game_world.hpp"
#include "engine/core/world.hpp"
#include "game/model/game_state.hpp"
#include "game/model/goals.hpp"
#include "game/model/level.hpp"
#include "game/play/core_gameplay_template.hpp"

namespace Palvenor::Game {
namespace {

using namespace Common;

struct Widget {
  Testing::GameWorld w;
  Level level;
  GameState state;
  GoalUiElement* goal = nullptr;

  explicit Widget(std::unique_ptr<Goal> shown) {
    RegisterGoalWidgetTemplate(w.world);
    // The goal moves into the level before Fill, because the widget is given a plain pointer and
    // the level has to keep the goal alive.
    level.goals.push_back(std::move(shown));
    state.Reset();
    goal = w.world.Instantiate(kGoalWidgetTemplate).GetComponent<GoalUiElement>();
    goal->Fill(level.goals[0].get(), level);
  }
  std::string Amount() const { return goal->amountText->GetText(); }
  bool AmountShown() const { return goal->amountText->GetGameObject().ActiveSelf(); }
  bool Tick() const { return goal->tickImage->GetGameObject().ActiveSelf(); }
  bool Cross() const { return goal->crossImage->GetGameObject().ActiveSelf(); }
};

std::unique_ptr<Goal> RedGoal(int amount) {
  auto goal = std::make_unique<CollectCandyGoal>();
  goal->candyType = CandyColor::Red;
  goal->amount = amount;
  return goal;
}

// Goals with a number show it and take it as their target. The two destroy-all goals show a word
// and have a target of 0.
TEST(GoalUiElement, EachGoalKindShowsItsIconAndAmount) {
  struct Case {
    std::unique_ptr<Goal> goal;
    std::string icon;
    std::string amount;
    int target;
  };
  auto scarabs = std::make_unique<CollectScarabsGoal>();
  scarabs->amount = 4;
  auto lamp = std::make_unique<CollectCandyFromLampGoal>();
  lamp->amount = 9;
  auto cherries = std::make_unique<CollectCollectableGoal>();
  cherries->collectableType = CollectableType::Cherry;
  cherries->amount = 3;
  Case cases[] = {
      {RedGoal(12), "Game/Red", "12", 12},
      {std::move(scarabs), "Game/Scarab", "4", 4},
      {std::move(lamp), "Game/CandyFromLamp", "9", 9},
      {std::move(cherries), "Game/Cherry", "3", 3},
      {std::make_unique<DestroyAllChocolateGoal>(), "Game/Chocolate", "all", 0},
      {std::make_unique<DestroyAllPoisonedIceGoal>(), "Game/PoisonedIceGoal", "All", 0},
  };
  // Taken by non-const reference because each goal is moved out of its case into the widget.
  for (auto& c : cases) {
    Widget widget(std::move(c.goal));
    EXPECT_EQ(widget.goal->image->SpriteName(), c.icon);
    EXPECT_EQ(widget.Amount(), c.amount) << c.icon;
    EXPECT_EQ(widget.goal->targetAmount, c.target) << c.icon;
    EXPECT_FALSE(widget.Tick() || widget.Cross()) << c.icon;
  }
}

TEST(GoalUiElement, CountsDownCapsAtTheTargetAndStaysReachedUntilForced) {
  Widget widget(RedGoal(10));
  widget.state.collectedCandies[CandyColor::Red] = 4;
  widget.goal->UpdateGoal(widget.state, false);
  // The text is what remains, 10 - 4 = 6, not what was collected.
  EXPECT_EQ(widget.Amount(), "6");
  EXPECT_TRUE(widget.AmountShown());

  widget.state.collectedCandies[CandyColor::Red] = 12;
  widget.goal->UpdateGoal(widget.state, false);
  // The 12 collected are cut to the target of 10, so the remainder is 0 and not -2. The tick then
  // takes the place of the text.
  EXPECT_EQ(widget.goal->currentAmount, 10);
  EXPECT_EQ(widget.Amount(), "0");
  EXPECT_TRUE(widget.Tick());
  EXPECT_FALSE(widget.AmountShown());
  EXPECT_TRUE(widget.goal->isCompleted);

  // A reached goal ignores later counts, forced or not, while its target stands.
  widget.state.collectedCandies[CandyColor::Red] = 14;
  widget.goal->UpdateGoal(widget.state, true);
  EXPECT_TRUE(widget.Tick());

  // A mechanic raised the target: the forced update re-opens the goal.
  widget.goal->targetAmount = 20;
  // The remainder is 20 - 14 = 6, so the re-opened goal counts from the state again. Counting from
  // the capped 10 would show 10.
  widget.goal->UpdateGoal(widget.state, true);
  EXPECT_FALSE(widget.goal->isCompleted);
  EXPECT_FALSE(widget.Tick());
  EXPECT_TRUE(widget.AmountShown());
  EXPECT_EQ(widget.Amount(), "6");
}

TEST(GoalUiElement, TheAllChocolateGoalTicksOnceWhenTheFlagIsSet) {
  Widget widget(std::make_unique<DestroyAllChocolateGoal>());
  // The goal has been moved into the widget's level, so it is reached from there; the cast fits
  // the type created just above.
  auto& goal = static_cast<DestroyAllChocolateGoal&>(*widget.level.goals[0]);
  widget.goal->UpdateGoal(widget.state, false);
  EXPECT_FALSE(goal.completed);
  EXPECT_EQ(widget.Amount(), "all");

  widget.state.destroyedAllChocolates = true;
  widget.goal->UpdateGoal(widget.state, false);
  // The update marks the goal object itself as well as the widget, and IsComplete must agree with
  // both.
  EXPECT_TRUE(goal.completed);
  EXPECT_TRUE(widget.Tick());
  EXPECT_TRUE(goal.IsComplete(widget.state, widget.level));
}

TEST(GoalUiElement, AMissedGoalShowsTheCross) {
  Widget widget(RedGoal(5));
  // Called without any UpdateGoal before it, as a verdict on a goal that was missed: the cross
  // replaces the amount.
  widget.goal->SetCompletedTick(false);
  EXPECT_TRUE(widget.Cross());
  EXPECT_FALSE(widget.Tick());
  EXPECT_FALSE(widget.AmountShown());
}

}  // namespace
}  // namespace Palvenor::Game
