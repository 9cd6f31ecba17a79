// The popups that end a level, on the real level-play screen: buying moves for coins or a video,
// once however often a button is pressed; the lose popup's streak, replay and exit; the win
// popup's stars, the chest paid once per level, the rating offer and the way on after a win; and
// a restart or leaving the level clearing the screen.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "../support/game_world.hpp"
#include "engine/core/services.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/board/board_templates.hpp"
#include "game/core/alert_popup.hpp"
#include "game/core/state_manager.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/meta/daily_bonus/daily_bonus_service.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"
#include "game/model/goals.hpp"
#include "game/play/core_gameplay_template.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/popups/end_popups.hpp"
#include "game/play/popups/lose_popup.hpp"
#include "game/play/popups/no_moves_or_time_popup.hpp"
#include "game/play/popups/win_popup.hpp"
#include "game/skin/templates/framework_templates.hpp"

namespace Palvenor::Game {
namespace {

using namespace Common;
using Popups::LosePopup;
using Popups::NoMovesOrTimePopup;
using Popups::WinPopup;

// An empty popup registered under both the start-level and the rating template. A lookup by type
// can't tell the two apart, so the tests count them by template name in Popups().
class CountedPopup : public Core::Popup {
  LUMI_COMPONENT(CountedPopup)
};

// The numbers are chosen so that each rule has a level inside it and a level outside it. Changing
// one here can move a case in the tests below to the other side of its rule.
nlohmann::json EndConfiguration() {
  auto config = Testing::PlayableConfiguration();
  config["numExtraMoves"] = 5;
  config["numExtraMovesAds"] = 3;
  // With 100 levels, a next_level of 101 means there is nothing left to play, which the last case
  // of the Next test relies on.
  config["levelsCount"] = 100;
  // Level 4 pays plain coins, so the chest test can read the payment straight from num_coins.
  config["levelRewards"] = {{{"level", 4}, {"reward", {{"type", "Coins2"}, {"amount", 150}}}},
                            {{"level", 8}, {"reward", {{"type", "Bomb"}, {"amount", 2}}}}};
  // The list names levels just won, not the next one: the offer is expected with next_level at 10,
  // after level 9, and not at 8, after level 7.
  config["LevelsToShowReviewDialog"] = {4, 9};
  // The Next test uses next levels 3, 14, 26, 55 and 101, and of these just 55 lies between 50 and
  // 60.
  config["rewardedAdsTutorialStartLevel"] = 50;
  config["rewardedAdTutorialEndLevel"] = 60;
  return config;
}

// The level-play screen with the game's end popups, a pre-level and a rating popup that only
// count, and a level of id `id` whose moves have run out.
struct EndScreen {
  // Declared first, so the world exists before the constructor body fills the two pointers below.
  // They point at objects living in this world and own nothing.
  Testing::GameWorld w{EndConfiguration()};
  GameScene* scene = nullptr;
  PuzzleMatchManager* app = nullptr;

  // The templates are registered before the gameplay template is instantiated, and the scene gets
  // one step before the level is written into its board by hand.
  explicit EndScreen(int id = 3) {
    w.world.AddSystem<Engine::Physics2D>(w.world);
    app = &w.StartManager();
    RegisterBoardTemplates(w.world, {});
    RegisterCoreGameplayTemplate(w.world);
    Popups::RegisterEndOfLevelPopupTemplates(w.world);
    RegisterFrameworkTemplates(w.world);
    for (const char* name : {WinPopup::kStartLevelPopup, WinPopup::kRateUsPopup})
      w.world.RegisterTemplate(name, [](Engine::GameObject& root) {
        root.GetTransform().MakeRect();
        root.AddComponent<CountedPopup>();
      });
    scene = w.world.Instantiate(StateManager::kGameplayTemplate).GetComponent<GameScene>();
    w.Step();
    auto& board = *scene->gameBoard;
    board.level = Level();
    // The id ends up in preference keys such as level_stars_3 and GrantedChestOnLevel_4, so tests
    // that read those keys depend on it.
    board.level.id = id;
    board.level.limitType = LimitType::Moves;
    // Thresholds ten apart make the stars equal to score / 10 for scores below 40: 5 gives none,
    // 15 one, 25 two and 35 three.
    board.level.score1 = 10;
    board.level.score2 = 20;
    board.level.score3 = 30;
    board.gameState.Reset();
    board.currentLimit = 0;
    scene->gameStarted = true;
  }
  // The added 0.5 rounds to the nearest whole frame. Without it the cast would cut a quotient of
  // 35.9999 down to 35 and lose a frame.
  void Run(double seconds) { w.Step(static_cast<int>(seconds / Testing::GameWorld::kFrame + 0.5)); }
  std::vector<std::string> Popups() const { return scene->PopupNames(); }
  // Returns the first open popup holding a T on itself or below it, or null. Entries whose popup
  // pointer is still empty are skipped.
  template <class T>
  T* Shown() const {
    for (const auto& entry : scene->OpenPopups())
      if (auto* popup = entry.popup ? entry.popup->GetComponentInChildren<T>() : nullptr)
        return popup;
    return nullptr;
  }
  // Ends the level and opens the popup directly, without going through the scene's end check. The
  // limit is set back to 0 first because an earlier purchase in the same test leaves moves on the
  // board.
  NoMovesOrTimePopup& OutOfMoves() {
    scene->gameBoard->currentLimit = 0;
    scene->EndGame();
    auto opening = scene->OpenPopupAsync<NoMovesOrTimePopup>(NoMovesOrTimePopup::kTemplate);
    Run(0.2);
    // The result is read after 0.2 s of frames, since opening is asynchronous and needs them to
    // finish. The scene is then handed over by hand, before any button is pressed.
    auto popup = opening.Result();
    popup->SetGameScene(*scene);
    Run(0.05);
    return *popup;
  }
  // The score is set before the level ends so that the popup opens with it. The tests write
  // next_level themselves, as it stands once the win has been counted. The popup must be up within
  // 0.3 s, because the result is dereferenced.
  WinPopup& Win(int score) {
    scene->gameBoard->gameState.score = score;
    scene->EndGame();
    scene->OpenWinPopup().Forget();
    Run(0.3);
    return *Shown<WinPopup>();
  }
  static int Coins() { return static_cast<int>(Engine::Prefs().GetInt("num_coins")); }
};

TEST(OutOfMoves, CoinsBuyMovesAtThePriceOfThePurchaseAndTooFewCoinsBuyNothing) {
  // The list is 300, 600: every purchase after the second costs the last entry.
  EndScreen s;
  // Enough for the three purchases below, 300 + 600 + 600 = 1500, so that none of them fails for
  // lack of coins.
  Engine::Prefs().SetInt("num_coins", 2000);
  // Each pass opens a new popup in the same run. The scene's extraMovesUsedIndex carries over from
  // one to the next, which is what moves the price from 300 to 600.
  for (int price : {300, 600, 600}) {
    auto& popup = s.OutOfMoves();
    EXPECT_EQ(popup.costText->GetText(), std::to_string(price));
    const int before = EndScreen::Coins();
    popup.OnPlayButtonPressed();
    popup.OnPlayButtonPressed();  // a second press while it closes buys nothing more
    s.Run(0.6);
    EXPECT_EQ(EndScreen::Coins(), before - price);
    // The board was at 0, so a limit of 5 is numExtraMoves granted once; a second grant would show
    // as 10.
    EXPECT_EQ(s.scene->gameBoard->currentLimit, 5);
    EXPECT_FALSE(s.scene->gameFinished);
    EXPECT_TRUE(s.Popups().empty());
  }
  // Six presses were made, two on each popup, and three purchases are reported.
  EXPECT_EQ(s.w.SentEvents("spend_virtual_currency").size(), 3u);

  // The fourth popup asks 600, so a balance of 599 is one coin short. It is lowered after the
  // popup has opened, so the press has to look at the current balance and not at one remembered
  // from opening.
  auto& poor = s.OutOfMoves();
  Engine::Prefs().SetInt("num_coins", 599);
  poor.OnPlayButtonPressed();
  s.Run(0.6);
  EXPECT_EQ(EndScreen::Coins(), 599) << "too few coins: nothing is spent";
  EXPECT_EQ(s.Popups(), std::vector<std::string>{NoMovesOrTimePopup::kTemplate});
  EXPECT_EQ(s.scene->gameBoard->currentLimit, 0);

  // No frame runs between the call and the check, so the index has to be reset in the part of
  // RestartGame that runs at once.
  s.scene->RestartGame().Forget();
  EXPECT_EQ(s.scene->extraMovesUsedIndex, 0) << "a restart starts the prices again";
}

TEST(OutOfMoves, AVideoGivesMovesOnceARunAndNoCoinPurchaseAfterIt) {
  EndScreen s;
  Engine::Prefs().SetInt("num_coins", 2000);
  auto& popup = s.OutOfMoves();
  // The reward event is raised directly, without playing a video. The first one starts the
  // closing, and the purchase and second reward that follow must both be ignored: the limit ends
  // at 3, not 6 or 8, and the coins stay at 2000.
  popup.OnAdRewardedEvent();
  popup.OnPlayButtonPressed();  // the closing popup takes no purchase
  popup.OnAdRewardedEvent();
  s.Run(0.6);
  EXPECT_TRUE(s.scene->adsExtraMovesUsed);
  EXPECT_EQ(s.scene->gameBoard->currentLimit, 3);
  EXPECT_EQ(EndScreen::Coins(), 2000);
  EXPECT_TRUE(s.Popups().empty());
  auto& again = s.OutOfMoves();
  EXPECT_FALSE(again.extraMovesForAds->ActiveSelf()) << "no second video in the run";
}

// With nothing at stake the first exit press leaves. Otherwise the first press shows the warning
// panel on the same popup and the second one leaves.
TEST(OutOfMoves, LeavingWarnsOnceWhenAStreakOrRushPointsAreAtStake) {
  struct Case {
    const char* name;
    int streak, rush;
    int pressesToLeave;
  };
  for (const Case c : {Case{"nothing at stake", 0, 0, 1}, Case{"a streak", 2, 0, 2},
                       Case{"rush points", 0, 4, 2}}) {
    EndScreen s;
    // The two stakes arrive by different ways: the streak is set on the manager before the popup
    // opens, the rush points are given to the popup itself.
    s.app->runtimeWinStreakStep = c.streak;
    auto& popup = s.OutOfMoves();
    popup.SetTempBonusRushCount(c.rush);
    // For two presses the panel is hidden at i = 0 and shown at i = 1, after the first press. The
    // lose popup must still be absent on both passes.
    for (int i = 0; i < c.pressesToLeave; ++i) {
      // Looked at once the press has had its effect, and the popups their time to open or close.
      EXPECT_EQ(s.Shown<LosePopup>(), nullptr) << c.name;
      ASSERT_EQ(s.Shown<NoMovesOrTimePopup>(), &popup) << c.name << ": it stays for the warning";
      EXPECT_EQ(popup.warningLoseEventsProgressPanel->ActiveSelf(), i > 0) << c.name;
      popup.OnExitButtonPressed();
      s.Run(1);
    }
    EXPECT_NE(s.Shown<LosePopup>(), nullptr) << c.name;
    EXPECT_EQ(s.Shown<NoMovesOrTimePopup>(), nullptr) << c.name;
    // The attempt and the level_end event are counted once even where two presses were needed, so
    // the press that shows the warning must count neither.
    EXPECT_EQ(Engine::Prefs().GetInt("level_attempts"), 1) << c.name;
    EXPECT_EQ(s.w.SentEvents("level_end").size(), 1u) << c.name;
  }
}

TEST(LosePopup, EndsTheStreakFromItsFirstLevelAndReplaysOnce) {
  // The level played is 3 both times; next_level decides. At 4 the stored streak of 2 is left
  // alone, at 5 it is cleared to 0 and the empty-streak picture appears.
  for (int next : {4, 5}) {
    EndScreen s;
    Engine::Prefs().SetInt("next_level", next);
    Engine::Prefs().SetInt("win_streak_step_key", 2);
    s.scene->OpenLosePopup().Forget();
    s.Run(0.3);
    auto& lose = *s.Shown<LosePopup>();
    EXPECT_EQ(Engine::Prefs().GetInt("win_streak_step_key"), next < 5 ? 2 : 0);
    EXPECT_EQ(lose.emptyWinStreak->ActiveSelf(), next >= 5);
    EXPECT_EQ(lose.levelText->GetText(), "Level 3");
    lose.OnRepeatButtonPressed();
    // The first press has already begun the replay, so a second press and the close button must
    // not start it again or undo it.
    lose.OnRepeatButtonPressed();
    lose.CloseButtonPressed();
    EXPECT_FALSE(s.scene->gameStarted) << "the level is showing its goals again";
    s.Run(0.6);
    EXPECT_EQ(s.Shown<LosePopup>(), nullptr);
  }
}

TEST(WinPopup, ShowsTheStarsWonAndGreysTheRest) {
  for (int score : {5, 15, 25, 35}) {
    EndScreen s;
    auto& win = s.Win(score);
    const int stars = score / 10;
    EXPECT_EQ(win.Stars(), stars);
    const Engine::Image* images[] = {win.star1.Get(), win.star2.Get(), win.star3.Get()};
    const Engine::GameObject* effects[] = {win.star1Particles.Get(), win.star2Particles.Get(),
                                           win.star3Particles.Get()};
    // With a score of 15 there is one star: image 0 has its lit sprite and its particles, images 1
    // and 2 have the empty sprite and no particles.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(images[i]->SpriteName() == "Ui/StarEmpty", i >= stars) << score << " star " << i;
      EXPECT_EQ(effects[i]->ActiveSelf(), i < stars) << score << " star " << i;
    }
    EXPECT_EQ(win.scoreText->GetText(), std::to_string(score));
    EXPECT_EQ(Engine::Prefs().GetInt("level_stars_3"), stars);
  }
}

// A chest is due when the level played is the one just below next_level. The grant is recorded
// under a key with the level's number.
TEST(WinPopup, TheChestOfANewlyWonLevelIsPaidOnceByNextOrBack) {
  for (bool next : {true, false}) {
    EndScreen s(4);
    Engine::Prefs().SetInt("next_level", 5);  // level 4 was just won
    s.app->lastSelectedLevel = 4;
    const int coins = EndScreen::Coins();
    auto& win = s.Win(25);
    EXPECT_TRUE(win.chestIcon->GetGameObject().ActiveSelf());
    // The same button is pressed twice before any frame runs, so a payment made on each press
    // would show as 300 coins instead of 150.
    next ? win.NextLevel() : win.BackToMenu();
    next ? win.NextLevel() : win.BackToMenu();
    s.Run(1.5);
    EXPECT_EQ(EndScreen::Coins(), coins + 150) << next;
    EXPECT_EQ(Engine::Prefs().GetInt("GrantedChestOnLevel_4"), 1);
    // The same level won again pays nothing more.
    s.scene->gameFinished = false;
    // Going on to the next level may have changed the selection, so it is put back to 4. The
    // second win then differs from the first in the grant already recorded.
    s.app->lastSelectedLevel = 4;
    auto& again = s.Win(25);
    again.BackToMenu();
    s.Run(1.5);
    EXPECT_EQ(EndScreen::Coins(), coins + 150) << next;
  }
  EndScreen replay(4);
  // Level 4 is played while next_level is 8, so it isn't newly won. No coins are paid, and no
  // grant key may be left behind either.
  Engine::Prefs().SetInt("next_level", 8);  // an old level replayed
  replay.app->lastSelectedLevel = 4;
  const int coins = EndScreen::Coins();
  replay.Win(25).BackToMenu();
  replay.Run(1.5);
  EXPECT_EQ(EndScreen::Coins(), coins);
  EXPECT_FALSE(Engine::Prefs().HasKey("GrantedChestOnLevel_4"));
}

TEST(WinPopup, OffersTheRatingOnceAtAReviewLevelUnlessRated) {
  struct Case {
    const char* name;
    int next;
    bool rated;
    bool offered;
  };
  for (const Case c :
       {Case{"after review level 9", 10, false, true}, Case{"not a review level", 8, false, false},
        Case{"already rated", 10, true, false}}) {
    // The level on the board is the one before next_level, so the first case plays level 9, which
    // is in the review list.
    EndScreen s(c.next - 1);
    Engine::Prefs().SetInt("next_level", c.next);
    if (c.rated) Engine::Prefs().SetInt("App_Already_Rated", 1);
    s.app->lastSelectedLevel = c.next;
    auto& win = s.Win(25);
    win.CheckRateUs().Forget();
    s.Run(0.3);
    const auto open = s.Popups();
    EXPECT_EQ(std::count(open.begin(), open.end(), WinPopup::kRateUsPopup), c.offered) << c.name;
    // The key carries the next level, not the one won: winning level 9 writes Rate_Dialog_10. The
    // bool compares as 1 or 0 with the count above.
    EXPECT_EQ(Engine::Prefs().HasKey(fmt::format("Rate_Dialog_{}", c.next)), c.offered) << c.name;
    if (c.offered) {
      s.Shown<CountedPopup>()->Close();
      s.Run(0.6);
      // The popup is gone by now, so a second offer can't be held back by one still open; the
      // record of the first has to do it.
      win.CheckRateUs().Forget();
      s.Run(0.3);
      EXPECT_EQ(s.Shown<CountedPopup>(), nullptr) << "offered once";
    }
  }
}

TEST(WinPopup, NextGoesToTheMapWhenTheHomeScreenHasNewsElseToTheNextLevel) {
  struct Case {
    const char* name;
    int next;
    // Runs after next_level is stored and before the win, so the popup finds the arranged state
    // when Next is pressed.
    std::function<void(EndScreen&)> arrange;
    bool nextLevelPopup;
  };
  const auto nothing = [](EndScreen&) {};
  const Case cases[] = {
      {"nothing to show", 3, nothing, true},
      {"a daily bonus is due", 3,
       [](EndScreen&) { Engine::Prefs().SetString("date_last_played", "01/01/2020 00:00:00"); },
       false},
      {"season-pass steps wait to be claimed", 14,
       [](EndScreen& s) {
         auto& pass = s.w.world.CreateObject("SeasonPassManager").AddComponent<SeasonPassManager>();
         s.w.Step();
         // Progress is what leaves steps to claim. The next case has the same level and the same
         // manager without it, and there Next goes on to the level popup.
         pass.SetCurrentProgress(3);
       },
       false},
      {"the season pass has nothing to claim", 14,
       [](EndScreen& s) {
         s.w.world.CreateObject("SeasonPassManager").AddComponent<SeasonPassManager>();
         s.w.Step();
       },
       true},
      {"the rewarded-ad tutorial is due", 55, nothing, false},
      {"the bonus rush shows for the first time", 26,
       [](EndScreen& s) {
         s.w.world.CreateObject("BonusRushManager").AddComponent<BonusRushManager>();
         s.w.Step();
       },
       false},
      {"every level is won", 101, nothing, false},
  };
  for (const auto& c : cases) {
    EndScreen s(c.next - 1);
    Engine::Prefs().SetInt("next_level", c.next);
    s.app->lastSelectedLevel = c.next;
    c.arrange(s);
    auto& win = s.Win(25);
    win.NextLevel();
    s.Run(0.8);
    const auto open = s.Popups();
    EXPECT_EQ(std::count(open.begin(), open.end(), WinPopup::kStartLevelPopup), c.nextLevelPopup)
        << c.name;
    if (c.next > 100) {
      // The list is in opening order, so the last entry lies on top.
      EXPECT_EQ(open, (std::vector<std::string>{WinPopup::kTemplate, WinPopup::kAlertPopup}))
          << "the alert shows over the win popup";
      s.Shown<Popups::AlertPopup>()->OnButtonPressed();
      s.Run(0.8);
      EXPECT_TRUE(s.Popups().empty()) << "and both close";
    }
    // The selection already equals next before the press, so this checks that going on doesn't
    // step past it.
    if (c.nextLevelPopup) EXPECT_EQ(s.app->lastSelectedLevel, c.next);
  }
}

// The least that can arm the booster mode: the scene takes any IBoosterButton, and the amount
// shown plays no part here.
class ArmedButton : public Engine::Component, public IBoosterButton {
  LUMI_COMPONENT(ArmedButton)
 public:
  BoosterType GetBoosterType() const override { return BoosterType::Bomb; }
  void UpdateAmount(int) override {}
};

// Three by three random gems: what a restart reads from the level's file.
constexpr const char* kSmallLevelFile = R"({"id": 3, "width": 3, "height": 3, "limit": 20,
  "availableColors": ["Red", "Green", "Blue"], "score1": 10, "score2": 20, "score3": 30,
  "tiles": [
    {"$type": "Palvenor.Game.Common.CandyTile", "type": "RandomCandy"},
    {"$type": "Palvenor.Game.Common.CandyTile", "type": "RandomCandy"},
    {"$type": "Palvenor.Game.Common.CandyTile", "type": "RandomCandy"},
    {"$type": "Palvenor.Game.Common.CandyTile", "type": "RandomCandy"},
    {"$type": "Palvenor.Game.Common.CandyTile", "type": "RandomCandy"},
    {"$type": "Palvenor.Game.Common.CandyTile", "type": "RandomCandy"},
    {"$type": "Palvenor.Game.Common.CandyTile", "type": "RandomCandy"},
    {"$type": "Palvenor.Game.Common.CandyTile", "type": "RandomCandy"},
    {"$type": "Palvenor.Game.Common.CandyTile", "type": "RandomCandy"}],
  "goals": [{"$type": "Palvenor.Game.Common.CollectCandyGoal", "candyType": "Red", "amount": 5}]})";

TEST(GameScene, ARestartOrLeavingTheLevelClearsTheArmedBoosterAndEveryPopup) {
  for (bool leave : {false, true}) {
    EndScreen s;
    // Written before the restart, under the number that is also the selected level, so that the
    // reload finds it.
    s.w.folder.Write("Levels/3.json", kSmallLevelFile);
    s.app->lastSelectedLevel = 3;
    auto& button = s.w.world.CreateObject("Booster").AddComponent<ArmedButton>();
    s.scene->EnableBoosterMode(button);
    s.OutOfMoves();
    // Confirms that opening the popup leaves the booster armed. Otherwise the check after the
    // restart could pass without the restart having done anything.
    ASSERT_TRUE(s.scene->BoosterMode());
    if (leave)
      s.scene->GetGameObject().SetActive(false);
    else
      s.scene->RestartGame().Forget();
    // The mode and the popup must be gone at once, before another frame. The scene's list of names
    // is given 0.6 s to empty.
    EXPECT_FALSE(s.scene->BoosterMode()) << leave;
    EXPECT_EQ(s.Shown<NoMovesOrTimePopup>(), nullptr) << leave;
    s.Run(0.6);
    EXPECT_TRUE(s.Popups().empty()) << leave;
  }
}

}  // namespace
}  // namespace Palvenor::Game
