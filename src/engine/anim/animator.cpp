/*
 * Plays the current state's clip: a tick moves the playhead, fires the events it passed, writes
 * the curve values to the target objects and then takes at most one transition. Enter is the
 * single way into a state, and its entry counter lets a running tick notice that a callback has
 * changed the state. The system visits only animators in its list; Wake and Sleep put them in and
 * take them out, and each animator's slot records its place there. Callbacks may destroy, switch
 * off or redirect the animator, so the code checks for that after calling them.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"  // canvas.hpp holds a handle to a camera
#include "engine/render/renderer2d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace Palvenor::Engine {

namespace {
// A frame that jumps over many passes of a looping clip fires the events of its last passes
// only, so that a stalled frame cannot flood the listeners.
constexpr long kMaxPassesPerStep = 4;

void SetChannel(Color& c, AnimatedProperty property, float v) {
  switch (property) {
    case AnimatedProperty::ColorR:
      c.r = v;
      break;
    case AnimatedProperty::ColorG:
      c.g = v;
      break;
    case AnimatedProperty::ColorB:
      c.b = v;
      break;
    default:
      c.a = v;
      break;
  }
}

// A Graphic takes precedence over a SpriteRenderer, and an object with neither is left alone. The
// sprite's color is read, changed in one channel and set back, so the other channels survive.
void ApplyColor(GameObject& go, AnimatedProperty property, float v) {
  if (auto* graphic = go.GetComponent<Graphic>()) {
    SetChannel(graphic->color, property, v);
  } else if (auto* sprite = go.GetComponent<SpriteRenderer>()) {
    Color c = sprite->GetColor();
    SetChannel(c, property, v);
    sprite->SetColor(c);
  }
}

// Each case writes one axis and reads the other back from the transform, so the x and y curves of
// a pair can run one after the other without undoing each other.
void Apply(GameObject& go, const CurveBinding& binding, float time) {
  Transform& t = go.GetTransform();
  float v = binding.curve.Evaluate(time);
  switch (binding.property) {
    case AnimatedProperty::PositionX:
      t.SetLocalPosition({v, t.LocalPosition().y});
      break;
    case AnimatedProperty::PositionY:
      t.SetLocalPosition({t.LocalPosition().x, v});
      break;
    case AnimatedProperty::AnchoredX:
      t.SetAnchoredPosition({v, t.AnchoredPosition().y});
      break;
    case AnimatedProperty::AnchoredY:
      t.SetAnchoredPosition({t.AnchoredPosition().x, v});
      break;
    case AnimatedProperty::ScaleX:
      t.SetLocalScale({v, t.LocalScale().y});
      break;
    case AnimatedProperty::ScaleY:
      t.SetLocalScale({t.LocalScale().x, v});
      break;
    case AnimatedProperty::Rotation:
      t.SetLocalRotation(v);
      break;
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::Alpha:
      ApplyColor(go, binding.property, v);
      break;
    case AnimatedProperty::GroupAlpha:
      if (auto* group = go.GetComponent<CanvasGroup>()) group->alpha = v;
      break;
    case AnimatedProperty::Active:
      go.SetActive(binding.curve.EvaluateStep(time) >= 0.5f);
      break;
  }
}
}  // namespace

// ---- Set-up and parameters

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
  // Enters the default state without waking; the animator joins the system's list in OnEnable.
  Restart();
}

std::string Animator::ObjectName() const {
  // An animator that was never switched on may not be attached yet.
  return everEnabled_ || IsActiveAndEnabled() ? GetGameObject().Name() : std::string("?");
}

void Animator::Restart() {
  triggers_.clear();
  state_ = AnimatorController::kNone;
  targets_.clear();
  if (!controller_) return;
  triggers_.assign(controller_->Triggers().size(), false);
  if (controller_->DefaultState() != AnimatorController::kNone)
    Enter(controller_->DefaultState(), 0);
}

void Animator::SetTriggerState(std::string_view name, bool set) {
  int index = controller_ ? controller_->FindTrigger(name) : AnimatorController::kNone;
  if (index == AnimatorController::kNone) {
    Log::Error("Animator of \"{}\" has no trigger \"{}\"", ObjectName(), name);
    return;
  }
  // The index is only good for a list that matches the controller's triggers, so the call is
  // dropped otherwise.
  if (triggers_.size() != controller_->Triggers().size()) return;
  triggers_[index] = set;
  // Transitions are looked at only during a tick, so a sleeping animator must be woken for the
  // trigger to have an effect.
  Wake();
}

void Animator::SetTrigger(std::string_view name) {
  SetTriggerState(name, true);
}
void Animator::ResetTrigger(std::string_view name) {
  SetTriggerState(name, false);
}

// ---- States

const AnimatorController::State* Animator::CurrentState() const {
  if (!controller_ || state_ == AnimatorController::kNone) return nullptr;
  return &controller_->States()[state_];
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  int index = controller_ ? controller_->FindState(stateName) : AnimatorController::kNone;
  if (index == AnimatorController::kNone) {
    Log::Error("Animator of \"{}\" has no state \"{}\"", ObjectName(), stateName);
    return;
  }
  // Triggers that are already set stay set, so the next tick may leave this state again at once.
  Enter(index, normalizedTime);
  Wake();
  // Shown at once, unless the object is still being built and its descendants are not there.
  if (IsActiveAndEnabled() && !GetWorld().IsBuilding()) Sample();
}

void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  const AnimationClip* clip = controller_->States()[state].clip.get();
  double length = clip ? clip->Length() : 0.0;
  // For a clip of 2 s, a normalized time of 2.5 starts a looping clip at 5 s, in its third pass,
  // and one that does not loop at its end, 2 s. Negative values start at 0.
  time_ = std::max(0.0, static_cast<double>(normalizedTime)) * length;
  if (clip && !clip->Looping()) time_ = std::min(time_, length);
  freshEntry_ = true;
  // Counts re-entry of the same state too, which comparing state_ would miss.
  ++entryCount_;
  // The targets belong to the old clip's curves; emptying the list makes Sample look them up
  // again.
  targets_.clear();
}

bool Animator::IsInState(std::string_view stateName) const {
  const auto* state = CurrentState();
  return state && state->name == stateName;
}

const std::string& Animator::CurrentStateName() const {
  // The function returns a reference, so the empty name needs storage that outlasts the call.
  static const std::string none;
  const auto* state = CurrentState();
  return state ? state->name : none;
}

float Animator::NormalizedTime() const {
  const auto* state = CurrentState();
  // A state without a clip counts as complete, so a transition without triggers can leave it on
  // the first tick.
  if (!state || !state->clip || state->clip->Length() <= 0) return 1;
  return static_cast<float>(time_ / state->clip->Length());
}

float Animator::GetClipLength(std::string_view clipName) const {
  if (const AnimationClip* clip = controller_ ? controller_->FindClip(clipName) : nullptr)
    return clip->Length();
  Log::Error("Animator of \"{}\" plays no clip \"{}\"", ObjectName(), clipName);
  return 0;
}

bool Animator::Finished() const {
  const auto* state = CurrentState();
  if (!state || !state->clip || state->clip->Length() <= 0) return true;
  return !state->clip->Looping() && time_ >= static_cast<double>(state->clip->Length());
}

// ---- The frame

void Animator::Tick(float deltaSeconds) {
  const auto* state = CurrentState();
  if (!state) return Sleep();
  // A negative speed holds the playhead still instead of running the clip backwards.
  if (!AdvanceAndFire(std::max(0.f, deltaSeconds * state->speed))) return;
  Sample();
  // An event's callback or an Active curve may have switched off this very object; no transition
  // is taken then.
  if (!IsActiveAndEnabled()) return;
  int transition = ReadyTransition();
  if (transition == AnimatorController::kNone) {
    // Only reached with no transition ready, so an animator whose clip has ended still takes a
    // transition without triggers before it can fall asleep.
    if (Finished()) Sleep();
    return;
  }
  const auto& chosen = controller_->Transitions()[transition];
  // Only the triggers of the chosen transition are used up; others that are set wait for a later
  // one.
  for (int trigger : chosen.triggers) triggers_[trigger] = false;
  Enter(chosen.to, 0);
  // A step of zero fires the new state's events at its entry time, and sampling shows its first
  // pose in this same frame. Time left over from the old clip is not carried on.
  if (AdvanceAndFire(0)) Sample();
}

// Moves the playhead and fires the events it passes. False when an event's callback destroyed
// the animator or moved it to another state, which then goes on from there next frame.
bool Animator::AdvanceAndFire(float step) {
  const AnimationClip* clip = CurrentState()->clip.get();
  double from = time_;
  time_ += step;
  if (clip && !clip->Looping()) time_ = std::min(time_, static_cast<double>(clip->Length()));
  bool inclusive = std::exchange(freshEntry_, false);
  if (!clip || clip->Events().empty()) return true;
  // FireEvents leaves out its start time, as the previous step has covered it. On a fresh entry
  // nothing has, so the start is moved down by the smallest possible amount and an event at
  // exactly the entry time still fires.
  return FireEvents(inclusive ? std::nextafter(from, -1.0) : from, time_);
}

// Fires the events later than from and no later than to. Example: in a looping clip of 2 s, a step
// from 1.5 to 4.5 covers passes 0 to 2; an event at 1 s falls at 1, 3 and 5, so it fires once, at
// 3.
bool Animator::FireEvents(double from, double to) {
  const AnimationClip& clip = *CurrentState()->clip;
  double length = clip.Length();
  bool looping = clip.Looping() && length > 0;
  long firstPass = looping ? static_cast<long>(std::floor(std::max(0.0, from) / length)) : 0;
  long lastPass = looping ? static_cast<long>(std::floor(to / length)) : 0;
  // If the step ends in pass 9, the first pass looked at is 6, and events of earlier passes are
  // dropped.
  firstPass = std::max(firstPass, lastPass - kMaxPassesPerStep + 1);
  unsigned entry = entryCount_;
  for (long pass = firstPass; pass <= lastPass; ++pass) {
    double base = static_cast<double>(pass) * length;
    for (const AnimationEvent& event : clip.Events()) {
      double at = base + event.time;
      if (at <= from || at > to) continue;
      Dispatch(event);
      // Stops in the middle of the list, so the old state's remaining events are not fired after a
      // callback has moved on.
      if (!IsAlive() || entryCount_ != entry) return false;
    }
  }
  return true;
}

void Animator::Dispatch(const AnimationEvent& event) {
  // Listeners may add or remove components and bindings while they run.
  std::vector<std::shared_ptr<Component>> components = GetGameObject().Components();
  for (auto& c : components)
    if (auto* listener = dynamic_cast<IAnimationEventListener*>(c.get()); listener && c->IsAlive())
      listener->OnAnimationEvent(event);
  // Walks by index and reads the size again each time, because a callback may add bindings and
  // reallocate the vector. One added for this same event is called in this same round.
  for (std::size_t i = 0; i < bindings_.size() && IsAlive(); ++i) {
    if (bindings_[i].name != event.name) continue;
    if (Component* target = bindings_[i].target.TryGet()) {
      // A copy of the function is called, since reallocation would destroy the one in the vector
      // while it runs.
      auto call = bindings_[i].call;
      call(*target, event);
    }
  }
  // Dropping dead bindings waits until the loop is over, so its indices do not shift.
  std::erase_if(bindings_, [](const EventBinding& b) { return !b.target; });
}

// Expects a state with a clip, which Sample has checked. A path that finds nothing still adds an
// empty entry, so that targets_ and the clip's curves share their indices.
void Animator::ResolveTargets() {
  const AnimationClip* clip = CurrentState()->clip.get();
  targets_.clear();
  for (const CurveBinding& binding : clip->Curves()) {
    GameObject* go =
        binding.path.empty() ? &GetGameObject() : GetGameObject().FindChild(binding.path);
    targets_.emplace_back(go);
  }
}

void Animator::Sample() {
  const auto* state = CurrentState();
  if (!state || !state->clip || !IsActiveAndEnabled()) return;
  const AnimationClip& clip = *state->clip;
  // An emptied list differs in size from the curves, which marks the targets as not yet looked up.
  // A clip without curves matches at zero and needs none.
  if (targets_.size() != clip.Curves().size()) ResolveTargets();
  double t = time_;
  // time_ keeps counting over the passes, so 5 s in a looping clip of 2 s is sampled at 1 s.
  if (clip.Looping() && clip.Length() > 0) t = std::fmod(time_, static_cast<double>(clip.Length()));
  for (std::size_t i = 0; i < targets_.size(); ++i)
    if (GameObject* go = targets_[i].TryGet()) Apply(*go, clip.Curves()[i], static_cast<float>(t));
}

int Animator::ReadyTransition() const {
  const auto& all = controller_->Transitions();
  const float normalized = NormalizedTime();
  // Transitions from any state are tried before those of the current state, and within each group
  // the controller's order decides.
  for (int from : {AnimatorController::kAnyState, state_}) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      const auto& t = all[i];
      if (t.from != from) continue;
      if (from == AnimatorController::kAnyState && t.to == state_ && !t.canTransitionToSelf)
        continue;
      // Without triggers a transition waits for the end of the clip, or of the first pass if it
      // loops. With triggers it goes as soon as all are set, whatever the time.
      if (t.triggers.empty() && normalized < 1) continue;
      if (std::all_of(t.triggers.begin(), t.triggers.end(),
                      [&](int trigger) { return triggers_[trigger]; }))
        return static_cast<int>(i);
    }
  }
  return AnimatorController::kNone;
}

// ---- Visiting

void Animator::OnEnable() {
  // The first switch-on keeps the present state, so a Play made before it is not lost; later ones
  // restart unless keepStateOnDisable is set.
  if (std::exchange(everEnabled_, true) && !keepStateOnDisable) Restart();
  targets_.clear();  // the hierarchy may have changed while the animator was off
  Wake();
}

void Animator::OnDisable() {
  Sleep();
}
// The system holds plain pointers, so the animator must leave its list before its memory goes.
void Animator::OnDestroy() {
  Sleep();
}

void Animator::Wake() {
  // An animator already in the list must not be added twice, as its slot can hold only one place.
  if (slot_.index >= 0 || !CurrentState() || !IsActiveAndEnabled()) return;
  AnimatorSystem::Of(GetWorld()).Add(*this);
}

void Animator::Sleep() {
  if (slot_.index < 0) return;
  AnimatorSystem::Of(GetWorld()).Remove(*this);
}

AnimatorSystem& AnimatorSystem::Of(World& world) {
  if (auto* system = world.GetSystem<AnimatorSystem>()) return *system;
  return world.AddSystem<AnimatorSystem>();
}

void AnimatorSystem::Add(Animator& animator) {
  animator.slot_.index = static_cast<int>(playing_.size());
  playing_.push_back(&animator);
}

// Fills the gap with the last animator instead of shifting the rest: removing A from A, B, C
// leaves C, B. The order is not kept. When the animator is itself the last, the lines still work
// because its index is set to -1 at the very end.
void AnimatorSystem::Remove(Animator& animator) {
  Animator* last = playing_.back();
  playing_[animator.slot_.index] = last;
  last->slot_.index = animator.slot_.index;
  playing_.pop_back();
  animator.slot_.index = -1;
}

void AnimatorSystem::OnAnimate(double deltaSeconds) {
  // Animators woken during this step start next frame; one put to sleep is skipped. Memory of
  // a destroyed one lasts to the end of the frame.
  snapshot_.assign(playing_.begin(), playing_.end());
  // A tick may put its own animator to sleep, which moves the last one into its place; walking
  // playing_ itself would then pass over the moved one.
  for (Animator* animator : snapshot_)
    if (animator->IsAlive() && animator->slot_.index >= 0)
      animator->Tick(static_cast<float>(deltaSeconds));
}

}  // namespace Palvenor::Engine
