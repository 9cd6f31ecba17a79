/*
 * Builds the pop animation and attaches it to objects. PopController makes one controller per
 * trigger name and caches it, and PopMotion gives an object its own Animator on that shared
 * controller.
 */
#include "game/play/hud_motion.hpp"

#include <map>

namespace Palvenor::Game {
namespace {

using Engine::AnimationClip;
using Engine::Ease;

// Out past its size and back with a little give.
constexpr float kPopSeconds = 0.36f;
constexpr float kPopPeakAt = 0.12f;
// The scale runs from 1 to 1.3 at 0.12 s, down to 0.94 at 0.24 s and back to 1 at 0.36 s. The
// times must stay in ascending order.
constexpr float kPopPeakScale = 1.3f;
constexpr float kPopDipAt = 0.24f;
constexpr float kPopDipScale = 0.94f;

}  // namespace

std::shared_ptr<const Engine::AnimatorController> PopController(const std::string& trigger) {
  static std::map<std::string, std::shared_ptr<const Engine::AnimatorController>> made;
  // A new name gets an empty slot here, filled at the end; the reference keeps that a single
  // lookup.
  auto& controller = made[trigger];
  if (controller) return controller;
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddState("Idle");
  c->AddState("Pop", AnimationClip("Pop" + trigger, kPopSeconds)
                         .Scale("", {{0, 1, Ease::OutQuad},
                                     {kPopPeakAt, kPopPeakScale, Engine::kSmooth},
                                     {kPopDipAt, kPopDipScale, Engine::kSmooth},
                                     {kPopSeconds, 1}}));
  c->AddTrigger(trigger);
  // A trigger that arrives during a pop may start it afresh, so quick successive counts still
  // show.
  c->AddAnyStateTransition("Pop").When(trigger).CanTransitionToSelf(true);
  c->AddTransition("Pop", "Idle");
  controller = std::move(c);
  return controller;
}

Engine::Animator& PopMotion(Engine::GameObject& object, const std::string& trigger) {
  return object.AddComponent<Engine::Animator>(PopController(trigger));
}

}  // namespace Palvenor::Game
