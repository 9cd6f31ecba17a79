/*
 * Builds the wheel's popup and the popup that shows its prize, and registers both as templates
 * with the world. The wheel is a disc that carries the segments and an animator with one spin
 * state per segment; firing a segment's trigger plays the spin that ends on it. The clip's events
 * then call the SpinWheel component twice, when the disc stops and again after the pause. The
 * popup's trigger list ties this together: its order gives the angles, and its entries give the
 * state names and the paths to the amounts.
 */
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "game/core/texts.hpp"
#include "game/menus/daily_bonus/prize_pictures.hpp"
#include "game/menus/spin_wheel/spin_wheel_popup.hpp"
#include "game/menus/spin_wheel/spin_wheel_texts.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Engine::GameObject;
namespace palette = skin::palette;

constexpr float kWheelSize = 700;
constexpr float kDiscSize = 620;
constexpr float kHubSize = 150;
constexpr glm::vec2 kPointerSize{120, 150};
// Measured from the disc's centre to a segment's centre. A segment's box is about 163 high, so it
// reaches from about 124 to 286: clear of the hub, whose radius is 75, and inside the disc's edge
// at 310.
constexpr float kSegmentRadius = 205;
// Follows from the number of segments: eight of them stand 45 degrees apart.
constexpr float kSegmentAngle = 360.f / SpinWheelPopup::kSegments;
constexpr float kPrizeSize = 104;
constexpr float kAmountSize = 42;
constexpr float kCoinSize = 64;
constexpr float kCostSize = 56;
constexpr glm::vec2 kSpinButtonSize{520, 150};

// A spin: five whole turns clockwise that slow down onto the segment, then a pause on it, so the
// player sees what the wheel pays before the prize is shown.
constexpr int kTurns = 5;
constexpr float kSpinSeconds = 4.6f;
constexpr float kHoldSeconds = 1.2f;
constexpr const char* kIdleState = "Idle";
// Comes 4.6 seconds into the clip; SpinWheel::kFinishedEvent follows at 5.8, when the pause is
// over.
constexpr const char* kStoppedEvent = "SpinStopped";

// The segments' clockwise angle from the top; the wheel turned by that angle counter-clockwise
// brings a segment under the pointer.
float SegmentAngle(int segment) {
  return kSegmentAngle * static_cast<float>(segment);
}

// A segment's amount under its prize; each segment is named after its trigger.
std::string AmountPath(int segment) {
  // The path starts at the disc, which holds the animator. The names that Wheel gives the segments
  // must therefore equal the triggers at the same index, or the track would have no amount to
  // turn.
  return std::string(SpinWheelPopup::kSegmentTriggers[static_cast<std::size_t>(segment)]) +
         "/Amount";
}

// Each amount turns back as the wheel turns, so every count stands upright at every angle and a
// "1" never lies on its side like a slash.
void KeepAmountsUpright(Engine::AnimationClip& spin, float stop) {
  // Runs over all segments, not just the winning one, since they all ride on the same disc. The
  // keys use the wheel's own times and easing, so the two turns cancel at every moment and not
  // only at the end. With eight segments and a stop at -1710, the amount of segment 5 goes from
  // 225 to 1935 while its segment goes from -225 to -1935.
  for (int i = 0; i < SpinWheelPopup::kSegments; ++i) {
    const float upright = SegmentAngle(i);
    spin.Rotate(AmountPath(i), {{0, upright, Engine::Ease::OutQuart},
                                {kSpinSeconds, upright - stop},
                                {kSpinSeconds + kHoldSeconds, upright - stop}});
  }
}

std::shared_ptr<const Engine::AnimatorController> WheelController() {
  // Built once, on the first call, and then shared by every wheel; it is const because a change
  // would reach them all.
  static const auto controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->AddState(kIdleState);
    for (int i = 0; i < SpinWheelPopup::kSegments; ++i) {
      const std::string trigger = SpinWheelPopup::kSegmentTriggers[static_cast<std::size_t>(i)];
      // Negative angles turn clockwise. With eight segments, segment 2 stands 90 degrees clockwise
      // from the top, so its stop is 90 - 1800 = -1710: a little under five turns, and the same
      // position as 90 degrees counter-clockwise, which puts it under the pointer.
      const float stop = SegmentAngle(i) - 360.f * kTurns;
      const std::string state = "Spin" + trigger;
      c->AddTrigger(trigger);
      Engine::AnimationClip spin(state, kSpinSeconds + kHoldSeconds);
      // The angles are absolute and start from the wheel's rest at 0. The last two keys hold the
      // same angle, which keeps the disc still during the pause.
      spin.Rotate("", {{0, 0, Engine::Ease::OutQuart},
                       {kSpinSeconds, stop},
                       {kSpinSeconds + kHoldSeconds, stop}})
          .Event(kSpinSeconds, kStoppedEvent)
          .Event(kSpinSeconds + kHoldSeconds, SpinWheel::kFinishedEvent);
      KeepAmountsUpright(spin, stop);
      c->AddState(state, std::move(spin));
      // Each spin can be entered from idle or from another segment's spin, but a state does not
      // restart itself.
      c->AddAnyStateTransition(state).When(trigger).CanTransitionToSelf(false);
    }
    return std::shared_ptr<const Engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

// Builds one segment and wires its picture and amount into the widget that it returns. The caller
// must pass an index and a name that belong together in the trigger list.
SpinWheelWidget& Segment(GameObject& disc, int segment, const char* name) {
  auto& node = skin::Node(disc, name, {kPrizeSize * 1.6f, kPrizeSize + kAmountSize * 1.4f});
  const float angle = SegmentAngle(segment);
  const float radians = angle * static_cast<float>(M_PI) / 180.f;
  // The angle runs clockwise from the top, so sine gives x and cosine gives y, the reverse of the
  // usual order. At 90 degrees the segment lands at (205, 0), on the right.
  node.GetTransform().SetAnchoredPosition(
      {kSegmentRadius * std::sin(radians), kSegmentRadius * std::cos(radians)});
  // Turns the segment with its place on the disc, so its top points outwards; the amount undoes
  // this turn below.
  node.GetTransform().SetLocalRotation(-angle);
  auto& widget = node.AddComponent<SpinWheelWidget>();
  widget.itemSprites = PrizePictures();
  auto& prize = skin::Picture(node, "Prize", "Daily/Coins1", {kPrizeSize, kPrizeSize});
  prize.GetTransform().SetAnchoredPosition({0, kAmountSize * 0.6f});
  widget.itemImage = prize;
  auto& amount = skin::Label(node, "Amount", "0", kAmountSize, palette::kWhite, palette::kInk);
  amount.GetTransform().SetSizeDelta({kPrizeSize * 1.6f, kAmountSize * 1.3f});
  amount.GetTransform().SetAnchoredPosition({0, -kPrizeSize * 0.5f});
  amount.GetTransform().SetLocalRotation(angle);  // upright on the wheel at rest
  widget.amountText = amount;
  return widget;
}

void Wheel(skin::Dialog& dialog, SpinWheelPopup& popup) {
  auto& holder = skin::Node(dialog.Body(), "WheelHolder", {kWheelSize, kWheelSize});
  skin::Glow(holder, "Glow", {kWheelSize * 1.15f, kWheelSize * 1.15f}, 0.45f);
  skin::Picture(holder, "Rim", "Wheel/Rim", {kWheelSize, kWheelSize});

  // Only what hangs on this node turns. The rim, hub and pointer are children of the holder and
  // stay still while the disc spins beneath the pointer.
  auto& disc = skin::Node(holder, "Wheel", {kDiscSize, kDiscSize});
  skin::Picture(disc, "Disc", "Wheel/Disc", {kDiscSize, kDiscSize});
  auto& wheel = disc.AddComponent<SpinWheel>();
  wheel.popup = popup;
  // Index and name must follow the order of kSegmentTriggers. Swapping two names would send the
  // wheel to one segment while the popup fills in another.
  popup.blueDarkItem = Segment(disc, 0, "BlueDark");
  popup.greenItem = Segment(disc, 1, "Green");
  popup.yellowItem = Segment(disc, 2, "Yellow");
  popup.orangeItem = Segment(disc, 3, "Orange");
  popup.pinkItem = Segment(disc, 4, "Pink");
  popup.redItem = Segment(disc, 5, "Red");
  popup.purpleItem = Segment(disc, 6, "Purple");
  popup.blueLightItem = Segment(disc, 7, "BlueLight");
  auto& animator = disc.AddComponent<Engine::Animator>(WheelController());
  // Both events are raised by the spin clips under these same names; without the bindings the
  // SpinWheel component would not learn that a spin has stopped or ended.
  animator.BindEvent(SpinWheel::kFinishedEvent, wheel, &SpinWheel::OnSpinWheelAnimationFinished);
  animator.BindEvent(kStoppedEvent, wheel, &SpinWheel::OnSpinWheelStopped);
  popup.wheelAnimator = animator;

  auto& hub = skin::Picture(holder, "Hub", "Wheel/Hub", {kHubSize, kHubSize});
  hub.GetGameObject().AddComponent<Engine::Breathe>().amount = 0.03f;
  auto& pointer = skin::Picture(holder, "Pointer", "Wheel/Pointer", kPointerSize);
  // Anchored to the middle of the holder's top edge and set 42 units below it, so it keeps its
  // place on the rim if the holder's size changes.
  pointer.GetTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
  pointer.GetTransform().SetAnchoredPosition({0, -kPointerSize.y * 0.28f});
}

// Builds the price row and the spin button, and leaves the popup references to the coin, the
// price, the button and its label, so that it can change them later.
void SpinControls(skin::Dialog& dialog, SpinWheelPopup& popup) {
  auto& cost = skin::Node(dialog.Body(), "Cost", {600, kCoinSize + 12});
  skin::CentredRow(cost, 14);
  auto& coin = skin::Picture(cost, "Coin", "Ui/Coin", {kCoinSize, kCoinSize});
  popup.coinImage = coin;
  auto& amount = skin::InkLabel(cost, "CostText", "0", kCostSize);
  amount.GetTransform().SetSizeDelta({260, kCostSize * 1.3f});
  popup.costText = amount;

  auto& spin =
      dialog.Button("Spin", Tr(texts::SpinWheelSpin), popup, &SpinWheelPopup::OnSpinButtonPressed,
                    skin::Tone::Green, kSpinButtonSize);
  // The label is looked up among the button's children because dialog.Button returns the button
  // and not its text.
  popup.spinText = spin.GetGameObject().GetComponentInChildren<Engine::Text>();
  popup.spinButton = spin;
  auto& breathe = spin.GetGameObject().AddComponent<Engine::Breathe>();
  breathe.period = 1.8f;
  breathe.amount = 0.03f;
}

// Settings for the coins thrown when a prize is shown: 24 at once and 12 more after 0.15 seconds,
// both within the 0.4 seconds of emission.
Engine::ParticleSettings CoinBurst() {
  Engine::ParticleSettings coins;
  coins.duration = 0.4f;
  // The burst waits to be played by code, rather than going off as soon as the popup appears.
  coins.playOnEnable = false;
  coins.bursts = {{0, 24}, {0.15f, 12}};
  coins.lifetime = {0.9f, 1.4f};
  coins.speed = {380, 760};
  coins.size = {48, 72};
  coins.rotation = {-60, 60};
  coins.shape = Engine::EmitShape::Circle;
  coins.radius = 40;
  // Pulls the coins back down within their lifetime: one thrown straight up at 760 stops rising
  // after about 0.54 seconds and is back at its starting height after about 1.1.
  coins.gravity = {0, -1400};
  coins.sprite = "Ui/Coin";
  return coins;
}

void RegisterPrizePopup(Engine::World& world) {
  // The builder captures nothing, so it depends on no local of this function when the world runs
  // it later.
  world.RegisterTemplate(SpinWheelPrizePopup::kTemplate, [](GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<SpinWheelPrizePopup>();
    popup.sprites = PrizePictures();
    skin::Dialog dialog(root, Tr(texts::SpinWheelPrizeTitle));
    auto& holder = skin::Node(dialog.Body(), "Prize", {300, 300});
    auto& rays = skin::Picture(holder, "Rays", "Ui/Sparkle", {420, 420});
    rays.color = palette::kGold.WithAlpha(0.6f);
    rays.additive = true;
    // At 25 degrees a second the rays need 14.4 seconds for a full turn.
    rays.GetGameObject().AddComponent<Engine::Spin>().degreesPerSecond = 25;
    skin::Glow(holder, "Glow", {380, 380}, 0.55f);
    auto& picture = skin::Picture(holder, "Picture", "Daily/Coins1", {240, 240});
    picture.GetGameObject().AddComponent<Engine::Breathe>().amount = 0.05f;
    popup.image = picture;
    auto& burst = skin::Node(holder, "CoinBurst");
    popup.coinParticles = burst.AddComponent<Engine::UiParticles>(CoinBurst());
    popup.text = dialog.Heading("0");
    dialog.MainButton("Collect", Tr(texts::SpinWheelPrizeCollect), popup,
                      &SpinWheelPrizePopup::OnButtonPressed);
  });
}

}  // namespace

// Must run before either popup is opened, since both are created by their template names.
void RegisterSpinWheelTemplates(Engine::World& world) {
  world.RegisterTemplate(SpinWheelPopup::kTemplate, [](GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<SpinWheelPopup>();
    skin::Dialog dialog(root, Tr(texts::SpinWheelTitle), 880);
    dialog.Paragraph(Tr(texts::SpinWheelPlea));
    Wheel(dialog, popup);
    SpinControls(dialog, popup);
    // The popup keeps the button's whole object, not the button component, so it can switch the
    // object on and off.
    popup.closeButton =
        dialog.CloseButton(popup, &SpinWheelPopup::OnCloseButtonPressed).GetGameObject();
  });
  RegisterPrizePopup(world);
}

}  // namespace Palvenor::Game::Popups
