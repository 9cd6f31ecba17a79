#pragma once
// An Animator plays a state machine on its object: the current state's clip moves, tints and
// switches the object and its descendants, parameters set by the game pick the next state, and
// the clip's events call back the object's components. Only animators that are playing
// something are visited each frame: one that has finished a clip that does not loop, with no
// transition ready, sleeps until a parameter changes or a state is played.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component.hpp"

namespace Palvenor::Engine {

class GameObject;

// A component on an animated object that hears every event of its animator's clips.
class IAnimationEventListener {
 public:
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

 protected:
  ~IAnimationEventListener() = default;
};

class Animator : public Component {
  LUMI_COMPONENT(Animator)
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // An unknown trigger is logged and ignored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Enters the state at once, from the given normalized time; the next frame moves it on.
  void Play(std::string_view stateName, float normalizedTime = 0);
  bool IsInState(std::string_view stateName) const;
  // Empty before a controller is set.
  const std::string& CurrentStateName() const;
  // Time in the current state over its clip's length: counts passes for a looping clip and
  // stops at 1 for one that does not loop. 1 for a state without a clip.
  float NormalizedTime() const;
  // Seconds of the named clip; 0 (and logged) when no state plays it.
  float GetClipLength(std::string_view clipName) const;

  // Normally an animator that is switched off and on again restarts from its default state
  // with fresh parameters, so that a pooled object comes back as new.
  bool keepStateOnDisable = false;

  // Calls the member of the target when a clip's event of that name passes. The binding is a
  // handle, so a copy of the object calls the copy of the target, and a destroyed target is
  // dropped.
  template <class T>
  void BindEvent(std::string name, T& target, void (T::*method)());
  template <class T>
  void BindEvent(std::string name, T& target, void (T::*method)(const std::string& argument));

  // Whether the animator system visits it each frame.
  bool IsPlaying() const { return slot_.index >= 0; }

  // One frame of the animator system.
  void Tick(float deltaSeconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimatorSystem;
  // The place in the system's list; a copy starts outside it.
  struct Slot {
    int index = -1;
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) { return *this; }
  };
  struct EventBinding {
    std::string name;
    Ref<Component> target;
    std::function<void(Component&, const AnimationEvent&)> call;
  };

  const AnimatorController::State* CurrentState() const;
  std::string ObjectName() const;
  void SetTriggerState(std::string_view name, bool set);
  void Restart();
  void Enter(int state, float normalizedTime);
  void ResolveTargets();
  void Sample();
  bool AdvanceAndFire(float step);
  bool FireEvents(double from, double to);
  void Dispatch(const AnimationEvent& event);
  int ReadyTransition() const;
  bool Finished() const;
  void Wake();
  void Sleep();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<bool> triggers_;  // by the controller's trigger index
  int state_ = AnimatorController::kNone;
  double time_ = 0;          // seconds in the state, counting passes of a looping clip
  bool freshEntry_ = false;  // the state's events at its entry time have not fired yet
  unsigned entryCount_ = 0;  // tells an event callback's change of state from the old pass
  bool everEnabled_ = false;
  std::vector<Ref<GameObject>> targets_;  // by curve; none where the path finds nothing
  std::vector<EventBinding> bindings_;
  Slot slot_;
};

// Visits the animators that are playing, in the tweens-and-animators step of the frame.
class AnimatorSystem final : public WorldSystem {
 public:
  // The world's animator system, added on first use.
  static AnimatorSystem& Of(World& world);

  std::size_t PlayingCount() const { return playing_.size(); }

  void OnAnimate(double deltaSeconds) override;

 private:
  friend class Animator;
  void Add(Animator& animator);
  void Remove(Animator& animator);

  std::vector<Animator*> playing_;
  std::vector<Animator*> snapshot_;
};

template <class T>
void Animator::BindEvent(std::string name, T& target, void (T::*method)()) {
  bindings_.push_back(
      {std::move(name), Ref<Component>(&target),
       [method](Component& c, const AnimationEvent&) { (static_cast<T&>(c).*method)(); }});
}

template <class T>
void Animator::BindEvent(std::string name, T& target,
                         void (T::*method)(const std::string& argument)) {
  bindings_.push_back(
      {std::move(name), Ref<Component>(&target), [method](Component& c, const AnimationEvent& e) {
         (static_cast<T&>(c).*method)(e.argument);
       }});
}

}  // namespace Palvenor::Engine
