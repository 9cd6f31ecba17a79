/*
 * Builds the node trees of the three rush popups and fits the same scale onto an existing
 * home-screen panel. ScalePanel makes the full panel for the popups, while AddHomeScalePanel
 * reuses the nodes already there and adds the missing ones; both share the pop animation, the
 * sparkles and the amount badges. Building only wires references into the components, and values
 * are filled in later by SetupPanel, SetupStage and the popups' own code. Several nodes are left
 * inactive on purpose because that later code switches them on, so these starting states belong to
 * the contract between the two sides.
 */
#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/core/texts.hpp"
#include "game/menus/bonus_rush/bonus_rush_popups.hpp"
#include "game/menus/bonus_rush/bonus_rush_templates.hpp"
#include "game/menus/bonus_rush/bonus_rush_texts.hpp"
#include "game/skin/arrange.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

using Engine::GameObject;
namespace palette = skin::palette;

constexpr glm::vec2 kPanelSize{740, 210};
constexpr glm::vec2 kBarSize{400, 56};
constexpr float kEmblemSize = 150;
constexpr float kPrizeSize = 120;
constexpr float kMarkerSize = 110;
constexpr float kRowHeight = 170;
constexpr float kLadderHeight = 760;
constexpr float kNumberSize = 110;
constexpr float kPopSeconds = 0.35f;
constexpr glm::vec2 kPictureSize{180, 180};
// The three steps share the 780-wide row.
constexpr float kStepWidth = 250;
// Three widths and two gaps fill the row exactly: 3 * 250 + 2 * 15 = 780. Changing one of them
// means changing the others.
constexpr float kStepSpacing = 15;
// Captions are set at 36 and may shrink down to this.
constexpr float kCaptionMinSize = 26;
constexpr float kPanelTitleMinSize = 24;

using skin::Place;

// Built on the first call and shared by every emblem afterwards; it is handed out as const because
// a change would reach all of them.
std::shared_ptr<const Engine::AnimatorController> PopController() {
  static const auto controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->AddState("Idle");
    // The emblem swells to 1.3 at 0.35 * 0.4 = 0.14 seconds and is back to its own size at 0.35.
    c->AddState("Pop", Engine::AnimationClip("RushPop", kPopSeconds)
                           .Scale("", {{0, {1, 1}, Engine::Ease::OutQuad},
                                       {kPopSeconds * 0.4f, {1.3f, 1.3f}, Engine::kSmooth},
                                       {kPopSeconds, {1, 1}}}));
    c->AddTrigger(BonusRushScalePanel::kPopTrigger);
    // The trigger name comes from the panel's own constant, which is also what the landing code
    // fires, so the two cannot drift apart. Starting from any state means a landing does not
    // depend on the emblem being idle.
    c->AddAnyStateTransition("Pop").When(BonusRushScalePanel::kPopTrigger);
    // No condition is attached, so the emblem goes back to rest without another trigger.
    c->AddTransition("Pop", "Idle");
    return std::shared_ptr<const Engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

Engine::ParticleSettings LandingSparkles() {
  Engine::ParticleSettings s;
  s.duration = 0.6f;
  // Nothing plays when the node becomes active; the burst waits for the Play call that follows a
  // landing.
  s.playOnEnable = false;
  s.bursts = {{0, 18}};
  s.lifetime = {0.5f, 0.9f};
  s.speed = {120, 320};
  s.size = {18, 36};
  s.shape = Engine::EmitShape::Circle;
  s.radius = 20;
  s.drag = 1.2f;
  // Each sparkle shrinks to a tenth of its size while its colour goes from white to a fully
  // transparent gold, so none vanishes abruptly.
  s.sizeOverLifetime = Engine::AnimationCurve{{0, 1}, {1, 0.1f}};
  s.colorOverLifetime = {{0, palette::kWhite}, {1, palette::kGold.WithAlpha(0)}};
  s.sprite = "Ui/Sparkle";
  s.additive = true;
  return s;
}

// The two amount badges beside a prize picture: a coin pill and a round pink badge.
template <class Look>
void AmountBadges(GameObject& prize, Look& look, float size) {
  // Badge sizes follow the prize size: 120 gives a pill of 132 by 50.4 and a disc of 60, while the
  // home screen's 80 gives 88 by 33.6 and 40. Both badges are built, and RushPrizes::Show turns on
  // the one that fits the prize, or neither for a step with several prizes.
  auto& coinBack = skin::Node(prize, "CoinAmount", {size * 1.1f, size * 0.42f});
  Place(coinBack, {0.5f, 0}, {0, 4});
  coinBack.AddComponent<Engine::Image>("Rush/AmountPill").raycastTarget = false;
  look.rewardAmountText = skin::Label(coinBack, "Amount", "", size * 0.3f);
  look.rewardAmountBack = coinBack;
  auto& roundBack = skin::Node(prize, "RoundAmount", {size * 0.5f, size * 0.5f});
  Place(roundBack, {1, 0}, {-6, 10});
  roundBack.AddComponent<Engine::Image>("Rush/AmountDisc").raycastTarget = false;
  look.roundRewardAmountText = skin::Label(roundBack, "Amount", "", size * 0.3f);
  look.roundRewardAmountBack = roundBack;
}

// Nothing is returned, so callers find the panel again by the name they pass in. A panel built
// with shown set to false must be activated by its popup.
void ScalePanel(GameObject& parent, const char* name, bool shown) {
  auto& node = skin::Node(parent, name, kPanelSize);
  node.AddComponent<Engine::Image>("Rush/Plate").raycastTarget = false;
  auto& panel = node.AddComponent<BonusRushScalePanel>();
  panel.UseStandardPrizeIcons();

  auto& emblem = skin::Picture(node, "Emblem", "Rush/Emblem", {kEmblemSize, kEmblemSize});
  Place(emblem.GetGameObject(), {0, 0.5f}, {kEmblemSize / 2 + 12, 6});
  // The landing code looks for the animator on the target itself, so it has to sit on this same
  // node as targetIcon.
  emblem.GetGameObject().AddComponent<Engine::Animator>(PopController());
  panel.targetIcon = emblem.GetGameObject();

  auto bar = skin::ProgressBar(node, "Scale", kBarSize);
  Place(*bar.root, {0.5f, 0.5f}, {-10, 22});
  // The slider controls how far the fill reaches, so the image is left whole and does not cut the
  // bar a second time.
  bar.fill->fillAmount = 1;
  auto& slider = bar.root->AddComponent<Engine::Slider>();
  slider.fill = bar.fill->GetGameObject();
  // The scale only displays progress, so players must not be able to drag it.
  slider.interactable = false;
  panel.progressSlider = slider;
  panel.progressText = skin::Label(*bar.root, "Count", "", 36);

  auto& clock = skin::Node(node, "Timer", {kBarSize.x, 56});
  Place(clock, {0.5f, 0.5f}, {-10, -46});
  auto& clockIcon = skin::Picture(clock, "Clock", "Rush/Clock", {56, 56});
  Place(clockIcon.GetGameObject(), {0.5f, 0.5f}, {-90, 0});
  auto& timer = skin::Label(clock, "Time", "", 40, palette::kWhite, palette::kPurpleLip);
  // The insets run left, bottom, right, top. The left one is 400 / 2 - 50 = 150, just past the
  // clock picture, whose right edge is at 200 - 90 + 28 = 138.
  timer.GetTransform().Stretch(kBarSize.x / 2 - 50, 0, 60, 0);
  timer.Style().horizontal = Engine::HorizontalAlign::Left;
  panel.timerText = timer;

  auto& prize = skin::Node(node, "Prize", {kPrizeSize + 20, kPrizeSize + 20});
  Place(prize, {1, 0.5f}, {-kPrizeSize / 2 - 26, 8});
  skin::Glow(prize, "Glow", {kPrizeSize * 1.6f, kPrizeSize * 1.6f}, 0.35f);
  panel.rewardIcon = skin::Picture(prize, "Icon", "Ui/Chest", {kPrizeSize, kPrizeSize});
  AmountBadges(prize, panel, kPrizeSize);

  // The sparkles hang under the emblem, so they burst where the marker lands.
  auto& particles = skin::Node(emblem.GetGameObject(), "Sparkles");
  particles.AddComponent<Engine::UiParticles>(LandingSparkles());
  panel.getBonusesParticles = particles;
  auto& marker = skin::Picture(node, "Marker", "Rush/Marker", {kMarkerSize, kMarkerSize});
  // This spot, 110 below the middle of the panel's bottom edge, is what the first flight records
  // as the marker's rest, so moving it here changes where every flight starts.
  Place(marker.GetGameObject(), {0.5f, 0}, {0, -kMarkerSize});
  panel.earnedAmountText = skin::Label(marker.GetGameObject(), "Earned", "", 40);
  panel.getBonusesIcon = marker.GetGameObject();
  // The marker is seen only in flight: AnimateFlyBonusesToScalePanel activates it and its landing
  // hides it again.
  marker.GetGameObject().SetActive(false);
  node.SetActive(shown);
}

// One step of the introduction: a picture over its caption.
void HowStep(GameObject& row, const char* sprite, const Translations& caption, float turn) {
  auto& step = skin::Node(row, "How", {kStepWidth, kPictureSize.y + 90});
  auto& picture = skin::Picture(step, "Picture", sprite, kPictureSize);
  // Half the picture's height down from the top edge, so the picture's upper side lines up with
  // the step's.
  Place(picture.GetGameObject(), {0.5f, 1}, {0, -kPictureSize.y / 2});
  picture.GetTransform().SetLocalRotation(turn);
  auto& bob = picture.GetGameObject().AddComponent<Engine::Bob>();
  bob.height = 5;
  // The tilt also shifts the bobbing: turns of -6, 0 and 6 give phases of -0.3, 0 and 0.3, so the
  // three pictures do not move in unison.
  bob.phase = turn * 0.05f;
  auto& label = skin::InkLabel(step, "Caption", Tr(caption), 36);
  // The caption begins 6 below the picture, at 186 of the step's 270, which leaves 84 for its
  // text.
  label.GetTransform().Stretch(0, 0, 0, kPictureSize.y + 6);
  // Two lines under the picture in every language.
  label.Style().minSize = kCaptionMinSize;
}

void RegisterIntroduction(Engine::World& world) {
  world.RegisterTemplate(BonusRushPopup::kTemplate, [](GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<BonusRushPopup>();
    skin::Dialog dialog(root, Tr(texts::rush::Title), 900);
    ScalePanel(dialog.Body(), "BonusRushPanel", true);
    // ScalePanel gives no handle back, so the panel is fetched by name; the two strings have to
    // stay the same.
    popup.bonusRushPanel = *dialog.Body().FindChild("BonusRushPanel");
    auto& how = skin::Node(dialog.Body(), "HowItWorks", {780, kPictureSize.y + 90});
    skin::CentredRow(how, kStepSpacing);
    HowStep(how, "Rush/HowStriped", texts::rush::StepStriped, -6);
    HowStep(how, "Rush/HowWin", texts::rush::StepWin, 0);
    HowStep(how, "Rush/HowPrize", texts::rush::StepPrize, 6);
    dialog.Paragraph(Tr(texts::rush::Explain));
    auto& play = dialog.MainButton("Play", Tr(texts::rush::Play), popup,
                                   &BonusRushPopup::OnPlayButtonPressed);
    // The handler passed to MainButton has an empty body, so this one is what makes the play
    // button close the popup.
    skin::OnClick(play, popup, &BonusRushPopup::OnCloseButtonPressed);
    dialog.CloseButton(popup, &BonusRushPopup::OnCloseButtonPressed);
  });
}

// Builds the single row that the ladder clones. It carries the looks of all three states at once,
// and SetupStage hides those that do not apply to a copy, so none of them may be switched off
// here.
void StageRow(GameObject& rows, BonusRushRewardsPopup& popup) {
  auto& row = skin::Node(rows, "StageTemplate", {780, kRowHeight});
  auto& stage = row.AddComponent<BonusRushRewardStage>();
  stage.UseStandardPrizeIcons();
  auto& connector = skin::Picture(row, "Connector", "Rush/Connector", {24, kRowHeight});
  // Centred on the row's bottom edge and one row tall, the line runs from the middle of this
  // number to the middle of the one below. Its horizontal offset of 110 / 2 + 20 = 75 is the same
  // as the number's.
  Place(connector.GetGameObject(), {0, 0.5f}, {kNumberSize / 2 + 20, -kRowHeight / 2});
  stage.connector = connector.GetGameObject();
  auto& number = skin::Node(row, "Number", {kNumberSize, kNumberSize});
  Place(number, {0, 0.5f}, {kNumberSize / 2 + 20, 0});
  stage.activeStageNumber = skin::Picture(number, "Active", "Rush/NumberActive").GetGameObject();
  stage.lockedStageNumber = skin::Picture(number, "Locked", "Rush/NumberLocked").GetGameObject();
  stage.completedStageNumber = skin::Picture(number, "Done", "Rush/NumberDone").GetGameObject();
  // The three pictures were made without a size, so they are stretched over the number node and
  // occupy the same spot.
  for (auto* look :
       {&*stage.activeStageNumber, &*stage.lockedStageNumber, &*stage.completedStageNumber})
    look->GetTransform().Stretch();
  stage.stageNumberText = skin::Label(number, "Text", "", 52);

  auto& plate = skin::Node(row, "Plate", {560, kRowHeight - 24});
  Place(plate, {1, 0.5f}, {-290, 0});
  skin::Inset(plate).raycastTarget = false;
  auto& prize = skin::Node(plate, "Prize", {kPrizeSize, kPrizeSize});
  Place(prize, {0.5f, 0.5f}, {0, 4});
  stage.rewardIcon =
      skin::Picture(prize, "Icon", "Ui/Chest", {kPrizeSize * 0.9f, kPrizeSize * 0.9f});
  AmountBadges(prize, stage, kPrizeSize);
  auto& lock = skin::Picture(plate, "Lock", "Ui/Lock", {80, 80});
  Place(lock.GetGameObject(), {1, 0.5f}, {-60, 0});
  stage.lockIcon = lock.GetGameObject();
  auto& done = skin::Picture(plate, "Done", "Ui/Tick", {96, 96});
  // The tick lies over the prize picture's place, which is why a done row hides that picture.
  Place(done.GetGameObject(), {0.5f, 0.5f}, {0, 0});
  stage.stageCompletedIcon = done.GetGameObject();
  popup.rewardStageTemplate = stage;
  // The template stays hidden as a row of its own; the ladder's Start activates it just long
  // enough to copy it.
  row.SetActive(false);
}

void RegisterLadder(Engine::World& world) {
  world.RegisterTemplate(BonusRushRewardsPopup::kTemplate, [](GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<BonusRushRewardsPopup>();
    skin::Dialog dialog(root, Tr(texts::rush::Rewards), 900);
    ScalePanel(dialog.Body(), "BonusRushPanel", true);
    popup.bonusRushPanel = *dialog.Body().FindChild("BonusRushPanel");

    auto& viewport = skin::Node(dialog.Body(), "Ladder", {800, kLadderHeight});
    // The rows go into the scrolled content, and the popup keeps that node because Start searches
    // upwards from it for the scroll view.
    auto& content = skin::VerticalScrollList(viewport).content;
    StageRow(content, popup);
    popup.content = content;

    auto& info = skin::RoundButton(dialog.Window(), "Info", "Ui/Info", 100);
    Place(info.GetGameObject(), {0, 1}, {20, -20});
    // The button is pinned to the window's corner by Place, and the window's layout would
    // otherwise arrange it along with the rest.
    info.GetGameObject().AddComponent<Engine::LayoutElement>().ignoreLayout = true;
    skin::OnClick(info, popup, &BonusRushRewardsPopup::InfoButtonPressed);
    dialog.CloseButton(popup, &BonusRushRewardsPopup::OnCloseButtonPressed);
  });
}

// This popup has no dialog frame and no buttons: a title and the scale stand directly on the
// stretched root, and the popup closes itself.
void RegisterProgress(Engine::World& world) {
  world.RegisterTemplate(BonusRushProgressPopup::kTemplate, [](GameObject& root) {
    root.GetTransform().MakeRect();
    root.GetTransform().Stretch();
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<BonusRushProgressPopup>();
    auto& title = skin::Label(root, "Title", Tr(texts::rush::Title), skin::kTitleTextSize,
                              palette::kWhite, palette::kPurpleLip);
    title.GetTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    title.GetTransform().SetSizeDelta({800, 110});
    title.GetTransform().SetAnchoredPosition({0, 190});
    // Starts hidden because ShowEarningAnimations shows it only when there are points to animate.
    ScalePanel(root, "BonusRushPanel", false);
    popup.bonusRushPanel = *root.FindChild("BonusRushPanel");
  });
}

}  // namespace

// Each template must be registered before a popup is opened by its kTemplate name.
void RegisterBonusRushTemplates(Engine::World& world) {
  RegisterIntroduction(world);
  RegisterLadder(world);
  RegisterProgress(world);
}

// Expects a panel that is already laid out and looks its parts up by name. A missing Bar, Title or
// Icon leaves the matching references empty, which the scale panel's own checks tolerate by
// skipping that part. The caller gets the component back so it can set it up and run its
// animations.
BonusRushScalePanel& AddHomeScalePanel(GameObject& panel) {
  auto& scale = panel.AddComponent<BonusRushScalePanel>();
  scale.UseStandardPrizeIcons();
  // The bar moves left to make room for the step's prize at the right end.
  if (auto* bar = panel.FindChild("Bar")) {
    bar->GetTransform().SetAnchoredPosition({-230, -14});
    if (auto* fill = bar->FindChild("Fill")) {
      fill->GetComponent<Engine::Image>()->fillAmount = 1;
      auto& slider = bar->AddComponent<Engine::Slider>();
      slider.fill = *fill;
      slider.interactable = false;
      scale.progressSlider = slider;
    }
    if (auto* count = bar->FindChild("Count"))
      scale.progressText = *count->GetComponent<Engine::Text>();
  }
  if (auto* title = panel.FindChild("Title")) {
    title->GetTransform().Stretch(100, 46, 270, 6);
    // One line beside the timer: a long name shrinks rather than running into the bar below.
    if (auto* text = title->GetComponent<Engine::Text>()) {
      text->Style().wrap = false;
      text->Style().minSize = kPanelTitleMinSize;
    }
    // The timer is made only beside a title; without one timerText stays empty and Update returns
    // early. Its left inset of 350 and right inset of 90 keep it between the title and the prize.
    auto& timer = skin::Label(panel, "Time", "", 32, palette::kWhite, palette::kPurpleLip);
    timer.GetTransform().Stretch(350, 46, 90, 6);
    scale.timerText = timer;
  }
  auto& prize = skin::Node(panel, "Prize", {80, 80});
  Place(prize, {1, 0.5f}, {-48, 4});
  scale.rewardIcon = skin::Picture(prize, "Icon", "Ui/Chest", {76, 76});
  // The size matches the prize node's 80, so the badges shrink with the smaller picture.
  AmountBadges(prize, scale, 80);
  if (auto* icon = panel.FindChild("Icon")) {
    // The panel's existing icon takes the emblem's role here: it is the flight's target, carries
    // the pop and holds the sparkles.
    icon->AddComponent<Engine::Animator>(PopController());
    scale.targetIcon = *icon;
    auto& particles = skin::Node(*icon, "Sparkles");
    particles.AddComponent<Engine::UiParticles>(LandingSparkles());
    scale.getBonusesParticles = particles;
  }
  auto& marker = skin::Picture(panel, "Marker", "Rush/Marker", {kMarkerSize, kMarkerSize});
  // The start lies 330 below the bottom edge, three times as far as in the popups, and the flight
  // takes the same time, so the marker moves faster here.
  Place(marker.GetGameObject(), {0.5f, 0}, {0, -kMarkerSize * 3});
  scale.earnedAmountText = skin::Label(marker.GetGameObject(), "Earned", "", 40);
  scale.getBonusesIcon = marker.GetGameObject();
  marker.GetGameObject().SetActive(false);
  return scale;
}

}  // namespace Palvenor::Game
