// The HUD's setters and score bar, and the stars a win stores.

#include <gtest/gtest.h>

#include "../support/game_world.hpp"
#include "engine/core/services.hpp"
#include "game/model/goals.hpp"
#include "game/model/level.hpp"
#include "game/play/core_gameplay_template.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/game_ui.hpp"
#include "game/play/goal_ui_element.hpp"
#include "game/play/progress_bar.hpp"
#include "game/skin/skin.hpp"
#include "play_screen.hpp"

namespace Palvenor::Game {
namespace {

using namespace Common;

// Builds the bar by hand from plain objects, with distinct sprite names for lit and unlit stars so
// that the sprite name alone tells the state.
struct Bar {
  Testing::GameWorld w;
  ProgressBar* bar = nullptr;
  ProgressStar* stars[3] = {};
  Bar() {
    auto& root = w.world.CreateObject("Bar");
    root.GetTransform().MakeRect();
    // A width of 1000 makes the marker positions easy to check by hand.
    root.GetTransform().SetSizeDelta({1000, 50});
    bar = &root.AddComponent<ProgressBar>();
    bar->progressBarImage = root.AddComponent<Engine::Image>();
    bar->progressSlider = w.world.CreateObject("Fill", &root).AddComponent<Engine::Image>();
    for (int i = 0; i < 3; ++i) {
      auto& star = w.world.CreateObject("Star", &root);
      star.GetTransform().MakeRect();
      stars[i] = &star.AddComponent<ProgressStar>();
      stars[i]->image = star.AddComponent<Engine::Image>();
      stars[i]->onSprite = "On";
      stars[i]->offSprite = "Off";
    }
    bar->star1Image = *stars[0];
    bar->star2Image = *stars[1];
    bar->star3Image = *stars[2];
  }
  // One character for each star from the first to the third, so "**." means the first two are lit.
  std::string Lit() const {
    std::string lit;
    for (auto* star : stars) lit += star->image->SpriteName() == "On" ? '*' : '.';
    return lit;
  }
};

// The value is cut down to whole percent, not rounded: 299 of 300 is 99.67 percent and gives 0.99,
// so the bar looks full only when the third threshold is reached. With all thresholds at 0, every
// star is lit from the start and any score above 0 fills the bar.
TEST(ProgressBar, FillsInWholePercentAndLightsTheStarsReached) {
  struct Case {
    int score1, score2, score3, score;
    float value;
    std::string lit;
  };
  const Case cases[] = {
      {100, 200, 300, 0, 0, "..."},
      {100, 200, 300, 150, 0.5f, "*.."},
      {100, 200, 300, 299, 0.99f, "**."},
      {100, 200, 300, 301, 1, "***"},
      {100, 200, 300, 9000, 1, "***"},  // past the third threshold: a full bar
      {0, 0, 0, 0, 0, "***"},           // no thresholds: nothing to fill, nothing to divide
      {0, 0, 0, 40, 1, "***"},
  };
  for (const auto& c : cases) {
    Bar b;
    b.bar->Fill(c.score1, c.score2, c.score3);
    b.bar->UpdateProgressBar(c.score);
    EXPECT_FLOAT_EQ(b.bar->Value(), c.value) << c.score << " of " << c.score3;
    EXPECT_EQ(b.Lit(), c.lit) << c.score << " of " << c.score3;
  }
}

// Positions are measured from the middle of the bar: 250 of 1000 lies at 1000 * 0.25 - 500 = -250,
// the half at 0 and the end at 500.
TEST(ProgressBar, StarMarkersStandWhereTheirThresholdsLie) {
  Bar b;
  b.bar->Fill(250, 500, 1000);
  EXPECT_FLOAT_EQ(b.stars[0]->GetTransform().AnchoredPosition().x, -250);
  EXPECT_FLOAT_EQ(b.stars[1]->GetTransform().AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(b.stars[2]->GetTransform().AnchoredPosition().x, 500);
  // A score that falls back (a new level on the same bar) puts the stars out again.
  b.bar->UpdateProgressBar(600);
  EXPECT_EQ(b.Lit(), "**.");
  // Filling again is enough to put the stars out, with no score update after it.
  b.bar->Fill(250, 500, 1000);
  EXPECT_EQ(b.Lit(), "...");
}

std::unique_ptr<Goal> Red(int amount) {
  auto goal = std::make_unique<CollectCandyGoal>();
  goal->candyType = CandyColor::Red;
  goal->amount = amount;
  return goal;
}
std::unique_ptr<Goal> Score(int score) {
  auto goal = std::make_unique<ReachScoreGoal>();
  goal->score = score;
  return goal;
}

// The score goal gets no widget of its own, so the expected count covers the other goals. Three
// widgets are scaled to 0.8 while one or two keep full size.
TEST(GameUi, TheScoreGoalShowsLargeAloneAndSmallBesideOtherGoals) {
  struct Case {
    const char* name;
    std::vector<std::unique_ptr<Goal>> goals;
    bool small, large;
    std::size_t widgets;
    float scale;
  };
  std::vector<Case> cases;
  cases.push_back({"score only", {}, false, true, 0, 1});
  // Goals are added after the case is in the vector, because a unique_ptr can't be copied out of a
  // braced list.
  cases.back().goals.push_back(Score(5000));
  cases.push_back({"score and a colour", {}, true, false, 1, 1});
  cases.back().goals.push_back(Red(10));
  cases.back().goals.push_back(Score(5000));
  cases.push_back({"two colours", {}, false, false, 2, 1});
  cases.back().goals.push_back(Red(10));
  cases.back().goals.push_back(Red(12));
  cases.push_back({"three colours and the score", {}, true, false, 3, 0.8f});
  for (int i = 0; i < 3; ++i) cases.back().goals.push_back(Red(5 + i));
  cases.back().goals.push_back(Score(700));

  // One screen serves all the cases, so SetGoals must clear the widgets of the level before;
  // leftovers would make the exact counts fail.
  Testing::PlayScreen screen;
  GameUi& ui = *screen.scene->gameUi;
  for (auto& c : cases) {
    Level level;
    level.goals = std::move(c.goals);
    ui.SetGoals(level, true);
    EXPECT_EQ(ui.scoreGoalItem->ActiveSelf(), c.small) << c.name;
    EXPECT_EQ(ui.scoreGoalOnlyItem->ActiveSelf(), c.large) << c.name;
    const auto widgets = ui.goalGroup->GetComponentsInChildren<GoalUiElement>();
    ASSERT_EQ(widgets.size(), c.widgets) << c.name;
    for (auto* widget : widgets)
      EXPECT_FLOAT_EQ(widget->GetTransform().LocalScale().x, c.scale) << c.name;
    if (c.large) EXPECT_EQ(ui.scoreGoalOnlyItemText->GetText(), "5000");
    // Of the two cases with the small score item, the one with a single widget has the 5000 goal
    // and the one with three has 700.
    if (c.small) EXPECT_EQ(ui.scoreGoalItemText->GetText(), c.widgets == 1 ? "5000" : "700");
  }
}

TEST(GameUi, SettersShowTheirNumbersAndGoalsFollowTheState) {
  Testing::PlayScreen screen;
  GameUi& ui = *screen.scene->gameUi;
  ui.SetLimit(17);
  ui.SetLevel(42);
  ui.SetScore(1250);
  EXPECT_EQ(ui.limitText->GetText(), "17");
  EXPECT_EQ(ui.levelText->GetText(), "42");
  EXPECT_EQ(ui.scoreText->GetText(), "1250");
  ui.SetLimitType(LimitType::Time);
  EXPECT_EQ(ui.limitText->Style().fontSize, GameUi::kTimeLimitTextSize);

  Level level;
  level.goals.push_back(Red(10));
  ui.SetGoals(level, true);
  GameState state;
  state.Reset();
  state.collectedCandies[CandyColor::Red] = 3;
  // Three of ten are collected, so the widget made by SetGoals must now read 7.
  ui.UpdateGoals(state);
  auto widgets = ui.goalGroup->GetComponentsInChildren<GoalUiElement>();
  ASSERT_EQ(widgets.size(), 1u);
  EXPECT_EQ(widgets[0]->amountText->GetText(), "7");
}

// The stars shown follow this score alone, while the stored ones are the larger of old and new:
// with 3 stored, a score of 120 shows 1 and keeps 3.
TEST(LevelResult, StarsAreShownByScoreAndStoredOnlyWhenBetter) {
  struct Case {
    int previous, score, shown, stored;
  };
  // Thresholds 100, 200, 300.
  const Case cases[] = {
      {0, 50, 0, 0},  {0, 100, 1, 1}, {0, 250, 2, 2}, {0, 300, 3, 3},
      {3, 120, 1, 3}, {2, 120, 1, 2}, {1, 250, 2, 2}, {3, 250, 2, 3},
  };
  for (const auto& c : cases) {
    Testing::GameWorld w;
    Level level;
    level.id = 7;
    level.score1 = 100;
    level.score2 = 200;
    level.score3 = 300;
    // A previous result of 0 leaves the key unwritten. The first case can then show that a win
    // without stars doesn't create it.
    if (c.previous) Engine::Prefs().SetInt("level_stars_7", c.previous);
    const StarsResult result = StoreLevelResult(level, c.score);
    EXPECT_EQ(result.shown, c.shown) << c.previous << " " << c.score;
    EXPECT_EQ(result.previous, c.previous);
    EXPECT_EQ(result.stored, c.stored) << c.previous << " " << c.score;
    EXPECT_EQ(Engine::Prefs().HasKey("level_stars_7"), c.stored > 0);
    // The score is stored in each case, even when the stars are no better than before.
    EXPECT_EQ(Engine::Prefs().GetInt("level_score_7"), c.score);
  }
}

}  // namespace
}  // namespace Palvenor::Game
