#pragma once
// The state machine an Animator runs: states that each play a clip (or none), parameters, and the
// transitions between states. A template builds one in code and every copy of the animated
// object shares it, read-only; the animator keeps only its own playhead and parameter values.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace Palvenor::Engine {

enum class ParameterType : std::uint8_t { Trigger, Bool, Float, Int };

// Greater and Less compare floats and ints; Equals and NotEqual compare ints.
enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

class AnimatorController {
 public:
  static constexpr int kAnyState = -1;
  static constexpr int kNone = -1;

  struct Parameter {
    std::string name;
    ParameterType type;
    double defaultValue;  // bools and triggers as 0 or 1
  };
  struct Condition {
    int parameter;
    ConditionMode mode;
    double threshold;
  };
  struct Transition {
    int from;  // kAnyState for a transition from any state
    int to;
    std::vector<Condition> conditions;
    // Normalized time of the source state from which the transition may fire.
    std::optional<float> exitTime;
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
    TransitionBuilder& When(std::string_view parameter);  // a trigger is set, or a bool is true
    TransitionBuilder& WhenNot(std::string_view parameter);
    TransitionBuilder& Greater(std::string_view parameter, double value);
    TransitionBuilder& Less(std::string_view parameter, double value);
    TransitionBuilder& Equals(std::string_view parameter, int value);
    TransitionBuilder& NotEqual(std::string_view parameter, int value);
    TransitionBuilder& ExitTime(float normalizedTime);
    TransitionBuilder& CanTransitionToSelf(bool can);

   private:
    friend class AnimatorController;
    TransitionBuilder(AnimatorController& owner, std::size_t index)
        : owner_(owner), index_(index) {}
    TransitionBuilder& Add(std::string_view parameter, ConditionMode mode, double threshold);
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
  AnimatorController& AddBool(std::string name, bool initial = false);
  AnimatorController& AddFloat(std::string name, float initial = 0);
  AnimatorController& AddInt(std::string name, int initial = 0);

  // A transition without conditions waits for the end of the source state's clip.
  TransitionBuilder AddTransition(std::string_view from, std::string_view to);
  TransitionBuilder AddAnyStateTransition(std::string_view to);

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  int DefaultState() const { return defaultState_; }
  const std::vector<State>& States() const { return states_; }
  const std::vector<Parameter>& Parameters() const { return parameters_; }
  const std::vector<Transition>& Transitions() const { return transitions_; }
  // The clip of that name in any state, or null.
  const AnimationClip* FindClip(std::string_view clipName) const;

 private:
  int RequireState(std::string_view name) const;
  TransitionBuilder Make(int from, int to);
  AnimatorController& AddParameter(std::string name, ParameterType type, double initial);

  std::vector<State> states_;
  std::vector<Parameter> parameters_;
  std::vector<Transition> transitions_;
  int defaultState_ = kNone;
};

}  // namespace Palvenor::Engine
