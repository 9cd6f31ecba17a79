/*
 * Drives the bonus buttons and the shop they open by tapping them in a small host popup, then
 * reads back what is shown, selected, owned and paid. The stored level, counts and coins are set
 * first, as the buttons take their look from them when the popup opens. A tap then ends in one of
 * three ways: nothing on a locked button, a change of selection with bonuses in hand, or the shop
 * with none. Closing the host clears the selections unless they were kept for play.
 */
#include <gtest/gtest.h>

#include "engine/core/services.hpp"
#include "game/play/popups/bonus_selection_button.hpp"
#include "game/play/popups/buy_bonus_popup.hpp"
#include "game/play/popups/shop_parts.hpp"
#include "pre_level_world.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::BonusType;
using Popups::BuyBonusPopup;
using UI::BonusSelectionButton;

// Serves both as the name the template is registered under and as the name that PopupNames reports
// for the open host.
constexpr const char* kHost = "Popups/BonusHost";

// A popup that holds the three bonus buttons, as the pre-level and lose popups do.
class BonusHostPopup : public Core::Popup {
  LUMI_COMPONENT(BonusHostPopup)
 public:
  // Indexed by the value of BonusType; the template fills all the slots, and Start relies on that.
  BonusSelectionButton* buttons[Common::kBonusTypeCount] = {};

 protected:
  // The buttons get the host's scene here and not in the template, which builds them without
  // setting it.
  void Start() override {
    for (auto* button : buttons) button->parentScene = parentScene;
  }
};

class BonusSelectionButtonTest : public ::testing::Test {
 protected:
  // Registers the host's template before any test body runs, so that OpenHost can open it by name.
  BonusSelectionButtonTest() {
    play.w.world.RegisterTemplate(kHost, [](Engine::GameObject& root) {
      root.GetTransform().MakeRect();
      auto& host = root.AddComponent<BonusHostPopup>();
      for (auto type : {BonusType::Line, BonusType::Bomb, BonusType::ColorBomb})
        host.buttons[static_cast<int>(type)] = &UI::BuildBonusSelectionButton(root, type);
    });
  }
  // Replaces the stored host. References to buttons taken from an earlier host don't carry over
  // and must be fetched again.
  BonusHostPopup& OpenHost() {
    host = play.Open<BonusHostPopup>(kHost);
    return *host;
  }
  // Needs a host opened beforehand, since it reads the buttons through it.
  BonusSelectionButton& Button(BonusType type) { return *host->buttons[static_cast<int>(type)]; }
  static bool Shows(const Engine::Ref<Engine::GameObject>& part) { return part->ActiveSelf(); }
  static bool BadgeShows(BonusSelectionButton& button) {
    // The count text sits inside the badge, so it's the parent that is switched on or off.
    return button.countText->GetGameObject().Parent()->ActiveSelf();
  }
  // Leaves the player with none of the bonus, because only then does a tap lead to the shop. The
  // coins have to be stored before the call, as the shop shows the amount it opened with.
  BuyBonusPopup& OpenShopFor(BonusType type) {
    PreLevelWorld::Own(type, 0);
    OpenHost();
    play.Tap(Button(type), 0.3);
    auto* shop = play.Shown<BuyBonusPopup>();
    // Throwing ends the test here, before a null shop can be dereferenced by the caller.
    if (!shop) throw std::logic_error("the shop did not open");
    return *shop;
  }

  PreLevelWorld play;
  Engine::Ref<BonusHostPopup> host;
};

// The first two cases lie one level below the opening and stay locked whether 0 or 4 are owned;
// the third is the first open level, where a count of 0 brings out the plus beside the badge.
TEST_F(BonusSelectionButtonTest, SetUpShowsTheLockTheCountOrThePlus) {
  struct Case {
    int nextLevel;
    int owned;
    bool lock, picture, badge, plus;
  };
  const int open = kBonusesOpenLevel;
  const Case cases[] = {{open - 1, 0, true, false, false, false},
                        {open - 1, 4, true, false, false, false},
                        {open, 0, false, true, true, true},
                        {30, 4, false, true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nextLevel << " " << c.owned);
    Engine::Prefs().SetInt(Common::PlayerKeys::kNextLevel, c.nextLevel);
    PreLevelWorld::Own(BonusType::Bomb, c.owned);
    // The comma operator makes sure the popup is open before the button is looked up in it.
    auto& button = (OpenHost(), Button(BonusType::Bomb));
    EXPECT_EQ(Shows(button.lockIcon), c.lock);
    EXPECT_EQ(Shows(button.spriteObject), c.picture);
    EXPECT_EQ(BadgeShows(button), c.badge);
    EXPECT_EQ(Shows(button.plusIcon), c.plus);
    // The text is written in all four cases, even under a lock where the badge is hidden.
    EXPECT_EQ(button.countText->GetText(), std::to_string(c.owned));
    EXPECT_FALSE(Shows(button.checkbox));
    EXPECT_FALSE(Shows(button.selectedBack));
    // Closes this host before the next case stores new values and opens another one.
    host->Close();
    play.Wait(0.1);
  }
}

// The two taps rule out both outcomes of an open button: with none owned it would open the shop,
// and with two owned it would select.
TEST_F(BonusSelectionButtonTest, LockedButtonsTakeNoTapEvenWithNoneOwned) {
  Engine::Prefs().SetInt(Common::PlayerKeys::kNextLevel, kBonusesOpenLevel - 1);
  PreLevelWorld::Own(BonusType::Line, 0);
  PreLevelWorld::Own(BonusType::Bomb, 2);
  OpenHost();
  play.Tap(Button(BonusType::Line), 0.3);
  play.Tap(Button(BonusType::Bomb), 0.3);
  EXPECT_EQ(play.scene->PopupNames(), std::vector<std::string>{kHost});
  EXPECT_FALSE(play.Selected(BonusType::Bomb));
}

TEST_F(BonusSelectionButtonTest, TapsSelectAndDeselectABonusInHand) {
  PreLevelWorld::Own(BonusType::ColorBomb, 2);
  auto& button = (OpenHost(), Button(BonusType::ColorBomb));
  play.Tap(button, 0.6);
  EXPECT_TRUE(play.Selected(BonusType::ColorBomb));
  EXPECT_TRUE(Shows(button.checkbox));
  EXPECT_TRUE(Shows(button.selectedBack));
  // The badge gives way to the checkmark while the bonus is selected and returns when it's
  // deselected.
  EXPECT_FALSE(BadgeShows(button));
  EXPECT_FALSE(play.Selected(BonusType::Line)) << "only its own flag";

  play.Tap(button, 0.6);
  EXPECT_FALSE(play.Selected(BonusType::ColorBomb));
  EXPECT_FALSE(Shows(button.checkbox));
  EXPECT_TRUE(BadgeShows(button));
  EXPECT_EQ(PreLevelWorld::Owned(BonusType::ColorBomb), 2) << "selecting spends nothing";
}

// Goes through three hosts in a row: one closed without play, one whose selections are kept, and
// one that finds a flag left over from the second.
TEST_F(BonusSelectionButtonTest, ASelectionLastsOnlyAsLongAsItsPopupUnlessPlayKeepsIt) {
  PreLevelWorld::Own(BonusType::Line, 1);
  PreLevelWorld::Own(BonusType::Bomb, 1);
  OpenHost();
  play.Tap(Button(BonusType::Line), 0.6);
  play.Tap(Button(BonusType::Bomb), 0.6);
  host->Close();
  play.Wait(0.1);
  EXPECT_FALSE(play.Selected(BonusType::Line)) << "a closed popup leaves nothing selected";
  EXPECT_FALSE(play.Selected(BonusType::Bomb));

  OpenHost();
  play.Tap(Button(BonusType::Bomb), 0.6);
  // Has two effects that are checked below: the selection survives the closing of the host, and
  // later taps on its buttons are ignored.
  BonusSelectionButton::KeepSelections(host->GetGameObject());
  play.Tap(Button(BonusType::Line), 0.6);
  EXPECT_FALSE(play.Selected(BonusType::Line)) << "a popup that started play takes no more taps";
  host->Close();
  play.Wait(0.1);
  EXPECT_TRUE(play.Selected(BonusType::Bomb)) << "kept for the play it was shown for";

  // Whatever was left over, a button shows itself unselected, and so it is.
  OpenHost();
  // The Bomb flag was still set when the last host closed, so it's the opening of a new button
  // that clears it.
  EXPECT_FALSE(play.Selected(BonusType::Bomb));
  EXPECT_FALSE(Shows(Button(BonusType::Bomb).checkbox));
}

TEST_F(BonusSelectionButtonTest, ATapWithNoneOwnedOpensTheShopForThatBonus) {
  Engine::Prefs().SetInt("num_coins", 1234);
  auto& shop = OpenShopFor(BonusType::Bomb);
  EXPECT_FALSE(play.Selected(BonusType::Bomb));
  // The shop remembers the very button that opened it, which is where the bought pack flies to.
  EXPECT_EQ(shop.buyButton.Get(), &Button(BonusType::Bomb));
  EXPECT_EQ(shop.bonusImage->SpriteName(), "Ui/BonusBomb");
  EXPECT_EQ(shop.bonusNameText->GetText(), "Bomb Bonus");
  EXPECT_EQ(shop.bonusAmountText->GetText(), "2");
  EXPECT_EQ(shop.bonusCostText->GetText(), "500");
  EXPECT_EQ(shop.numCoinsText->GetText(), "1234");
  // Changes the stored coins behind the open shop, to show that its text isn't refreshed from
  // them.
  Engine::Prefs().SetInt("num_coins", 99);
  play.Wait(0.5);
  EXPECT_EQ(shop.numCoinsText->GetText(), "1234") << "the coins of the opening";
}

TEST_F(BonusSelectionButtonTest, BuyingPaysOnceEvenForADoublePressAndFliesThePackHome) {
  Engine::Prefs().SetInt("num_coins", 400);  // exactly the Line bonus's price
  auto& shop = OpenShopFor(BonusType::Line);
  auto& buy = play.Child(shop, "Window/Buy");
  play.Tap(buy, 0);
  play.Tap(buy, 0);
  shop.OnBuyButtonPressed();  // even a press that slips past the button's own rest
  // Only a moment passes, so the checks that follow see the purchase stored and shown while the
  // pack is still flying.
  play.Wait(0.05);
  auto& button = Button(BonusType::Line);
  EXPECT_EQ(Common::CoinsSystem::Balance(), 0);
  EXPECT_EQ(PreLevelWorld::Owned(BonusType::Line), 3);
  EXPECT_EQ(button.countText->GetText(), "3");
  EXPECT_FALSE(Shows(button.plusIcon));
  EXPECT_FALSE(play.Selected(BonusType::Line)) << "a purchase selects nothing";
  EXPECT_EQ(play.w.SentEvents("spend_virtual_currency").size(), 1u);
  EXPECT_EQ(play.w.SentEvents("earn_virtual_currency").size(), 1u);
  // The flying pack is a child of the button. It's gone after the next wait, when the particles
  // play instead.
  EXPECT_NE(button.GetGameObject().FindChild(Popups::kBoughtPackName), nullptr);
  play.Wait(0.7);
  EXPECT_EQ(button.GetGameObject().FindChild(Popups::kBoughtPackName), nullptr);
  EXPECT_TRUE(button.particles->IsPlaying());
  EXPECT_EQ(play.scene->PopupNames(), std::vector<std::string>{kHost});

  // Reopened, the shop sells one more pack on top of the stored count.
  Engine::Prefs().SetInt("num_coins", 1000);
  // The button still displays 3 at this point, yet the tap opens the shop: the stored count
  // decides and not the text. The purchase then gives 0 + 3 = 3 and leaves 1000 - 400 = 600 coins.
  PreLevelWorld::Own(BonusType::Line, 0);
  play.Tap(button, 0.3);
  play.Tap(play.Child(*play.Shown<BuyBonusPopup>(), "Window/Buy"), 0.7);
  EXPECT_EQ(PreLevelWorld::Owned(BonusType::Line), 3);
  EXPECT_EQ(Common::CoinsSystem::Balance(), 600);
}

TEST_F(BonusSelectionButtonTest, TooFewCoinsOrTheCloseButtonBuyNothing) {
  // Too little for this bonus, so the shop closes without a payment, a changed count or a spending
  // event.
  Engine::Prefs().SetInt("num_coins", 699);
  auto& shop = OpenShopFor(BonusType::ColorBomb);
  play.Tap(play.Child(shop, "Window/Buy"), 0.7);
  EXPECT_EQ(Common::CoinsSystem::Balance(), 699);
  EXPECT_EQ(PreLevelWorld::Owned(BonusType::ColorBomb), 0);
  EXPECT_TRUE(play.w.SentEvents("spend_virtual_currency").empty());
  EXPECT_EQ(play.scene->PopupNames(), std::vector<std::string>{kHost}) << "it closed all the same";

  // Plenty of coins this time, so only the closing of the popup can stop the purchase.
  Engine::Prefs().SetInt("num_coins", 5000);
  play.Tap(Button(BonusType::ColorBomb), 0.3);
  auto& again = *play.Shown<BuyBonusPopup>();
  // No time passes between the two taps, so the second one lands while the popup is on its way
  // out.
  play.Tap(play.Child(again, "Window/Close"), 0);
  play.Tap(play.Child(again, "Window/Buy"), 0.7);
  EXPECT_EQ(Common::CoinsSystem::Balance(), 5000) << "a closing popup takes no more presses";
}

}  // namespace
}  // namespace Palvenor::Game::Testing
