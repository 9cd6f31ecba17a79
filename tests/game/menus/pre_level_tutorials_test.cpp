// The pre-level popup's two tutorials on the real popup: when each comes, what the bonuses one
// hands out and how long it lifts what, and that the win streak's waits for its button.

#include <gtest/gtest.h>

#include <array>

#include "../play/pre_level_world.hpp"
#include "game/menus/pre_level_popups.hpp"
#include "game/menus/start_level_popup.hpp"
#include "game/menus/tutorials/pre_level_tutorials.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::BonusType;
using Popups::BonusesTutorial;
using Popups::StartLevelPopup;
using Popups::WinStreakTutorial;

// In the test configuration the colour bomb booster starts at 16 and the streak at 5.
constexpr int kColorBombBoosterStart = 16;

class PreLevelTutorialsTest : public ::testing::Test {
 protected:
  PreLevelTutorialsTest() {
    Popups::RegisterPreLevelPopupTemplates(play.w.world);
    Engine::Prefs().DeleteKey(BonusesTutorial::BonusesSaveKey);
    Engine::Prefs().DeleteKey(WinStreakTutorial::WinStreakSaveKey);
  }
  StartLevelPopup& Open(int nextLevel) {
    Engine::Prefs().SetInt(Common::PlayerKeys::kNextLevel, nextLevel);
    play.app.lastSelectedLevel = 2;
    popup = play.Open<StartLevelPopup>(StartLevelPopup::kTemplate);
    return *popup;
  }
  void Close() {
    popup->Close();
    play.Wait(0.7);
  }
  BonusesTutorial& Bonuses() { return *popup->GetComponent<BonusesTutorial>(); }
  WinStreakTutorial& Streak() { return *popup->GetComponent<WinStreakTutorial>(); }
  bool Covered() { return Bonuses().panel->ActiveSelf(); }
  static bool Lifted(const Engine::Ref<Engine::GameObject>& object) {
    auto* canvas = object->GetComponent<Engine::Canvas>();
    return canvas && canvas->overrideSorting && canvas->sortingLayer == "UI";
  }

  PreLevelWorld play;
  Engine::Ref<StartLevelPopup> popup;
};

TEST_F(PreLevelTutorialsTest, BonusesGiveAPackOfEachUsedUpBonusAndLiftTheButtonsForTheirTime) {
  struct Case {
    const char* name;
    int nextLevel;
    std::array<int, 3> owned, after;
    // Seconds the bonus row, then the colour bomb, stay lifted.
    double rowSeconds, colorBombSeconds;
  };
  const int open = kBonusesOpenLevel;
  // Packs of 3, 2 and 1 in this configuration.
  const Case cases[] = {
      {"before the bonuses open", open - 1, {0, 0, 0}, {0, 0, 0}, 0, 0},
      {"first popup, none owned", open, {0, 0, 0}, {3, 2, 1}, 5, 0},
      {"a Bomb stock and a debt stay", open, {0, 5, -1}, {3, 5, -1}, 5, 0},
      {"past the colour bomb, a second step",
       kColorBombBoosterStart + 1,
       {0, 0, 0},
       {3, 2, 1},
       5,
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Prefs().DeleteKey(BonusesTutorial::BonusesSaveKey);
    for (int i = 0; i < 3; ++i) PreLevelWorld::Own(static_cast<BonusType>(i), c.owned[i]);
    Open(c.nextLevel);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(PreLevelWorld::Owned(static_cast<BonusType>(i)), c.after[i]) << i;
      if (c.rowSeconds > 0) {
        EXPECT_EQ(popup->bonusSelectionButtons[i]->countText->GetText(),
                  std::to_string(c.after[i]));
        if (c.after[i] > 0) EXPECT_FALSE(popup->bonusSelectionButtons[i]->plusIcon->ActiveSelf());
      }
    }
    // The tutorial began while the popup opened, within Open's wait.
    if (c.rowSeconds > 0) {
      EXPECT_TRUE(Covered());
      EXPECT_TRUE(Lifted(Bonuses()._bonusesPanel));
      EXPECT_TRUE(Bonuses().textLabelStep1->ActiveSelf());
      play.Wait(c.rowSeconds - 0.3);
      EXPECT_TRUE(Lifted(Bonuses()._bonusesPanel));
      play.Wait(0.35);
      EXPECT_FALSE(Lifted(Bonuses()._bonusesPanel));
      EXPECT_EQ(Lifted(Bonuses()._colorBomb), c.colorBombSeconds > 0);
      EXPECT_EQ(Bonuses().textLabelStep2->ActiveSelf(), c.colorBombSeconds > 0);
      play.Wait(c.colorBombSeconds);
    }
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(Lifted(Bonuses()._colorBomb));
    EXPECT_EQ(BonusesTutorial::IsTutorialCompleted(), c.rowSeconds > 0);
    Close();
  }
  // Once done it never comes again, whatever is owned.
  WinStreakTutorial::SetTutorialCompleted();
  PreLevelWorld::Own(BonusType::Line, 0);
  Open(kBonusesOpenLevel);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(PreLevelWorld::Owned(BonusType::Line), 0);
}

TEST_F(PreLevelTutorialsTest, ClosedEarlyTheBonusesTutorialComesAgain) {
  Open(kBonusesOpenLevel);
  play.Wait(1);
  Close();
  EXPECT_FALSE(BonusesTutorial::IsTutorialCompleted());
  Open(kBonusesOpenLevel);
  EXPECT_TRUE(Covered());
}

TEST_F(PreLevelTutorialsTest, TheWinStreakWaitsForItsInfoButtonAndComesAfterTheBonuses) {
  // Both due on one popup: the bonuses run, the streak waits for a later popup.
  Open(kColorBombBoosterStart);
  EXPECT_FALSE(Streak().tutorialArrow->ActiveSelf());
  play.Wait(6);
  EXPECT_FALSE(Covered());
  EXPECT_FALSE(WinStreakTutorial::IsTutorialCompleted());
  Close();

  Open(kColorBombBoosterStart);
  EXPECT_TRUE(Covered());
  EXPECT_TRUE(Streak().tutorialArrow->ActiveSelf());
  EXPECT_TRUE(Lifted(Streak()._winStreakPanel));
  play.Wait(20);
  EXPECT_TRUE(Covered()) << "no time limit";
  play.Tap(*Streak().winStreakInfoButton, 0.3);
  EXPECT_NE(play.Shown<Popups::WinStreakPopup>(), nullptr) << "the button's own action runs";
  EXPECT_FALSE(Covered());
  EXPECT_FALSE(Streak().tutorialArrow->ActiveSelf());
  EXPECT_FALSE(Lifted(Streak()._winStreakPanel));
  EXPECT_EQ(Streak().winStreakInfoButton->GetComponent<Engine::Canvas>(), nullptr);
  EXPECT_TRUE(WinStreakTutorial::IsTutorialCompleted());
}

TEST_F(PreLevelTutorialsTest, WithoutTheBonusesSeenTheWinStreakNeverStarts) {
  Engine::Prefs().SetInt(BonusesTutorial::BonusesSaveKey, 0);
  // Before the bonuses open nothing runs at all; later the bonuses come first.
  Open(kBonusesOpenLevel - 1);
  EXPECT_FALSE(Covered());
  EXPECT_FALSE(Streak().tutorialArrow->ActiveSelf());
}

}  // namespace
}  // namespace Palvenor::Game::Testing
