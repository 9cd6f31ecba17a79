// The out-of-moves popup's look: the coin balance on its pill, the verdict and the offer, a
// purple bubble with the moves on offer, and the two ways to get them: a green pill with the
// price in coins and a blue one for a video. When leaving would cost a win streak or bonus-rush
// points, a tan well with what is at stake pops in over the offer. The round close button
// leaves.

#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "game/core/texts.hpp"
#include "game/play/popups/end_popup_parts.hpp"
#include "game/play/popups/no_moves_or_time_popup.hpp"
#include "game/skin/motion.hpp"

namespace Palvenor::Game::Popups {
namespace {

constexpr float kCoinRowHeight = 90;
// The height also sets the height of the Moves row, so the bubble and its row stay equal.
constexpr glm::vec2 kBubbleSize{260, 260};
constexpr float kMovesTextSize = 96;
constexpr float kMovesWordSize = 38;
constexpr float kOfferHeight = 120;
// The icons take 16 + 150 = 166 from the top and the sentence 14 + 160 = 174 from the bottom,
// which fills these 340 exactly; a change to one of them has to be matched in the others.
constexpr float kWarningHeight = 340;
constexpr float kWarningIconsHeight = 150;
constexpr glm::vec2 kWarningIcon{130, 130};
constexpr glm::vec2 kBuyButton{560, 150};
constexpr glm::vec2 kAdButton{560, 130};

void Coins(skin::Dialog& dialog, NoMovesOrTimePopup& popup) {
  auto& row = skin::Node(dialog.Body(), "Coins", {740, kCoinRowHeight});
  popup.numCoinsText = skin::CoinPill(row, "CoinPill", 320);
}

void Moves(skin::Dialog& dialog, NoMovesOrTimePopup& popup) {
  auto& group = skin::Node(dialog.Body(), "Moves", {740, kBubbleSize.y});
  popup.movesGroup = group;
  // Larger than the bubble, so that its rim shows around it.
  skin::Glow(group, "Glow", {360, 300}, 0.3f);
  auto& bubble = skin::Picture(group, "Bubble", "Ui/Bubble", kBubbleSize);
  auto& number = skin::Label(bubble.GetGameObject(), "Number", "+5", kMovesTextSize);
  // The upright insets of 70 and 36 leave the number 154 of the bubble's 260, and those of 46 and
  // 150 leave the word below 64.
  number.GetTransform().Stretch(20, 70, 20, 36);
  popup.numExtraMovesText = number;
  auto& word =
      skin::Label(bubble.GetGameObject(), "Word", Tr(texts::ExtraMovesLabel), kMovesWordSize);
  word.GetTransform().Stretch(12, 46, 12, 150);
  popup.title2Text = word;
}

// Builds the offer's text and the hidden warning that replaces it on the first try to leave with
// something at stake.
void Offer(skin::Dialog& dialog, NoMovesOrTimePopup& popup) {
  auto& offer = skin::Node(dialog.Body(), "Offer", {740, kOfferHeight});
  skin::InkLabel(offer, "Text", Tr(texts::OutOfMovesOffer), skin::kBodyTextSize);
  popup.buyMovesTextObject = offer;

  auto& well = dialog.Row("Warning", kWarningHeight);
  auto& icons = skin::Node(well, "Icons", {0, kWarningIconsHeight});
  // Anchored to both sides of the well, the row takes its width from the well, which is why it was
  // made with a width of 0.
  icons.GetTransform().SetAnchors({0, 1}, {1, 1});
  icons.GetTransform().SetPivot({0.5f, 1});
  icons.GetTransform().SetAnchoredPosition({0, -16});
  CentredRow(icons, 50);
  // The order matters: step 1 shows the first picture, and steps past 3 keep showing the third.
  popup.winStreakRewardIcons = {"Ui/StreakMedal1", "Ui/StreakMedal2", "Ui/StreakMedal3"};
  popup.winStreakIcon = skin::Picture(icons, "WinStreak", "Ui/StreakMedal1", kWarningIcon);
  auto& rush = skin::Picture(icons, "BonusRush", "Ui/RushPoints", kWarningIcon);
  popup.bonusRushIcon = rush;
  // A child of the rush picture, so that switching the picture off hides the points with it.
  auto& points = skin::Label(rush.GetGameObject(), "Points", "0", 46);
  points.GetTransform().SetAnchors({1, 0}, {1, 0});
  points.GetTransform().SetSizeDelta({120, 60});
  points.GetTransform().SetAnchoredPosition({0, 6});
  popup.earnedBonusRushText = points;
  auto& sentence = skin::InkLabel(well, "Sentence", "", 42);
  sentence.GetTransform().SetAnchors({0, 0}, {1, 0});
  sentence.GetTransform().SetPivot({0.5f, 0});
  // The width is relative to the well: 50 less than the whole, or 25 free on either side.
  sentence.GetTransform().SetSizeDelta({-50, 160});
  sentence.GetTransform().SetAnchoredPosition({0, 14});
  popup.warningLoseEventsText = sentence;
  // Starts at zero scale so that the tween to full size in ShowLoseEventsWarning has something to
  // grow from.
  well.GetTransform().SetLocalScale({0, 0});
  well.SetActive(false);
  popup.warningLoseEventsProgressPanel = well;
}

void Buttons(skin::Dialog& dialog, NoMovesOrTimePopup& popup) {
  // IconPill hands the price label back through this pointer, so it can be stored only after the
  // call.
  Engine::Text* price = nullptr;
  auto& buy =
      IconPill(dialog.Body(), "Buy", "Ui/Coin", "300", skin::Tone::Green, kBuyButton, &price);
  skin::OnClick(buy, popup, &NoMovesOrTimePopup::OnPlayButtonPressed);
  popup.costText = price;
  auto& burst =
      Sparkles(buy.GetGameObject(), "CoinBurst", SparkleBurst(skin::palette::kGold, 80, 26));
  // Together with starting inactive, this lets OnPlayButtonPressed set off the burst just by
  // activating the object.
  burst.GetComponent<Engine::UiParticles>()->Settings().playOnEnable = true;
  burst.SetActive(false);
  popup.coinParticles = burst;
  auto& ad = IconPill(dialog.Body(), "WatchAd", "Ui/Video", Tr(texts::WatchAd), skin::Tone::Blue,
                      kAdButton);
  skin::OnClick(ad, popup, &NoMovesOrTimePopup::OnPlayForAdButtonPressed);
  // The whole button is kept, not just its label, so that ShowAdOffer hides the badge along with
  // it.
  popup.extraMovesForAds = ad.GetGameObject();
  // The moves a video gives, on a badge at the button's end.
  auto& badge = skin::Node(ad.GetGameObject(), "Moves", {110, 80});
  badge.GetTransform().SetAnchors({1, 1}, {1, 1});
  badge.GetTransform().SetAnchoredPosition({-10, -6});
  auto& back = badge.AddComponent<Engine::Image>("Ui/BadgeCount");
  back.preserveAspect = true;
  // The badge lies over the button and must not catch presses meant for it.
  back.raycastTarget = false;
  popup.adMovesText =
      skin::Label(badge, "Count", "+3", 38, skin::palette::kWhite, skin::palette::kPinkLip);
  // Wired to OnExitButtonPressed and not straight to Close, so that leaving passes through the
  // warning and on to the lose popup.
  dialog.CloseButton(popup, &NoMovesOrTimePopup::OnExitButtonPressed)
      .GetGameObject()
      .SetName("Exit");
}

}  // namespace

void RegisterNoMovesOrTimePopupTemplate(Engine::World& world) {
  world.RegisterTemplate(NoMovesOrTimePopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    // Added before the parts are built, because the builders store their references in it and bind
    // the buttons to it.
    auto& popup = root.AddComponent<NoMovesOrTimePopup>();
    skin::Dialog dialog(root, Tr(texts::OutOfMovesTitle));
    popup.title1Text = dialog.Title();
    Coins(dialog, popup);
    Moves(dialog, popup);
    Offer(dialog, popup);
    Buttons(dialog, popup);
  });
}

}  // namespace Palvenor::Game::Popups
