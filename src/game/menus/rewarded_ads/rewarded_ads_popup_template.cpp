/*
 * Builds the rewarded-ads popup and the side button that opens it. The registered template adds
 * the popup component first, then lays out the dialog from top to bottom, and the helpers store
 * the parts they make in the popup's fields. Those fields are all the popup has to work with
 * later: rewards in day order, the slider and its text, and the play button with the loading
 * label. The side button is wired the same way, with the widget on the column and the round button
 * in its field.
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"
#include "game/core/texts.hpp"
#include "game/menus/rewarded_ads/rewarded_ads_popup.hpp"
#include "game/menus/rewarded_ads/rewarded_ads_texts.hpp"
#include "game/model/reward_popup_item.hpp"
#include "game/play/popups/end_popup_parts.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/player/rewarded_ads_system.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

using Engine::GameObject;
using Popups::RewardPopupItemType;
namespace palette = skin::palette;

constexpr glm::vec2 kEmblemSize{300, 240};
constexpr float kPrizeRowHeight = 270;
// Three tickets of 210 with two gaps of 36 take 702 across, and the height of 230 fits the row of
// 270. A change to the quota or to these sizes has to keep the row within the dialog.
constexpr glm::vec2 kTicketSize{210, 230};
constexpr float kTicketSpacing = 36;
constexpr float kPrizeIconSize = 120;
constexpr glm::vec2 kBarSize{560, 64};
constexpr float kButtonRowHeight = 160;
constexpr float kSpinnerSize = 70;
// The side button, as the home screen's others.
constexpr float kSideButtonSize = 160;
constexpr float kSideCaptionSize = 38;
constexpr float kColumnWidth = 200;

// Coins take the default branch, and so does any type without a case of its own, so a new type
// shows the coin picture until it is listed here.
std::string PrizeSprite(RewardPopupItemType type) {
  switch (type) {
    case RewardPopupItemType::Lollipop:
      return "Ui/PrizeWand";
    case RewardPopupItemType::Bomb:
      return "Ui/PrizeBomb";
    case RewardPopupItemType::ColorBomb:
      return "Ui/PrizeColorBomb";
    case RewardPopupItemType::Cross:
      return "Ui/PrizeCross";
    case RewardPopupItemType::LineBonus:
      return "Game/BlueHorizontalStriped";
    case RewardPopupItemType::BombBonus:
      return "Game/OrangeWrapped";
    case RewardPopupItemType::ColorBombBonus:
      return "Game/ColorBomb";
    default:
      return "Ui/PrizeCoins";
  }
}

// Works on a copy, so cutting the list leaves the configuration as it is. The smaller of the two
// sizes is used: five configured prizes with a quota of 3 give the first three, while two stay two
// and are not padded with empty ones.
std::vector<Common::RewardItem> DayPrizes() {
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  if (!app) return {};
  auto prizes = app->gameConfig.rewardedAds;
  prizes.resize(std::min<std::size_t>(prizes.size(), RewardedAdsSystem::countPerDay));
  return prizes;
}

// A film ticket with the prize of one ad of the day and its number.
GameObject& Ticket(GameObject& row, int index, const Common::RewardItem& prize) {
  auto& ticket = skin::Node(row, fmt::format("Prize{}", index + 1), kTicketSize);
  ticket.AddComponent<Engine::Image>("Ads/Ticket").raycastTarget = false;
  const Popups::RewardPopupItem line(prize);
  auto& icon =
      skin::Picture(ticket, "Icon", PrizeSprite(line.type), {kPrizeIconSize, kPrizeIconSize});
  icon.GetTransform().SetAnchoredPosition({0, 18});
  auto& bob = icon.GetGameObject().AddComponent<Engine::Bob>();
  bob.height = 4;
  // Each ticket starts its bob 0.4 further on (0, 0.4, 0.8), so the icons do not move in step.
  bob.phase = 0.4f * static_cast<float>(index);
  // Coins show the bare amount, such as 50; other prizes show a count, such as x2.
  const bool coins = line.type == RewardPopupItemType::Coins;
  auto& amount = skin::Label(
      ticket, "Amount", coins ? fmt::format("{}", line.amount) : fmt::format("x{}", line.amount),
      44, palette::kWhite, palette::kPurpleLip);
  // The last inset is the ticket height less 70, here 160, so the amount keeps its place at the
  // foot if the ticket height changes.
  amount.GetTransform().Stretch(16, 14, 16, kTicketSize.y - 70);
  auto& number = skin::Node(ticket, "Number", {64, 64});
  // Both anchors are the ticket's top left corner, and the offset moves the number badge inwards
  // from there.
  number.GetTransform().SetAnchors({0, 1}, {0, 1});
  number.GetTransform().SetAnchoredPosition({26, -26});
  skin::Badge(number, "Badge", fmt::format("{}", index + 1));
  return ticket;
}

// Tickets are stored in the order of the prizes, because UpdateRewards hides rows by index: entry
// i has to be the prize of the i-th ad.
void Prizes(skin::Dialog& dialog, RewardedAdsPopup& popup) {
  auto& row = dialog.Row("Prizes", kPrizeRowHeight);
  skin::CentredRow(row, kTicketSpacing);
  const auto prizes = DayPrizes();
  for (std::size_t i = 0; i < prizes.size(); ++i)
    popup.rewards.emplace_back(Ticket(row, static_cast<int>(i), prizes[i]));
}

void Progress(skin::Dialog& dialog, RewardedAdsPopup& popup) {
  auto& heading = dialog.Heading(Tr(texts::ads::AdsLeft));
  heading.GetGameObject().SetName("VideosLeft");
  auto& holder = skin::Node(dialog.Body(), "Progress", {kBarSize.x, kBarSize.y});
  auto bar = skin::ProgressBar(holder, "Bar", kBarSize);
  bar.fill->fillAmount = 1;
  auto& slider = bar.root->AddComponent<Engine::Slider>();
  slider.fill = bar.fill->GetGameObject();
  slider.minValue = 0;
  // The slider counts in ads, from 0 to the quota, so the popup can set today's count on it
  // directly: one ad of three fills a third.
  slider.maxValue = static_cast<float>(RewardedAdsSystem::countPerDay);
  // The bar only displays progress; the player cannot drag it.
  slider.interactable = false;
  popup.progressSlider = slider;
  auto& film = skin::Picture(*bar.root, "Film", "Ads/Film", {96, 96});
  film.GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  film.GetTransform().SetAnchoredPosition({-8, 0});
  // Left empty here; the popup's Start writes the first left/quota text.
  auto& text = skin::Label(*bar.root, "Count", "", 40);
  popup.progressText = text;
}

// The play button and the loading label share one area of fixed height, so the dialog keeps its
// layout when ShowReadiness swaps one for the other.
void PlayArea(skin::Dialog& dialog, RewardedAdsPopup& popup) {
  auto& area = skin::Node(dialog.Body(), "PlayArea", {skin::kMainButtonWidth, kButtonRowHeight});
  auto& play =
      Popups::IconPill(area, "WatchAd", "Ads/Play", Tr(texts::ads::Watch), skin::Tone::Green,
                       {skin::kMainButtonWidth, skin::kMainButtonHeight});
  skin::OnClick(play, popup, &RewardedAdsPopup::ShowAd);
  popup.playAdsButton = play.GetGameObject();

  auto& loading = skin::Node(area, "Loading", {skin::kMainButtonWidth + 120, kButtonRowHeight});
  auto& spinner = skin::Picture(loading, "Spinner", "Ads/Spinner", {kSpinnerSize, kSpinnerSize});
  spinner.GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  // Half the spinner's size, 35, brings its left edge to the left edge of the area. The text
  // beside it starts at 70 + 20 = 90.
  spinner.GetTransform().SetAnchoredPosition({kSpinnerSize / 2, 0});
  spinner.GetGameObject().AddComponent<Engine::Spin>().degreesPerSecond = -240;
  auto& text = skin::InkLabel(loading, "Text", Tr(texts::ads::Loading), skin::kBodyTextSize);
  text.GetTransform().Stretch(kSpinnerSize + 20, 0, 0, 0);
  popup.loadingLabel = loading;
  // Hidden until ShowReadiness, called from the popup's Start, decides which of the two is seen.
  loading.SetActive(false);
}

}  // namespace

void RegisterRewardedAdsTemplates(Engine::World& world) {
  world.RegisterTemplate(RewardedAdsPopup::kTemplate, [](GameObject& root) {
    skin::PopupMotion(root);
    // Added before the dialog's parts because Prizes, Progress and PlayArea write into it and the
    // buttons call its methods.
    auto& popup = root.AddComponent<RewardedAdsPopup>();
    skin::Dialog dialog(root, Tr(texts::ads::Title));
    auto& emblem = dialog.Picture("Ads/Emblem", kEmblemSize);
    emblem.GetGameObject().AddComponent<Engine::Breathe>().amount = 0.04f;
    dialog.Paragraph(Tr(texts::ads::Explain));
    Prizes(dialog, popup);
    Progress(dialog, popup);
    PlayArea(dialog, popup);
    dialog.CloseButton(popup, &RewardedAdsPopup::OnCloseButtonPressed);
  });
}

RewardedAdWidget& AddRewardedAdButton(GameObject& column, Engine::Ref<Core::BaseScene> scene) {
  auto& widget = column.AddComponent<RewardedAdWidget>();
  widget.scene = std::move(scene);
  auto& button = skin::RoundButton(column, "FreeGifts", "Ui/Bubble", kSideButtonSize);
  skin::OnClick(button, widget, &RewardedAdWidget::ShowRewardedAd);
  auto& picture = skin::Picture(button.GetGameObject(), "Icon", "Ads/Emblem",
                                {kSideButtonSize * 0.72f, kSideButtonSize * 0.58f});
  picture.GetTransform().SetAnchoredPosition({0, 4});
  auto& label = skin::Label(button.GetGameObject(), "Caption", Tr(texts::ads::Caption),
                            kSideCaptionSize, palette::kWhite, palette::kPurpleLip);
  auto& t = label.GetTransform();
  // Anchored to the button's bottom edge with the pivot at its own top, so the caption hangs below
  // the button, overlapping it by 8.
  t.SetAnchors({0.5f, 0}, {0.5f, 0});
  t.SetPivot({0.5f, 1});
  // The box is as wide as the column, 200, not the button, 160, which leaves longer translations
  // more room; its height is 38 * 1.4 = 53.2.
  t.SetSizeDelta({kColumnWidth, kSideCaptionSize * 1.4f});
  t.SetAnchoredPosition({0, 8});
  auto& bob = button.GetGameObject().AddComponent<Engine::Bob>();
  bob.height = 4;
  bob.period = 2.6f;
  // The phase follows the number of children in the column, 0.3 for each, so side buttons added
  // one after another do not bob together.
  bob.phase = static_cast<float>(column.ChildCount()) * 0.3f;
  // UpdateButtonState shows and hides this object; until it is set, that call does nothing.
  widget.button = button.GetGameObject();
  return widget;
}

}  // namespace Palvenor::Game
