/*
 * Builds the daily gift popup: an emblem, a plea, the day cards in two rows and the collect
 * button. Each card hands its prize picture, overlay, tick and amount label to its widget, and
 * DailyBonusWidget::SetInfo later replaces the starting prize sprite and the "x0". The cards enter
 * the popup's list in day order, because that list is matched by index with the configured prizes.
 */
#include <fmt/format.h>

#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"
#include "game/core/texts.hpp"
#include "game/menus/daily_bonus/daily_bonus_popup.hpp"
#include "game/menus/daily_bonus/daily_bonus_texts.hpp"
#include "game/menus/daily_bonus/prize_pictures.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Engine::GameObject;
namespace palette = skin::palette;

constexpr int kDays = 7;
// Both rows come out equally wide: four cards take 4 * 180 + 3 * 16 = 768, and two plain cards
// with the wide one take 2 * 180 + 376 + 2 * 16 = 768.
constexpr int kDaysInFirstRow = 4;
constexpr glm::vec2 kCardSize{180, 236};
constexpr float kCardSpacing = 16;
// The last day's card is as wide as two: the cycle's big prize.
constexpr float kWideCardWidth = 2 * kCardSize.x + kCardSpacing;
constexpr float kPrizeSize = 118;
constexpr float kDayTextSize = 34;
constexpr float kAmountTextSize = 40;
constexpr float kTickSize = 64;
constexpr glm::vec2 kEmblemSize{230, 230};

// A picture that fills its parent and takes no pointer hits. It is sliced so that its border keeps
// its shape on both the plain and the wide card.
Engine::Image& SlicedPicture(GameObject& parent, std::string name, std::string sprite) {
  auto& node = skin::Node(parent, std::move(name));
  node.GetTransform().Stretch();
  auto& image = node.AddComponent<Engine::Image>(std::move(sprite));
  image.type = Engine::Image::Type::Sliced;
  image.raycastTarget = false;
  return image;
}

// Days count from 0 here, while the object's name and the caption show day + 1.
DailyBonusWidget& DayCard(GameObject& row, int day, float width) {
  auto& card = skin::Node(row, fmt::format("Day{}", day + 1), {width, kCardSize.y});
  auto& widget = card.AddComponent<DailyBonusWidget>();
  // The widget picks from this list by the number of the prize kind, so the order of the list
  // matters.
  widget.itemSprites = PrizePictures();
  SlicedPicture(card, "Card", "Daily/Card");
  widget.overlaySprite = SlicedPicture(card, "Reached", "Daily/Reached");

  // The pattern comes from the translations and is not a compile-time constant, hence
  // fmt::runtime; a malformed pattern would throw here.
  auto& caption =
      skin::Label(card, "Caption", fmt::format(fmt::runtime(Tr(texts::DailyBonusDay)), day + 1),
                  kDayTextSize, palette::kWhite, palette::kPurpleLip);
  auto& t = caption.GetTransform();
  // Stretched along the card's top edge, so the width follows the card: 180 - 16 = 164 on a plain
  // one, 376 - 16 = 360 on the wide one.
  t.SetAnchors({0, 1}, {1, 1});
  t.SetPivot({0.5f, 1});
  t.SetSizeDelta({-16, kDayTextSize * 1.4f});
  t.SetAnchoredPosition({0, -8});

  auto& glow = skin::Glow(card, "Glow", {kPrizeSize * 1.4f, kPrizeSize * 1.4f}, 0.35f);
  glow.GetTransform().SetAnchoredPosition({0, -4});
  auto& prize = skin::Picture(card, "Prize", "Daily/Coins1", {kPrizeSize, kPrizeSize});
  prize.GetTransform().SetAnchoredPosition({0, -4});
  auto& bob = prize.GetGameObject().AddComponent<Engine::Bob>();
  bob.height = 3;
  // Shifts the phase by 0.25 from day to day, so neighbouring prizes do not bob in step.
  bob.phase = 0.25f * static_cast<float>(day);
  widget.itemImage = prize;

  auto& amount =
      skin::Label(card, "Amount", "x0", kAmountTextSize, palette::kWhite, palette::kPinkLip);
  auto& a = amount.GetTransform();
  // Stretched along the bottom edge in the same way, 8 above it.
  a.SetAnchors({0, 0}, {1, 0});
  a.SetPivot({0.5f, 0});
  a.SetSizeDelta({-16, kAmountTextSize * 1.3f});
  a.SetAnchoredPosition({0, 8});
  widget.amountText = amount;

  auto& tick = skin::Picture(card, "Tick", "Ui/Tick", {kTickSize, kTickSize});
  // Anchored to the top right corner, so it keeps its place there on the wide card too.
  tick.GetTransform().SetAnchors({1, 1}, {1, 1});
  tick.GetTransform().SetAnchoredPosition({-26, -84});
  widget.tickImage = tick;
  return widget;
}

// The rays, 230 * 1.35 = 310.5 across, and the glow, 230 * 1.2 = 276, reach beyond the 230 of the
// holder that stands in the dialog's body.
void Emblem(skin::Dialog& dialog) {
  auto& holder = skin::Node(dialog.Body(), "Emblem", kEmblemSize);
  auto& rays = skin::Picture(holder, "Rays", "Ui/Sparkle", kEmblemSize * 1.35f);
  rays.color = palette::kGold.WithAlpha(0.55f);
  rays.additive = true;
  rays.GetGameObject().AddComponent<Engine::Spin>().degreesPerSecond = 20;
  skin::Glow(holder, "Glow", kEmblemSize * 1.2f, 0.5f);
  auto& gift = skin::Picture(holder, "Gift", "Daily/Gift", kEmblemSize);
  auto& breathe = gift.GetGameObject().AddComponent<Engine::Breathe>();
  breathe.period = 2.2f;
  breathe.amount = 0.04f;
}

void Days(skin::Dialog& dialog, DailyBonusPopup& popup) {
  GameObject* row = nullptr;
  for (int day = 0; day < kDays; ++day) {
    // Day 0 opens the first row, so the pointer is set before the first card needs it; day 4 opens
    // the second.
    if (day == 0 || day == kDaysInFirstRow) {
      row = &dialog.Row(fmt::format("Week{}", day == 0 ? 1 : 2), kCardSize.y);
      skin::CentredRow(*row, kCardSpacing);
    }
    const float width = day == kDays - 1 ? kWideCardWidth : kCardSize.x;
    popup.items.emplace_back(DayCard(*row, day, width));
  }
}

}  // namespace

void RegisterDailyBonusPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(DailyBonusPopup::kTemplate, [](GameObject& root) {
    skin::PopupMotion(root);
    // Has to exist before Days fills its list and the collect button binds to it.
    auto& popup = root.AddComponent<DailyBonusPopup>();
    skin::Dialog dialog(root, Tr(texts::DailyBonusTitle), 900);
    Emblem(dialog);
    dialog.Paragraph(Tr(texts::DailyBonusPlea));
    Days(dialog, popup);
    dialog.MainButton("Collect", Tr(texts::DailyBonusCollect), popup,
                      &DailyBonusPopup::OnButtonPressed);
  });
}

}  // namespace Palvenor::Game::Popups
