// The level-play screen's end-of-level decision, its frontier, and where touch goes.

#include "game/play/game_scene.hpp"

#include <gtest/gtest.h>

#include "engine/core/services.hpp"
#include "game/model/goals.hpp"
#include "play_screen.hpp"

namespace Palvenor::Game {
namespace {

using namespace Common;
using Testing::PlayScreen;

// With the delay at 0.35 s this is 0.30 s: late enough to catch a popup that opens early, with a
// margin of 0.05 s for frame rounding.
constexpr double kJustBefore = GameScene::kEndPopupDelaySeconds - 0.05;

std::unique_ptr<Goal> Red(int amount) {
  auto goal = std::make_unique<CollectCandyGoal>();
  goal->candyType = CandyColor::Red;
  goal->amount = amount;
  return goal;
}

// A level of id 3 with a red goal of 5, already playing.
void Playing(PlayScreen& s, int movesLeft, int redCollected, bool withGoal = true) {
  auto& board = s.Board();
  board.level = Level();
  board.level.id = 3;
  board.level.score1 = 10;
  board.level.score2 = 20;
  board.level.score3 = 30;
  if (withGoal) board.level.goals.push_back(Red(5));
  board.gameState.Reset();
  board.gameState.collectedCandies[CandyColor::Red] = redCollected;
  board.currentLimit = movesLeft;
  s.scene->gameStarted = true;
  s.scene->gameFinished = false;
}

// The goals are weighed before the moves: the first case has no moves left and still wins. A level
// ends at once, but its popup follows after the delay.
TEST(GameScene, TheEndCheckWinsLosesOrPlaysOn) {
  struct Case {
    const char* name;
    int movesLeft, collected;
    bool withGoal;
    std::vector<std::string> popups;
  };
  const Case cases[] = {
      {"goals reached with the last move win", 0, 5, true, {GameScene::kWinPopup}},
      {"goals reached with moves left win", 4, 7, true, {GameScene::kWinPopup}},
      {"a level without goals is won at once", 6, 0, false, {GameScene::kWinPopup}},
      {"no moves left without the goals", 0, 2, true, {GameScene::kNoMovesOrTimePopup}},
      {"moves left without the goals play on", 3, 2, true, {}},
  };
  for (const auto& c : cases) {
    PlayScreen s;
    Engine::Prefs().SetInt("next_level", 3);
    Playing(s, c.movesLeft, c.collected, c.withGoal);
    s.scene->CheckEndGame(0).Forget();
    // Read before any frame has run, so the flag must be set when the check is called and not when
    // the popup opens.
    EXPECT_EQ(s.scene->gameFinished, !c.popups.empty()) << c.name;
    s.Run(kJustBefore);
    EXPECT_TRUE(s.Popups().empty()) << c.name << ": nothing opens before 0.35 s";
    // Brings the total to 0.60 s, well past the delay.
    s.Run(0.3);
    EXPECT_EQ(s.Popups(), c.popups) << c.name;
  }
}

TEST(GameScene, AWinRaisesTheFrontierOnlyFromTheFrontierAndStoresTheResult) {
  // Level 3 is played both times. With next_level at 3 the win moves it to 4; at 5 the level is a
  // replay and the value stays.
  for (int stored : {3, 5}) {
    PlayScreen s;
    Engine::Prefs().SetInt("next_level", stored);
    Playing(s, 2, 5);
    s.Board().gameState.score = 25;
    s.scene->CheckEndGame(0).Forget();
    s.Run(0.6);
    EXPECT_EQ(Engine::Prefs().GetInt("next_level"), stored == 3 ? 4 : 5);
    EXPECT_EQ(Engine::Prefs().GetInt("level_stars_3"), 2);
    EXPECT_EQ(Engine::Prefs().GetInt("level_score_3"), 25);
    // The test's popup keeps the values the scene passed to it. A score of 25 against 10, 20 and
    // 30 makes two stars.
    auto* win = s.scene->OpenPopups().back().popup->GetComponent<Testing::RecordingPopup>();
    EXPECT_EQ(win->stars, 2);
    EXPECT_EQ(win->level, 3);
    EXPECT_EQ(win->score, 25);
  }
}

TEST(GameScene, AnEndedLevelIgnoresFurtherChecksUntilItContinues) {
  PlayScreen s;
  Playing(s, 0, 0);
  s.scene->CheckEndGame(0).Forget();
  // The first check has already ended the level, so this one must not queue a second popup.
  s.scene->CheckEndGame(0).Forget();
  s.Run(0.6);
  EXPECT_EQ(s.Popups(), std::vector<std::string>{GameScene::kNoMovesOrTimePopup});
  s.scene->Continue(5);
  EXPECT_FALSE(s.scene->gameFinished);
}

class Button : public Engine::Component, public IBoosterButton {
  LUMI_COMPONENT(Button)
 public:
  // Left changeable so that the test can switch the type while the button stays armed. The route
  // must follow the type at the moment it is asked for.
  BoosterType type = BoosterType::Bomb;
  BoosterType GetBoosterType() const override { return type; }
  void UpdateAmount(int) override {}
};

TEST(GameScene, TouchReachesTheBoardOnlyInPlayAndBoostersTakeTheirOwnPath) {
  using Route = GameScene::InputRoute;
  PlayScreen s;
  auto& button = s.w.world.CreateObject("Booster").AddComponent<Button>();
  GameScene& scene = *s.scene;
  EXPECT_EQ(scene.Route(), Route::None) << "not started";
  Playing(s, 5, 0);
  EXPECT_EQ(scene.Route(), Route::Board);
  scene.EnableBoosterMode(button);
  EXPECT_TRUE(s.Board().BoosterMode());
  EXPECT_EQ(scene.Route(), Route::Booster);
  button.type = BoosterType::Switch;
  EXPECT_EQ(scene.Route(), Route::SwitchBooster);
  scene.DisableBoosterMode();
  EXPECT_EQ(scene.Route(), Route::Board);
  // The route closes as soon as the press is made, before the popup is there, so no touch slips
  // through to the board while it opens.
  scene.OnPauseButtonPressed();
  EXPECT_EQ(scene.Route(), Route::None) << "a popup is opening";
  s.Run(0.3);
  scene.OnPauseButtonPressed();
  s.Run(0.3);
  EXPECT_TRUE(s.Popups().empty()) << "the pause button closes its own popup";
  EXPECT_EQ(scene.Route(), Route::Board);
  scene.gameFinished = true;
  EXPECT_EQ(scene.Route(), Route::None) << "ended";
}

}  // namespace
}  // namespace Palvenor::Game
