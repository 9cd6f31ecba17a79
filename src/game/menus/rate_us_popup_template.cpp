/*
 * Registers the builder of the rate-us popup: a dialog with an arc of stars around a beating
 * heart, a plea and two buttons bound to RateUsPopup. The builder runs anew for each instance.
 */
#include <cmath>
#include "engine/core/world.hpp"

#include "engine/anim/loop_motion.hpp"
#include "game/core/texts.hpp"
#include "game/menus/rate_us_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 128;
constexpr float kStarRise = 22;  // the middle stars stand higher, an arc of praise
constexpr float kHeartSize = 150;

void StarArc(skin::Dialog& dialog) {
  auto& row = skin::Node(dialog.Body(), "Stars", {kStars * kStarSize, kStarSize + kStarRise});
  auto& heart = skin::Picture(row, "Heart", "Home/Heart", {kHeartSize, kHeartSize * 0.83f});
  heart.GetGameObject().AddComponent<Engine::Breathe>().amount = 0.06f;
  heart.GetTransform().SetAnchoredPosition({0, -kStarRise});
  // With five stars the middle index is 2, so the offsets from it are -2, -1, 1 and 2.
  constexpr int kMiddle = kStars / 2;
  for (int i = 0; i < kStars; ++i) {
    if (i == kMiddle) continue;  // the heart takes the middle
    auto& star = skin::Picture(row, "Star", "Ui/Star", {kStarSize, kStarSize});
    const float fromMiddle = static_cast<float>(i - kMiddle);
    // The inner stars sit at 22 * 0.5 = 11 and the outer ones at 22 * -0.5 = -11.
    star.GetTransform().SetAnchoredPosition(
        {fromMiddle * kStarSize, kStarRise * (1.5f - std::abs(fromMiddle))});
    // The tilt grows with the distance and changes sign across the middle, from 16 at the far left
    // to -16 at the far right.
    star.GetTransform().SetLocalRotation(-fromMiddle * 8);
    auto& bob = star.GetGameObject().AddComponent<Engine::Bob>();
    bob.height = 5;
    // Staggered phases make the bobbing run along the row as a wave.
    bob.phase = 0.2f * static_cast<float>(i);
  }
}

}  // namespace

void RegisterRateUsPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(RateUsPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<RateUsPopup>();
    skin::Dialog dialog(root, Tr(texts::RateTitle));
    StarArc(dialog);
    dialog.Paragraph(Tr(texts::RatePlea));
    dialog.MainButton("Rate", Tr(texts::Rate), popup, &RateUsPopup::Rate);
    dialog.CloseButton(popup, &RateUsPopup::OnCloseButtonPressed);
  });
}

}  // namespace Palvenor::Game::Popups
