/*
 * Builds one shared animation controller for popups and one for buttons, and attaches animators
 * that play them to scene objects. Each controller is made on the first call and kept in a
 * function-local static as a pointer to const, so the animators that use it share one set of
 * clips. The clips address the empty path, which is the animator's own object.
 */
#include "game/skin/motion.hpp"

#include "engine/ui/canvas.hpp"

namespace Palvenor::Game::skin {

using Engine::AnimationClip;
using Engine::AnimatorController;
using Engine::Ease;

namespace {

// A popup grows from a little smaller than its size, overshoots a touch and settles.
constexpr float kOpenSeconds = 0.4f;
constexpr float kOpenOvershootAt = 0.22f;
constexpr float kOpenFromScale = 0.7f;
constexpr float kOpenOvershootScale = 1.05f;
constexpr float kOpenFadeSeconds = 0.15f;
// It closes with a small breath in before it shrinks away, fading as it goes.
constexpr float kCloseSeconds = 0.3f;
constexpr float kCloseBreathAt = 0.08f;
constexpr float kCloseBreathScale = 1.04f;
constexpr float kCloseToScale = 0.6f;

// A pressed button goes wide and short, then springs up past its shape and settles.
constexpr float kPressSeconds = 0.32f;
constexpr float kSquashAt = 0.07f;
// Factors are width, then height: a 500 by 150 button measures 540 by 129 at the squash and 485 by
// 156 at the stretch.
constexpr glm::vec2 kSquash{1.08f, 0.86f};
constexpr float kStretchAt = 0.19f;
constexpr glm::vec2 kStretch{0.97f, 1.04f};

}  // namespace

std::shared_ptr<const AnimatorController> PopupMotionController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Open", AnimationClip("PopupOpen", kOpenSeconds)
                            .Scale("", {{0, kOpenFromScale, Ease::OutCubic},
                                        {kOpenOvershootAt, kOpenOvershootScale, Engine::kSmooth},
                                        {kOpenSeconds, 1}})
                            .FadeGroup("", {{0, 0, Ease::OutQuad}, {kOpenFadeSeconds, 1}}));
    c->AddState("Idle");
    // No transition leads to this state, so closing has to be asked for by its name. The fade
    // holds at 1 through the breath and falls only between 0.08 and 0.3 seconds.
    c->AddState(
        "Close",
        AnimationClip("PopupClose", kCloseSeconds)
            .Scale("", {{0, 1, Ease::OutQuad},
                        {kCloseBreathAt, kCloseBreathScale, Ease::InCubic},
                        {kCloseSeconds, kCloseToScale}})
            .FadeGroup("", {{0, 1}, {kCloseBreathAt, 1, Ease::InQuad}, {kCloseSeconds, 0}}));
    c->AddTransition("Open", "Idle");
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> ButtonMotionController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle");
    c->AddState("Pressed", AnimationClip("ButtonPressed", kPressSeconds)
                               .Scale("", {{0, {1, 1}, Ease::OutQuad},
                                           {kSquashAt, kSquash, Engine::kSmooth},
                                           {kStretchAt, kStretch, Engine::kSmooth},
                                           {kPressSeconds, {1, 1}}}));
    c->AddTrigger(kPressedTrigger);
    // The trigger is accepted from any state, so a new press need not wait for Idle.
    c->AddAnyStateTransition("Pressed").When(kPressedTrigger);
    c->AddTransition("Pressed", "Idle");
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return controller;
}

Engine::Animator& PopupMotion(Engine::GameObject& root) {
  // The FadeGroup curves work on a CanvasGroup, so the root needs one for the fade to show.
  root.AddComponent<Engine::CanvasGroup>();
  return root.AddComponent<Engine::Animator>(PopupMotionController());
}

Engine::Animator& ButtonMotion(Engine::GameObject& button) {
  return button.AddComponent<Engine::Animator>(ButtonMotionController());
}

}  // namespace Palvenor::Game::skin
