/*
 * Opens each in-level popup on the play world's screen and checks what it shows, what its buttons
 * store and when it goes away. Each test gets a fresh world, opens popups through play.Open, runs
 * frames with Frame or Wait, then reads the popup's parts. Stored switches and the streak step
 * live in Engine::Prefs, while the app manager and the board hold the runtime values, so a test
 * sets these before it opens the popup that shows them.
 */
#include <gtest/gtest.h>

#include "../support/play_screen_world.hpp"
#include "game/core/sound/sprite_swapper.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/model/level.hpp"
#include "game/play/goal_ui_element.hpp"
#include "game/play/popups/exit_game_popup.hpp"
#include "game/play/popups/in_game_settings_popup.hpp"
#include "game/play/popups/level_goals_popup.hpp"
#include "game/play/popups/regen_level_popup.hpp"
#include "game/play/popups/special_candies_award_popup.hpp"

namespace Palvenor::Game::Testing {
namespace {

// A wrong path throws with the path in the message, so the failing test names it. The object found
// must carry an AnimatedButton itself, since the component is dereferenced directly.
Core::AnimatedButton& ButtonOf(const Core::Popup& popup, const char* path) {
  auto* object = popup.GetGameObject().FindChild(path);
  if (!object) throw std::logic_error(std::string("no button at ") + path);
  return *object->GetComponent<Core::AnimatedButton>();
}

// The sprite name tells a switch's state, as on and off are different pictures. The Image must sit
// on the button's own object.
std::string Shows(const Engine::Ref<Core::AnimatedButton>& button) {
  return button->GetComponent<Engine::Image>()->SpriteName();
}

class LevelPopupsTest : public ::testing::Test {
 protected:
  PlayScreenWorld play;
};

TEST_F(LevelPopupsTest, TheGoalsPopupShowsAWidgetForEachGoalAndTheScoreBesideOrAlone) {
  using namespace Common;
  struct Case {
    const char* name;
    bool withCandies;
    bool withScore;
    std::size_t widgets;
    bool scoreBeside, scoreAlone;
  };
  // Each candy goal gets a widget and the score goal gets none, so two colours give two widgets
  // with or without a score. The score stands beside the candies when there are some and takes the
  // single item when it is alone.
  const Case cases[] = {
      {"score only", false, true, 0, false, true},
      {"score and candies", true, true, 2, true, false},
      {"candies only", true, false, 2, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Level level;
    if (c.withScore) {
      auto score = std::make_unique<ReachScoreGoal>();
      score->score = 4500;
      level.goals.push_back(std::move(score));
    }
    for (auto colour : {CandyColor::Red, CandyColor::Green}) {
      // Without candies the loop ends on its first pass, leaving the score as the level's one
      // goal.
      if (!c.withCandies) break;
      auto candies = std::make_unique<CollectCandyGoal>();
      candies->candyType = colour;
      candies->amount = 9;
      level.goals.push_back(std::move(candies));
    }
    auto goals = play.Open<LevelGoalsPopup>(LevelGoalsPopup::kTemplate);
    goals->SetGoals(level);
    auto widgets = goals->goalGroup->GetComponentsInChildren<GoalUiElement>();
    ASSERT_EQ(widgets.size(), c.widgets);
    // Both colours ask for 9, so the order of the widgets does not matter. With the score alone
    // there are no widgets to go through.
    for (auto* widget : widgets) EXPECT_EQ(widget->amountText->GetText(), "9");
    EXPECT_EQ(goals->scoreGoalGroup->ActiveSelf(), c.scoreBeside);
    EXPECT_EQ(goals->scoreGoalOnlyItem->ActiveSelf(), c.scoreAlone);
    if (c.scoreBeside) EXPECT_EQ(goals->scoreGoalAmountText->GetText(), "4500");
    if (c.scoreAlone) EXPECT_EQ(goals->scoreGoalOnlyItemText->GetText(), "4500");
    // The wait lets this popup leave before the next case opens another of the same kind.
    goals->Close();
    play.Wait(0.7);
  }
}

TEST_F(LevelPopupsTest, ThePauseSwitchesShowAndFlipTheStoredValues) {
  // The two switches start out opposite, so a picture read from the other switch's key would be
  // wrong at once.
  Engine::Prefs().SetInt("sound_enabled", 1);
  Engine::Prefs().SetInt("music_enabled", 0);
  auto pause = play.Open<InGameSettingsPopup>(InGameSettingsPopup::kTemplate);
  play.Frame();
  EXPECT_EQ(Shows(pause->soundButton), "Ui/SoundOn");
  EXPECT_EQ(Shows(pause->musicButton), "Ui/MusicOff");

  play.Tap(*pause->soundButton);
  play.Tap(*pause->musicButton);
  play.Wait(0.1);
  // The fallback of -1 is neither on nor off, so a missing key cannot pass for a stored 0.
  EXPECT_EQ(Engine::Prefs().GetInt("sound_enabled", -1), 0);
  EXPECT_EQ(Engine::Prefs().GetInt("music_enabled", -1), 1);
  EXPECT_EQ(Shows(pause->soundButton), "Ui/SoundOff");
  EXPECT_EQ(Shows(pause->musicButton), "Ui/MusicOn");
}

TEST_F(LevelPopupsTest, ThePauseButtonRidesAbovethePausePopupAndABackdropTapClosesIt) {
  auto pause = play.Open<InGameSettingsPopup>(InGameSettingsPopup::kTemplate);
  play.Frame();
  auto& canvas = play.screen->canvas->GetGameObject();
  // While the popup is open the button hangs directly on the canvas instead of under the HUD. As
  // the last child it is drawn after its siblings.
  EXPECT_EQ(play.pause->Parent(), &canvas);
  EXPECT_EQ(&canvas.Child(canvas.ChildCount() - 1), play.pause) << "drawn above the popup";

  play.TapAt({20, 20});  // a corner of the backdrop
  play.Wait(0.7);
  // The reference turns false once the popup is gone, which is more than its being on the way out.
  EXPECT_FALSE(pause);
  EXPECT_TRUE(play.screen->OpenPopups().empty());
}

TEST_F(LevelPopupsTest, LeavingFromThePausePopupGivesThePauseButtonBackAndAsksOnce) {
  auto pause = play.Open<InGameSettingsPopup>(InGameSettingsPopup::kTemplate);
  play.Frame();
  auto& leave = ButtonOf(*pause, "Window/Exit");
  play.Tap(leave);
  // This call goes past the button, so the popup's own handler has to ignore the repeat. A handler
  // that ran twice would leave a second name in the list below.
  pause->OnExitButtonPressed();  // a second press while it closes
  play.Wait(0.7);
  EXPECT_EQ(play.pause->Parent(), play.hud);
  EXPECT_EQ(play.screen->PopupNames(), std::vector<std::string>{ExitGamePopup::kTemplate});
}

TEST_F(LevelPopupsTest, TheLeavePopupWarnsOfWhatLeavingWouldLose) {
  struct Case {
    const char* name;
    int streakStep;
    std::optional<int> boardRushPoints;  // none: no board
    bool rushActive;
    std::string sentence;
    std::string streakIcon;
    std::string points;
  };
  // Each part ends in a space, so the whole sentences do too, and the ampersand that joins the
  // parts needs a space only after it.
  const std::string lose = "You will lose your progress in ";
  const std::string streak = "<color=#005DFF>Magic Streak</color> ";
  const std::string rush = "<color=#005DFF>Bonus Rush</color> ";
  // With a board its points decide: at 0 points nothing is lost even though the rush is active,
  // and at 5 there is a warning though it is not. Without a board the active flag decides and the
  // points read 0.
  const Case cases[] = {
      {"nothing at stake", 0, 0, true, "", "", ""},
      {"a streak of step 2", 2, std::nullopt, false, lose + streak, "Ui/StreakStep2", ""},
      {"rush points on the board", 0, 5, false, lose + rush, "", "5"},
      {"both", 1, 3, false, lose + streak + "& " + rush, "Ui/StreakStep1", "3"},
      {"an active rush without a board", 0, std::nullopt, true, lose + rush, "", "0"},
  };
  auto& rushModel = play.world.CreateObject("BonusRush").AddComponent<Common::BonusRushManager>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    play.app->runtimeWinStreakStep = c.streakStep;
    rushModel.IsBonusRushActive.SetValue(c.rushActive);
    // An inactive board object plays the part of no board. Its counter goes back to 0 then, so the
    // 3 points of the case before cannot linger.
    play.board->GetGameObject().SetActive(c.boardRushPoints.has_value());
    play.board->bonusRushCounter = c.boardRushPoints.value_or(0);
    auto leave = play.Open<ExitGamePopup>(ExitGamePopup::kTemplate);
    play.Wait(1.5);
    const bool warned = !c.sentence.empty();
    EXPECT_EQ(leave->casualWarningTextObject->ActiveSelf(), !warned);
    EXPECT_EQ(leave->warningLoseEventsProgressPanel->ActiveSelf(), warned);
    if (warned) {
      EXPECT_EQ(leave->warningLoseEventsText->GetText(), c.sentence);
      // After the 1.5 second wait the panel must stand at full scale, not part-way there.
      EXPECT_NEAR(leave->warningLoseEventsProgressPanel->GetTransform().LocalScale().x, 1, 0.01);
      EXPECT_EQ(leave->winStreakIcon->GetGameObject().ActiveSelf(), !c.streakIcon.empty());
      if (!c.streakIcon.empty()) EXPECT_EQ(leave->winStreakIcon->SpriteName(), c.streakIcon);
      EXPECT_EQ(leave->bonusRushIcon->GetGameObject().ActiveSelf(), !c.points.empty());
      if (!c.points.empty()) EXPECT_EQ(leave->earnedBonusRushText->GetText(), c.points);
    }
    leave->OnCloseButtonPressed();
    play.Wait(0.7);
  }
}

TEST_F(LevelPopupsTest, LeavingEndsTheStreakOnceAndCloses) {
  Engine::Prefs().SetInt("win_streak_step_key", 2);
  play.app->runtimeWinStreakStep = 2;
  auto leave = play.Open<ExitGamePopup>(ExitGamePopup::kTemplate);
  play.Frame();
  leave->OnExitButtonPressed();
  // The 1 is a marker written between the presses. If the handler ended the streak again, the
  // stored value would change and the check below would fail.
  Engine::Prefs().SetInt("win_streak_step_key", 1);
  leave->OnExitButtonPressed();
  EXPECT_EQ(Engine::Prefs().GetInt("win_streak_step_key", -1), 1) << "the second press did nothing";
  EXPECT_TRUE(leave->actionStarted);
  play.Wait(0.7);
  EXPECT_TRUE(play.screen->OpenPopups().empty());
}

TEST_F(LevelPopupsTest, TheLeavePopupsOtherButtonsGoBackToPlay) {
  for (const char* path : {"Window/Continue", "Window/Close"}) {
    SCOPED_TRACE(path);
    // Written anew for each button, and still 2 afterwards, because going back to play must not
    // cost the streak.
    Engine::Prefs().SetInt("win_streak_step_key", 2);
    auto leave = play.Open<ExitGamePopup>(ExitGamePopup::kTemplate);
    play.Frame();
    play.Tap(ButtonOf(*leave, path));
    play.Wait(0.7);
    EXPECT_TRUE(play.screen->OpenPopups().empty());
    EXPECT_EQ(Engine::Prefs().GetInt("win_streak_step_key", -1), 2);
  }
}

TEST_F(LevelPopupsTest, TheReshuffleTextCountsItsDotsAndThePopupClosesAfterThreeQuarters) {
  auto regen = play.Open<RegenLevelPopup>(RegenLevelPopup::kTemplate);
  const auto opened = play.world.Time();
  std::vector<std::string> shown;
  while (play.world.Time() - opened < 0.7) {
    play.Frame();
    const auto& text = regen->text->GetText();
    // Only changes are kept, so a text that stays for several frames is listed once. Seven texts
    // within 0.7 seconds make about a tenth of a second for each.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  const std::vector<std::string> expected{"Regenerating level.",   "Regenerating level..",
                                          "Regenerating level...", "Regenerating level.",
                                          "Regenerating level..",  "Regenerating level...",
                                          "Regenerating level."};
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(regen->IsClosing());
  // What remains depends on the frame at which the loop stopped: at 0.70 seconds it is 0.05. Two
  // extra frames absorb the rounding to whole frames.
  play.Wait(0.75 - (play.world.Time() - opened) + 2 * GameWorld::kFrame);
  EXPECT_TRUE(regen->IsClosing());
  play.Wait(0.6);
  EXPECT_FALSE(regen) << "the text stops with the popup";
}

TEST_F(LevelPopupsTest, TheBonusPhaseBannerClosesItselfAfterASecondAndAHalf) {
  auto award = play.Open<SpecialCandiesAwardPopup>(SpecialCandiesAwardPopup::kTemplate);
  // The two checks bracket the closing moment, one 0.05 seconds before kShowSeconds and one 0.05
  // after it.
  play.Wait(SpecialCandiesAwardPopup::kShowSeconds - 0.05);
  EXPECT_FALSE(award->IsClosing());
  play.Wait(0.1);
  EXPECT_TRUE(award->IsClosing());
  play.Wait(0.6);
  EXPECT_TRUE(play.screen->OpenPopups().empty());
}

}  // namespace
}  // namespace Palvenor::Game::Testing
