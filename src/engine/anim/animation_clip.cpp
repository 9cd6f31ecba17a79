/*
 * Builds clips out of keyframe curves and reads values from those curves. The shorthands all end
 * in Curve, which appends one binding per animated property; keys with several values are first
 * split into one curve per channel. Curves sort their keys when made and clips keep events in time
 * order, and both evaluation here and event firing in the animator rely on that order.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>

namespace Palvenor::Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The sort is stable, so two keys at the same time keep their given order and make a jump: with
  // values 2 then 8 at 1 s, the curve heads for 2 before that moment and has 8 from it on.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The early returns leave a time strictly between the first and last key, so next is neither
  // begin nor end. It is the first key later than the time, so the division below is never by
  // zero: keys at 1 and 3 with time 1.5 give progress 0.25.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float progress = (time - a.time) / (b.time - a.time);
  return a.value + (b.value - a.value) * Engine::Evaluate(a.ease, progress);
}

float AnimationCurve::EvaluateStep(float time) const {
  if (keys_.empty()) return 0;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  // A key counts from its exact time: with 1 at 0 s and 0 at 0.5 s, the value is 1 at 0.49 and 0
  // at 0.5.
  return next == keys_.begin() ? keys_.front().value : (next - 1)->value;
}

AnimationClip::AnimationClip(std::string name, float length, bool looping)
    : name_(std::move(name)), length_(std::max(0.f, length)), looping_(looping) {}

AnimationClip& AnimationClip::Curve(std::string path, AnimatedProperty property,
                                    AnimationCurve curve) {
  // Duplicates are not merged. The animator applies curves in this order, so of two on the same
  // path and property the later one wins.
  curves_.push_back({std::move(path), property, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::Pair(std::string path, AnimatedProperty x, AnimatedProperty y,
                                   std::initializer_list<Keyframe2> keys) {
  // Both curves get the same times and eases, so x and y stay in step.
  std::vector<Keyframe> xs, ys;
  for (const Keyframe2& k : keys) {
    xs.push_back({k.time, k.value.x, k.ease});
    ys.push_back({k.time, k.value.y, k.ease});
  }
  Curve(path, x, AnimationCurve(std::move(xs)));
  return Curve(std::move(path), y, AnimationCurve(std::move(ys)));
}

AnimationClip& AnimationClip::Move(std::string path, std::initializer_list<Keyframe2> keys) {
  return Pair(std::move(path), AnimatedProperty::PositionX, AnimatedProperty::PositionY, keys);
}

AnimationClip& AnimationClip::MoveAnchored(std::string path,
                                           std::initializer_list<Keyframe2> keys) {
  return Pair(std::move(path), AnimatedProperty::AnchoredX, AnimatedProperty::AnchoredY, keys);
}

AnimationClip& AnimationClip::Scale(std::string path, AnimationCurve uniform) {
  Curve(path, AnimatedProperty::ScaleX, uniform);
  return Curve(std::move(path), AnimatedProperty::ScaleY, std::move(uniform));
}

AnimationClip& AnimationClip::Scale(std::string path, std::initializer_list<Keyframe2> keys) {
  return Pair(std::move(path), AnimatedProperty::ScaleX, AnimatedProperty::ScaleY, keys);
}

AnimationClip& AnimationClip::Rotate(std::string path, AnimationCurve degrees) {
  return Curve(std::move(path), AnimatedProperty::Rotation, std::move(degrees));
}

AnimationClip& AnimationClip::Fade(std::string path, AnimationCurve alpha) {
  return Curve(std::move(path), AnimatedProperty::Alpha, std::move(alpha));
}

// Needs a CanvasGroup on the object found by the path; without one the animator skips the curve.
AnimationClip& AnimationClip::FadeGroup(std::string path, AnimationCurve alpha) {
  return Curve(std::move(path), AnimatedProperty::GroupAlpha, std::move(alpha));
}

AnimationClip& AnimationClip::Tint(const std::string& path,
                                   std::initializer_list<ColorKeyframe> keys) {
  std::vector<Keyframe> channels[4];
  for (const ColorKeyframe& k : keys) {
    const float values[4] = {k.color.r, k.color.g, k.color.b, k.color.a};
    for (int i = 0; i < 4; ++i) channels[i].push_back({k.time, values[i], k.ease});
  }
  // The fourth channel drives Alpha, the same property as Fade, so a clip that uses both on one
  // path has two curves competing for it.
  const AnimatedProperty properties[4] = {AnimatedProperty::ColorR, AnimatedProperty::ColorG,
                                          AnimatedProperty::ColorB, AnimatedProperty::Alpha};
  for (int i = 0; i < 4; ++i) Curve(path, properties[i], AnimationCurve(std::move(channels[i])));
  return *this;
}

AnimationClip& AnimationClip::SetActive(std::string path, AnimationCurve onOff) {
  return Curve(std::move(path), AnimatedProperty::Active, std::move(onOff));
}

AnimationClip& AnimationClip::Event(float time, std::string name, std::string argument) {
  // A time outside the clip is moved to its nearer end, so an event at 1.2 s in a clip of 1 s
  // fires at 1 s.
  AnimationEvent event{std::clamp(time, 0.f, length_), std::move(name), std::move(argument)};
  // Inserting after equal times makes events of the same moment fire in the order they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  return *this;
}

}  // namespace Palvenor::Engine
