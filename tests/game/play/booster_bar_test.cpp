/*
 * Taps the booster buttons under the board and the shop behind them, and checks which buttons
 * show, what their badges say and what a tap does. BuildLevel makes the bar decide by the selected
 * level which boosters are open and fills in their counts. A tap then arms booster mode if the
 * player has that booster, or opens the shop if not; the shop pays with coins and adds a pack to
 * the stored count. Tests therefore store counts before building when a badge matters, and before
 * tapping when only the tap does.
 */
#include <gtest/gtest.h>

#include "../support/play_screen_world.hpp"
#include "game/model/level.hpp"
#include "game/play/popups/buy_boosters_popup.hpp"
#include "game/player/player_keys.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::BoosterType;
using Popups::BuyBoostersPopup;
using UI::BuyBoosterButton;

class BoosterBarTest : public ::testing::Test {
 protected:
  // Writes the stored count only. Unlike the application's SetBoosterCount, it leaves a badge as
  // it was until the next build.
  static void Own(BoosterType type, int count) {
    Engine::Prefs().SetInt(Common::PlayerKeys::BoosterCount(type), count);
  }
  static int Owned(BoosterType type) { return Common::PuzzleMatchManager::GetBoosterCount(type); }
  // Looks a button up by its booster and not by its slot, so the tests don't depend on the order
  // in the bar. It throws if no slot has the type, as there would be nothing to refer to.
  BuyBoosterButton& Button(BoosterType type) {
    for (auto* button : {play.bar->button1.Get(), play.bar->button2.Get(), play.bar->button3.Get(),
                         play.bar->button4.Get(), play.bar->button5.Get()})
      if (button->boosterType == type) return *button;
    throw std::logic_error("no such button");
  }
  // The control that takes the tap is on the same object as the booster button.
  Core::AnimatedButton& Control(BoosterType type) {
    return *Button(type).GetComponent<Core::AnimatedButton>();
  }
  // The level passed on is an empty default, so the outcome depends on the selected level, which
  // must be set before SetData reads it.
  void BuildLevel(int selectedLevel) {
    play.app->lastSelectedLevel = selectedLevel;
    play.bar->SetData(Common::Level{});
    play.Frame();  // the row closes up round the buttons shown
  }
  // "3", or "+" while the plus shows instead of a count.
  std::string Badge(BoosterType type) {
    // Plus and count are meant to exclude each other. If both groups are on, the result is "both",
    // which equals no badge that a test asks for, so the comparison fails with a telling word.
    auto& button = Button(type);
    if (button.moreGroup->ActiveSelf()) return button.amountGroup->ActiveSelf() ? "both" : "+";
    return button.amountText->GetText();
  }
  // Taps the shop's buy button, which it has with the price on it.
  Core::AnimatedButton& BuyControl(BuyBoostersPopup& shop) {
    return *shop.GetGameObject().FindChild("Window/Buy")->GetComponent<Core::AnimatedButton>();
  }
  // Needs a level in which the button is shown, or one switched on by hand, and coins stored
  // beforehand. The count is set to 0 because a tap with any left would arm the booster instead.
  BuyBoostersPopup& OpenShopWith(BoosterType type) {
    Own(type, 0);
    play.Tap(Control(type));
    play.Wait(0.3);
    auto* shop = play.Shown<BuyBoostersPopup>();
    // Stops the test at once, since callers go on to use the shop by reference.
    if (!shop) throw std::logic_error("the shop did not open");
    return *shop;
  }

  PlayScreenWorld play;
};

TEST_F(BoosterBarTest, EachLevelBuildShowsTheBoostersOpenAtTheSelectedLevel) {
  // Start levels: Lollipop 6, Bomb 11, Cross 21.
  struct Case {
    int level;
    bool lollipop, bomb, cross;
  };
  // The levels sit right at the borders: 5 against 6 for the Lollipop and 20 against 21 for the
  // Cross, so a start level itself already counts as open.
  const Case cases[] = {{5, false, false, false},
                        {6, true, false, false},
                        {20, true, true, false},
                        {21, true, true, true}};
  // Stored before the builds, because it's the build that copies the count to the badge.
  Own(BoosterType::Bomb, 4);
  for (const auto& c : cases) {
    BuildLevel(c.level);
    SCOPED_TRACE(c.level);
    EXPECT_EQ(Button(BoosterType::Lollipop).GetGameObject().ActiveSelf(), c.lollipop);
    EXPECT_EQ(Button(BoosterType::Bomb).GetGameObject().ActiveSelf(), c.bomb);
    EXPECT_EQ(Button(BoosterType::Cross).GetGameObject().ActiveSelf(), c.cross);
    EXPECT_FALSE(Button(BoosterType::Switch).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Button(BoosterType::ColorBomb).GetGameObject().ActiveSelf());
  }
  // Read after the last case, level 21, where both buttons are open: four bombs give a number, and
  // no lollipops give the plus.
  EXPECT_EQ(Badge(BoosterType::Bomb), "4");
  EXPECT_EQ(Badge(BoosterType::Lollipop), "+");

  // The Switch and ColorBomb buttons keep whatever the screen gave them.
  Button(BoosterType::Switch).GetGameObject().SetActive(true);
  // Level 1 is below all three start levels, so the Lollipop goes away again while the Switch that
  // was turned on by hand stays.
  BuildLevel(1);
  EXPECT_TRUE(Button(BoosterType::Switch).GetGameObject().ActiveSelf());
  EXPECT_FALSE(Button(BoosterType::Lollipop).GetGameObject().ActiveSelf());
}

TEST_F(BoosterBarTest, AStoredCountRefreshesEveryButtonButTheSwitch) {
  BuildLevel(30);
  // Marks the Switch with a 9 that matches no stored count; after 2 is stored for all five
  // boosters, the 9 still there shows that its badge was passed over.
  Button(BoosterType::Switch).UpdateAmount(9);
  for (auto type : {BoosterType::Lollipop, BoosterType::Bomb, BoosterType::Switch,
                    BoosterType::ColorBomb, BoosterType::Cross})
    play.app->SetBoosterCount(type, 2);
  EXPECT_EQ(Badge(BoosterType::Lollipop), "2");
  EXPECT_EQ(Badge(BoosterType::Bomb), "2");
  EXPECT_EQ(Badge(BoosterType::ColorBomb), "2");
  EXPECT_EQ(Badge(BoosterType::Cross), "2");
  EXPECT_EQ(Badge(BoosterType::Switch), "9") << "it changes only through a purchase or a use";
  // A count that drops to 0 turns the number back into a plus without a new build.
  play.app->SetBoosterCount(BoosterType::Cross, 0);
  EXPECT_EQ(Badge(BoosterType::Cross), "+");
}

TEST_F(BoosterBarTest, ATapWithBoostersInHandArmsBoosterModeAndSpendsNothing) {
  BuildLevel(30);
  Own(BoosterType::Bomb, 2);
  play.Tap(Control(BoosterType::Bomb));
  play.Wait(0.3);
  // Compared with an optional, so this also fails if nothing is armed at all.
  EXPECT_EQ(play.Armed(), BoosterType::Bomb);
  // Arming alone leaves the stored count as it was.
  EXPECT_EQ(Owned(BoosterType::Bomb), 2);
  EXPECT_TRUE(play.screen->OpenPopups().empty());
}

TEST_F(BoosterBarTest, ATapWithNoneOpensTheShopForThatBooster) {
  BuildLevel(30);
  Engine::Prefs().SetInt("num_coins", 1234);
  auto& shop = OpenShopWith(BoosterType::Cross);
  EXPECT_EQ(play.Armed(), std::nullopt);
  EXPECT_EQ(shop.boosterNameText->GetText(), "Cross");
  EXPECT_EQ(shop.boosterImage->SpriteName(), "Ui/BoosterCross");
  EXPECT_EQ(shop.boosterAmountText->GetText(), "2");
  EXPECT_EQ(shop.boosterCostText->GetText(), "100");
  EXPECT_EQ(shop.numCoinsText->GetText(), "1234");
}

TEST_F(BoosterBarTest, TapsWhileTheMovesLeftBecomeBonusPiecesDoNothing) {
  BuildLevel(30);
  // Set by hand to stand for the phase in which taps are ignored, without playing a level to its
  // end.
  play.board->currentlyAwarding = true;
  // With one Lollipop and no Cross stored, the two taps would otherwise take different paths, one
  // to booster mode and one to the shop.
  Own(BoosterType::Lollipop, 1);
  play.Tap(Control(BoosterType::Lollipop));
  play.Tap(Control(BoosterType::Cross));
  play.Wait(0.3);
  EXPECT_EQ(play.Armed(), std::nullopt);
  EXPECT_TRUE(play.screen->OpenPopups().empty());
}

TEST_F(BoosterBarTest, BuyingWithExactlyThePriceSpendsItOnceEvenOnADoubleTap) {
  // Comes before the build so that the Bomb's badge reads 5, which later shows that buying a
  // Lollipop didn't touch it.
  Own(BoosterType::Bomb, 5);
  BuildLevel(30);
  // Equal to the price, so the purchase has to be allowed at equality and leaves 0.
  Engine::Prefs().SetInt("num_coins", 100);
  auto& shop = OpenShopWith(BoosterType::Lollipop);
  auto& buy = BuyControl(shop);
  play.Tap(buy);
  // One frame is enough for the pack to appear under the button; it's gone by the last checks,
  // when the particles play.
  play.Frame();
  EXPECT_NE(Button(BoosterType::Lollipop).GetGameObject().FindChild("addBonus"), nullptr)
      << "the pack is on its way";
  // The second tap lands as the first one's rest ends, while the popup shrinks away.
  play.Wait(Core::AnimatedButton::kBlockSeconds - 2 * GameWorld::kFrame);
  play.Tap(buy);
  // Calls the handler directly, past the control and its rest, so the popup itself has to turn a
  // repeated press away.
  shop.OnBuyButtonPressed();
  play.Wait(0.2);

  EXPECT_EQ(Common::CoinsSystem::Balance(), 0);
  EXPECT_EQ(Owned(BoosterType::Lollipop), 3);
  EXPECT_EQ(Badge(BoosterType::Lollipop), "3");
  EXPECT_EQ(Badge(BoosterType::Bomb), "5") << "the other buttons are untouched";
  // One event of each kind shows that the two extra presses recorded no further purchase.
  EXPECT_EQ(play.game.SentEvents("spend_virtual_currency").size(), 1u);
  EXPECT_EQ(play.game.SentEvents("earn_virtual_currency").size(), 1u);
  EXPECT_EQ(Button(BoosterType::Lollipop).GetGameObject().FindChild("addBonus"), nullptr);
  EXPECT_TRUE(Button(BoosterType::Lollipop).particles->IsPlaying());
  EXPECT_TRUE(play.screen->OpenPopups().empty());
}

TEST_F(BoosterBarTest, TooFewCoinsClosesTheShopAndChangesNothing) {
  BuildLevel(30);
  // One coin short of the price. The shop closes as it does after a purchase, but coins, count and
  // badge stay put.
  Engine::Prefs().SetInt("num_coins", 99);
  auto& shop = OpenShopWith(BoosterType::Bomb);
  play.Tap(BuyControl(shop));
  play.Wait(0.8);
  EXPECT_TRUE(play.screen->OpenPopups().empty());
  EXPECT_EQ(Common::CoinsSystem::Balance(), 99);
  EXPECT_EQ(Owned(BoosterType::Bomb), 0);
  EXPECT_EQ(Badge(BoosterType::Bomb), "+");
  // Checks the whole list, so a refused purchase may not record an event of any kind.
  EXPECT_TRUE(play.game.analytics->events.empty());
}

TEST_F(BoosterBarTest, TheSwitchAndColorBombButtonsWorkOnceSwitchedOn) {
  BuildLevel(30);
  // Building a level doesn't show these two buttons, so they are switched on by hand before being
  // tapped.
  Button(BoosterType::Switch).GetGameObject().SetActive(true);
  Button(BoosterType::ColorBomb).GetGameObject().SetActive(true);
  play.Wait(0.1);
  Engine::Prefs().SetInt("num_coins", 500);

  auto& shop = OpenShopWith(BoosterType::Switch);
  EXPECT_EQ(shop.boosterNameText->GetText(), "Switch");
  EXPECT_EQ(shop.boosterDescriptionText->GetText(), "Switch two glimbets.");
  EXPECT_EQ(shop.boosterImage->SpriteName(), "Ui/BoosterSwitch");
  play.Tap(BuyControl(shop));
  play.Wait(0.8);
  EXPECT_EQ(Owned(BoosterType::Switch), 3);
  // A purchase does update the Switch's badge, unlike a stored count; the 100 coins it cost leave
  // 400 of 500.
  EXPECT_EQ(Badge(BoosterType::Switch), "3");
  EXPECT_EQ(Common::CoinsSystem::Balance(), 400);

  play.Tap(Control(BoosterType::Switch));
  play.Wait(0.1);
  EXPECT_EQ(play.Armed(), BoosterType::Switch);
  // Ends the mode armed by the Switch, so that the next check sees what the ColorBomb button
  // armed.
  play.screen->DisableBoosterMode();
  // Stored without a new build, yet the tap arms the booster: the count is looked up when the
  // button is pressed.
  Own(BoosterType::ColorBomb, 1);
  play.Tap(Control(BoosterType::ColorBomb));
  play.Wait(0.1);
  EXPECT_EQ(play.Armed(), BoosterType::ColorBomb);
}

}  // namespace
}  // namespace Palvenor::Game::Testing
