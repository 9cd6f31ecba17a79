/*
 * Opens the start-level popup in a test world and checks that its title, stars, win streak and
 * bonus buttons match what is stored for the player. Each test writes the stored values first,
 * opens the popup for a chosen level through the fixture, then reads the widgets. The streak test
 * also goes through the info button to the explanation popup and back.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "../play/pre_level_world.hpp"
#include "game/menus/pre_level_popups.hpp"
#include "game/menus/start_level_popup.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Popups::StartLevelPopup;
using Popups::WinStreakPopup;

class StartLevelPopupTest : public ::testing::Test {
 protected:
  // Open finds the popup by its template, so the templates have to be registered first.
  StartLevelPopupTest() { Popups::RegisterPreLevelPopupTemplates(play.w.world); }
  StartLevelPopup& OpenFor(int level) {
    play.app.lastSelectedLevel = level;
    popup = play.Open<StartLevelPopup>(StartLevelPopup::kTemplate);
    return *popup;
  }
  std::vector<bool> LitStars() const {
    std::vector<bool> lit;
    for (const auto& star : popup->stars) lit.push_back(star->ActiveSelf());
    return lit;
  }
  // One flag for each reward mark, in order: index 0 is step 1, so step 2 gives false, true, false
  // and step 0 marks none.
  std::vector<bool> Marks(const WinStreakPopup& explanation) const {
    std::vector<bool> shown;
    for (const auto& mark : explanation.selectedRewardFlags) shown.push_back(mark->ActiveSelf());
    return shown;
  }
  // Closes the popup and waits for it to go; the OpenFor that follows brings up the new one.
  void Reopen() {
    popup->Close();
    play.Wait(0.7);
  }

  // Declared before the popup reference, so the world is destroyed after it.
  PreLevelWorld play;
  Engine::Ref<StartLevelPopup> popup;
};

TEST_F(StartLevelPopupTest, TheTitleAndStarsAreThoseOfTheSelectedLevel) {
  // Stars are stored under the level's own number, so level 6 must stay unlit although level 7 has
  // three.
  Engine::Prefs().SetInt("level_stars_7", 3);
  OpenFor(6);
  EXPECT_EQ(popup->titleText->GetText(), "Level 6");
  EXPECT_EQ(LitStars(), (std::vector<bool>{false, false, false}));
  Reopen();
  OpenFor(7);
  EXPECT_EQ(LitStars(), (std::vector<bool>{true, true, true}));
}

// The streak shows from the player's progress on (next level 5 in this configuration), whatever
// level is chosen, with the pictures and the count of the stored step; the explanation marks
// the step reached.
TEST_F(StartLevelPopupTest, TheWinStreakShowsTheStoredStepOnceTheStreakHasOpened) {
  struct Case {
    int nextLevel, step;
    bool shown;
    std::vector<bool> marks;
  };
  // The first case has step 2 stored but next level 4, one short of the opening, so the streak
  // stays hidden and its marks are not looked at. At next level 5 it shows even with step 0.
  const Case cases[] = {{4, 2, false, {}},
                        {5, 0, true, {false, false, false}},
                        {20, 2, true, {false, true, false}},
                        {20, 3, true, {false, false, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nextLevel << " " << c.step);
    Engine::Prefs().SetInt(Common::PlayerKeys::kNextLevel, c.nextLevel);
    Engine::Prefs().SetInt(Common::PlayerKeys::kWinStreakStep, c.step);
    OpenFor(2);  // an old level: its own number does not matter
    EXPECT_EQ(popup->winStreakRoot->ActiveSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(popup->winStreakProgressText->GetText(), fmt::format("{}/3", c.step));
      EXPECT_EQ(popup->winStreakRewardIcon->SpriteName(), fmt::format("Ui/StreakReward{}", c.step));
      EXPECT_EQ(popup->winStreakProgressScale->SpriteName(),
                fmt::format("Ui/StreakScale{}", c.step));
      play.Tap(play.Child(*popup, "Window/WinStreak/Info"), 0.3);
      auto* explanation = play.Shown<WinStreakPopup>();
      ASSERT_NE(explanation, nullptr);
      EXPECT_EQ(Marks(*explanation), c.marks);
      play.Tap(play.Child(*explanation, "Window/Continue"), 0.7);
      EXPECT_EQ(play.Shown<WinStreakPopup>(), nullptr) << "its button closes it";
    }
    Reopen();
  }
}

TEST_F(StartLevelPopupTest, UpdateBonusesCountShowsEveryStoredCount) {
  // With none owned the button shows its plus icon. The counts then change while the popup is
  // open, and UpdateBonusesCount has to turn the icon off again as well as rewrite the number.
  PreLevelWorld::Own(Common::BonusType::Line, 0);
  OpenFor(12);
  ASSERT_TRUE(popup->bonusSelectionButtons[0]->plusIcon->ActiveSelf());
  for (auto type : {Common::BonusType::Line, Common::BonusType::Bomb, Common::BonusType::ColorBomb})
    PreLevelWorld::Own(type, 5);
  popup->UpdateBonusesCount();
  for (const auto& button : popup->bonusSelectionButtons) {
    EXPECT_EQ(button->countText->GetText(), "5");
    EXPECT_FALSE(button->plusIcon->ActiveSelf());
    EXPECT_EQ(button->parentScene.Get(), play.scene) << "buttons open the shop on our scene";
  }
}

}  // namespace
}  // namespace Palvenor::Game::Testing
