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
  if (defaultState_ == kNone) defaultState_ = 0;
  return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, AnimationClip clip,
                                                 float speed) {
  return AddState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), speed);
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
  defaultState_ = RequireState(name);
  return *this;
}

AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type,
                                                     double initial) {
  if (FindParameter(name) != kNone)
    throw std::logic_error(fmt::format("the animator parameter \"{}\" exists already", name));
  parameters_.push_back({std::move(name), type, initial});
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
  return AddParameter(std::move(name), ParameterType::Trigger, 0);
}
AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
  return AddParameter(std::move(name), ParameterType::Bool, initial ? 1 : 0);
}
AnimatorController& AnimatorController::AddFloat(std::string name, float initial) {
  return AddParameter(std::move(name), ParameterType::Float, initial);
}
AnimatorController& AnimatorController::AddInt(std::string name, int initial) {
  return AddParameter(std::move(name), ParameterType::Int, initial);
}

AnimatorController::TransitionBuilder AnimatorController::AddTransition(std::string_view from,
                                                                        std::string_view to) {
  return Make(RequireState(from), RequireState(to));
}

AnimatorController::TransitionBuilder AnimatorController::AddAnyStateTransition(
    std::string_view to) {
  return Make(kAnyState, RequireState(to));
}

AnimatorController::TransitionBuilder AnimatorController::Make(int from, int to) {
  transitions_.push_back({from, to, {}, std::nullopt, true});
  return TransitionBuilder(*this, transitions_.size() - 1);
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return kNone;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return kNone;
}

int AnimatorController::RequireState(std::string_view name) const {
  int index = FindState(name);
  if (index == kNone) throw std::logic_error(fmt::format("no animator state \"{}\"", name));
  return index;
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
  for (const State& s : states_)
    if (s.clip && s.clip->Name() == clipName) return s.clip.get();
  return nullptr;
}

// ---- Transition builder

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Add(
    std::string_view parameter, ConditionMode mode, double threshold) {
  int index = owner_.FindParameter(parameter);
  if (index == kNone)
    throw std::logic_error(fmt::format("no animator parameter \"{}\"", parameter));
  ParameterType type = owner_.parameters_[index].type;
  bool flag = type == ParameterType::Trigger || type == ParameterType::Bool;
  bool flagMode = mode == ConditionMode::If || mode == ConditionMode::IfNot;
  bool intOnly = mode == ConditionMode::Equals || mode == ConditionMode::NotEqual;
  if (flag != flagMode || (intOnly && type != ParameterType::Int) ||
      (type == ParameterType::Trigger && mode != ConditionMode::If))
    throw std::logic_error(
        fmt::format("the animator parameter \"{}\" cannot be tested so", parameter));
  owner_.transitions_[index_].conditions.push_back({index, mode, threshold});
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::When(
    std::string_view parameter) {
  return Add(parameter, ConditionMode::If, 0);
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::WhenNot(
    std::string_view parameter) {
  return Add(parameter, ConditionMode::IfNot, 0);
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Greater(
    std::string_view parameter, double value) {
  return Add(parameter, ConditionMode::Greater, value);
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Less(
    std::string_view parameter, double value) {
  return Add(parameter, ConditionMode::Less, value);
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Equals(
    std::string_view parameter, int value) {
  return Add(parameter, ConditionMode::Equals, value);
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::NotEqual(
    std::string_view parameter, int value) {
  return Add(parameter, ConditionMode::NotEqual, value);
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::ExitTime(
    float normalizedTime) {
  owner_.transitions_[index_].exitTime = normalizedTime;
  return *this;
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::CanTransitionToSelf(
    bool can) {
  owner_.transitions_[index_].canTransitionToSelf = can;
  return *this;
}

}  // namespace Palvenor::Engine
