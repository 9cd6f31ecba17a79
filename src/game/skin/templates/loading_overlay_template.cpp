// The loading overlay's look: two halves of the dusk garden slide in from above and below and
// meet behind a gold seam, and a cluster of the garden's crystals grows in the middle and breathes
// while the screen is covered; uncovering plays it backwards. Nothing is drawn when it is clear.

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/state_loader.hpp"
#include "game/skin/skin.hpp"
#include "game/skin/templates/framework_templates.hpp"

namespace Palvenor::Game {

using Engine::AnimationClip;
using Engine::AnimatorController;
using Engine::Ease;
using Engine::GameObject;

namespace {

// Above popups and every screen canvas.
constexpr int kOverlaySortingOrder = 1000;
// Far enough that a half starts off even the tallest phone screen.
constexpr float kOffscreen = 1400;
constexpr float kSeamHeight = 8;
constexpr glm::vec2 kEmblemSize{640, 640};
constexpr glm::vec2 kCrystalSize{128, 324};
constexpr glm::vec2 kHaloSize{680, 680};
constexpr float kHaloAlpha = 0.5f;

// The covering: the halves meet at kCoverSeconds, when the screen is covered; the crystals
// follow them in and settle.
constexpr float kCoverSeconds = 0.5f;
constexpr float kEmblemInFrom = 0.32f;
constexpr float kEmblemOvershootAt = 0.55f;
constexpr float kLoadingSeconds = 0.68f;
constexpr float kEmblemOvershoot = 1.08f;
// The crystals breathe while covered.
constexpr float kBreathSeconds = 2.4f;
constexpr float kBreathScale = 1.04f;
// The uncovering: the crystals pop away, then the halves part.
constexpr float kEmblemOutAt = 0.08f;
constexpr float kEmblemGoneAt = 0.28f;
constexpr float kPartFrom = 0.15f;
constexpr float kClearingSeconds = 0.6f;
// The states that only answer an overlay already covered or already clear.
constexpr float kAnswerSeconds = 0.05f;

constexpr const char* kCurtain = "Curtain";
constexpr const char* kTop = "Curtain/Top";
constexpr const char* kBottom = "Curtain/Bottom";
constexpr const char* kEmblem = "Emblem";

AnimationClip& Covered(AnimationClip& clip) {
  return clip.SetActive(kCurtain, {{0, 1}})
      .SetActive(kEmblem, {{0, 1}})
      .Curve(kTop, Engine::AnimatedProperty::AnchoredY, {{0, 0}})
      .Curve(kBottom, Engine::AnimatedProperty::AnchoredY, {{0, 0}})
      .FadeGroup(kEmblem, {{0, 1}});
}

AnimationClip& Clear(AnimationClip& clip) {
  return clip.SetActive(kCurtain, {{0, 0}}).SetActive(kEmblem, {{0, 0}});
}

AnimationClip LoadingClip() {
  AnimationClip clip("OverlayLoading", kLoadingSeconds);
  clip.SetActive(kCurtain, {{0, 1}})
      .SetActive(kEmblem, {{0, 1}})
      .Curve(kTop, Engine::AnimatedProperty::AnchoredY,
             {{0, kOffscreen, Ease::OutCubic}, {kCoverSeconds, 0}})
      .Curve(kBottom, Engine::AnimatedProperty::AnchoredY,
             {{0, -kOffscreen, Ease::OutCubic}, {kCoverSeconds, 0}})
      .Scale(kEmblem, {{0, 0},
                       {kEmblemInFrom, 0, Ease::OutCubic},
                       {kEmblemOvershootAt, kEmblemOvershoot, Engine::kSmooth},
                       {kLoadingSeconds, 1}})
      .FadeGroup(kEmblem, {{0, 0}, {kEmblemInFrom, 0, Ease::OutQuad}, {kCoverSeconds, 1}})
      .Event(kCoverSeconds, StateLoader::kCoveredEvent);
  return clip;
}

AnimationClip CoveredClip() {
  AnimationClip clip("OverlayCovered", kBreathSeconds, true);
  Covered(clip).Scale(kEmblem, {{0, 1, Engine::kSmooth},
                                {kBreathSeconds / 2, kBreathScale, Engine::kSmooth},
                                {kBreathSeconds, 1}});
  return clip;
}

AnimationClip ClearingClip() {
  AnimationClip clip("OverlayClearing", kClearingSeconds);
  clip.SetActive(kCurtain, {{0, 1}, {kClearingSeconds, 0}})
      .SetActive(kEmblem, {{0, 1}, {kEmblemGoneAt, 0}})
      .Scale(kEmblem, {{0, 1, Ease::OutQuad},
                       {kEmblemOutAt, kEmblemOvershoot, Ease::InCubic},
                       {kEmblemGoneAt, 0}})
      .FadeGroup(kEmblem, {{0, 1}, {kEmblemOutAt, 1, Ease::InQuad}, {kEmblemGoneAt, 0}})
      .Curve(kTop, Engine::AnimatedProperty::AnchoredY,
             {{0, 0}, {kPartFrom, 0, Ease::InCubic}, {kClearingSeconds, kOffscreen}})
      .Curve(kBottom, Engine::AnimatedProperty::AnchoredY,
             {{0, 0}, {kPartFrom, 0, Ease::InCubic}, {kClearingSeconds, -kOffscreen}})
      .Event(kClearingSeconds, StateLoader::kClearedEvent);
  return clip;
}

// Starts covered, as the game does while its first screen loads behind the overlay.
std::shared_ptr<const AnimatorController> OverlayController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Covered", CoveredClip());
    c->AddState("Loading", LoadingClip());
    c->AddState("Clearing", ClearingClip());
    AnimationClip hidden("OverlayHidden", kAnswerSeconds);
    c->AddState("Hidden", Clear(hidden));
    AnimationClip stillCovered("OverlayStillCovered", kAnswerSeconds);
    c->AddState("StillCovered", Covered(stillCovered).Event(0, StateLoader::kCoveredEvent));
    AnimationClip stillClear("OverlayStillClear", kAnswerSeconds);
    c->AddState("StillClear", Clear(stillClear).Event(0, StateLoader::kClearedEvent));
    c->AddTrigger(StateLoader::kLoadingTrigger);
    c->AddTrigger(StateLoader::kCompleteTrigger);
    c->AddTransition("Hidden", "Loading").When(StateLoader::kLoadingTrigger);
    c->AddTransition("Loading", "Covered");
    c->AddTransition("Covered", "StillCovered").When(StateLoader::kLoadingTrigger);
    c->AddTransition("StillCovered", "Covered");
    c->AddTransition("Covered", "Clearing").When(StateLoader::kCompleteTrigger);
    c->AddTransition("Clearing", "Hidden");
    c->AddTransition("Hidden", "StillClear").When(StateLoader::kCompleteTrigger);
    c->AddTransition("StillClear", "Hidden");
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return controller;
}

// One half of the curtain: the part of the garden it covers, clipped to its half, and a gold
// seam along the edge that meets the other half.
void CurtainHalf(GameObject& curtain, const char* name, bool top) {
  auto& half = skin::Node(curtain, name);
  half.GetTransform().SetAnchors({0, top ? 0.5f : 0}, {1, top ? 1 : 0.5f});
  half.GetTransform().SetSizeDelta({0, 0});
  half.AddComponent<Engine::RectMask>();
  auto& sky = skin::Background(half);
  sky.raycastTarget = true;  // the covered screen takes no taps
  sky.GetTransform().SetAnchors({0, top ? -1.f : 0}, {1, top ? 1 : 2.f});
  skin::Seam(half, top ? skin::Edge::Bottom : skin::Edge::Top, kSeamHeight);
}

void Emblem(GameObject& root) {
  auto& emblem = skin::Node(root, kEmblem, kEmblemSize);
  emblem.AddComponent<Engine::CanvasGroup>().blocksRaycasts = false;
  skin::Glow(emblem, "Halo", kHaloSize, kHaloAlpha);
  skin::CrystalCluster(emblem, kCrystalSize);
}

}  // namespace

void RegisterLoadingOverlayTemplate(Engine::World& world) {
  world.RegisterTemplate(StateLoader::kTemplate, [](GameObject& root) {
    root.GetTransform().MakeRect();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = kOverlaySortingOrder;
    auto& curtain = skin::Node(root, kCurtain);
    curtain.GetTransform().Stretch();
    CurtainHalf(curtain, "Top", true);
    CurtainHalf(curtain, "Bottom", false);
    Emblem(root);
    auto& loader = root.AddComponent<StateLoader>();
    auto& animator = root.AddComponent<Engine::Animator>(OverlayController());
    animator.BindEvent(StateLoader::kCoveredEvent, loader, &StateLoader::OnLoadingStart);
    animator.BindEvent(StateLoader::kClearedEvent, loader, &StateLoader::OnLoadingEnd);
  });
}

}  // namespace Palvenor::Game
