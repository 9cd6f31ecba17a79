#pragma once
// The state machine an Animator runs: states that each play a clip (or none), triggers, and the
// transitions between states. A template builds one in code and every copy of the animated
// object shares it, read-only; the animator keeps only its own playhead and parameter values.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace Palvenor::Engine {

class AnimatorController {
 public:
  static constexpr int kAnyState = -1;
  static constexpr int kNone = -1;

  struct Transition {
    int from;  // kAnyState for a transition from any state
    int to;
    // The triggers that must all be set, by index; the transition takes them back.
    std::vector<int> triggers;
    // For transitions from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = true;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: the state holds still
    float speed = 1;
  };

  // Adds conditions and settings to the transition just made.
  class TransitionBuilder {
   public:
    TransitionBuilder& When(std::string_view trigger);
    TransitionBuilder& CanTransitionToSelf(bool can);

   private:
    friend class AnimatorController;
    TransitionBuilder(AnimatorController& owner, std::size_t index)
        : owner_(owner), index_(index) {}
    AnimatorController& owner_;
    std::size_t index_;
  };

  // The first state added is the default one, the state an animator starts in.
  AnimatorController& AddState(std::string name,
                               std::shared_ptr<const AnimationClip> clip = nullptr,
                               float speed = 1);
  AnimatorController& AddState(std::string name, AnimationClip clip, float speed = 1);
  AnimatorController& SetDefaultState(std::string_view name);

  AnimatorController& AddTrigger(std::string name);

  // A transition without triggers waits for the end of the source state's clip.
  TransitionBuilder AddTransition(std::string_view from, std::string_view to);
  TransitionBuilder AddAnyStateTransition(std::string_view to);

  int FindState(std::string_view name) const;
  int FindTrigger(std::string_view name) const;
  int DefaultState() const { return defaultState_; }
  const std::vector<State>& States() const { return states_; }
  const std::vector<std::string>& Triggers() const { return triggers_; }
  const std::vector<Transition>& Transitions() const { return transitions_; }
  // The clip of that name in any state, or null.
  const AnimationClip* FindClip(std::string_view clipName) const;

 private:
  int RequireState(std::string_view name) const;
  TransitionBuilder Make(int from, int to);

  std::vector<State> states_;
  std::vector<std::string> triggers_;
  std::vector<Transition> transitions_;
  int defaultState_ = kNone;
};

}  // namespace Palvenor::Engine
