/*
 * Fills the lists of states, triggers and transitions that make up a state machine. Names are
 * turned into indices as soon as a call mentions them, so states and triggers must be added before
 * the transitions and conditions that use them. The lists only grow, which keeps every stored
 * index valid. An unknown or repeated name throws std::logic_error before anything is changed.
 */
#include "engine/anim/animator_controller.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace Palvenor::Engine {

// A mistake in a template's state machine is found the first time the template is built, so
// these throw rather than log.

AnimatorController& AnimatorController::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
  if (FindState(name) != kNone)
    throw std::logic_error(fmt::format("the animator state \"{}\" exists already", name));
  states_.push_back({std::move(name), std::move(clip), speed});
  // Only the first state finds no default here, so index 0 is right; states added later leave a
  // choice made by SetDefaultState alone.
  if (defaultState_ == kNone) defaultState_ = 0;
  return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, AnimationClip clip,
                                                 float speed) {
  // Puts the clip under shared ownership like one passed by pointer; the other overload does the
  // duplicate check.
  return AddState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), speed);
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
  defaultState_ = RequireState(name);
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
  if (FindTrigger(name) != kNone)
    throw std::logic_error(fmt::format("the animator trigger \"{}\" exists already", name));
  triggers_.push_back(std::move(name));
  return *this;
}

AnimatorController::TransitionBuilder AnimatorController::AddTransition(std::string_view from,
                                                                        std::string_view to) {
  // Both names are resolved before Make runs, so a wrong one leaves no half-made transition
  // behind.
  return Make(RequireState(from), RequireState(to));
}

AnimatorController::TransitionBuilder AnimatorController::AddAnyStateTransition(
    std::string_view to) {
  // kAnyState has the same value as kNone, but RequireState throws rather than return it, so a
  // named source can't be mistaken for any state.
  return Make(kAnyState, RequireState(to));
}

AnimatorController::TransitionBuilder AnimatorController::Make(int from, int to) {
  transitions_.push_back({from, to, {}, true});
  // The builder keeps an index because a later push_back may move the transitions in memory. It
  // also refers to the controller itself, so it must not outlive it.
  return TransitionBuilder(*this, transitions_.size() - 1);
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return kNone;
}

int AnimatorController::FindTrigger(std::string_view name) const {
  for (std::size_t i = 0; i < triggers_.size(); ++i)
    if (triggers_[i] == name) return static_cast<int>(i);
  return kNone;
}

int AnimatorController::RequireState(std::string_view name) const {
  int index = FindState(name);
  if (index == kNone) throw std::logic_error(fmt::format("no animator state \"{}\"", name));
  return index;
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
  // States without a clip are skipped, and of several clips with the same name the first added
  // wins. The pointer is borrowed from the state's shared ownership.
  for (const State& s : states_)
    if (s.clip && s.clip->Name() == clipName) return s.clip.get();
  return nullptr;
}

// ---- Transition builder

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::When(
    std::string_view trigger) {
  int index = owner_.FindTrigger(trigger);
  if (index == kNone) throw std::logic_error(fmt::format("no animator trigger \"{}\"", trigger));
  // Each call appends, so When("a").When("b") asks for both triggers.
  owner_.transitions_[index_].triggers.push_back(index);
  return *this;
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::CanTransitionToSelf(
    bool can) {
  owner_.transitions_[index_].canTransitionToSelf = can;
  return *this;
}

}  // namespace Palvenor::Engine
