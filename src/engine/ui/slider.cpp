/*
 * Turns a finger's place on the track into a value and the value into anchors for the fill and
 * handle. A press or drag goes through FollowFinger to Set, which bounds the value, stores it,
 * redraws and then tells the listeners.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"

namespace Palvenor::Engine {

int Slider::Axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

const Transform& Slider::Track() const {
  if (GameObject* h = handle.TryGet(); h && h->Parent()) return h->Parent()->GetTransform();
  if (GameObject* f = fill.TryGet(); f && f->Parent()) return f->Parent()->GetTransform();
  return GetTransform();
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero. A range that runs downwards works: from 10 to 0, a value
  // of 4 gives -6 / -10 = 0.6.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float value) {
  SetValue(minValue + (maxValue - minValue) * value);
}

void Slider::Set(float value, bool notify) {
  // The limits are put in order first because std::clamp needs the lower one first.
  value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) value = std::round(value);
  if (value == value_) return;
  value_ = value;
  Show();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::Show() {
  float t = NormalizedValue();
  int axis = Axis();
  if (GameObject* f = fill.TryGet()) {
    glm::vec2 min{0, 0}, max{1, 1};
    if (Reversed()) {
      // At t = 0.25 a reversed fill spans 0.75 to 1 and the handle sits at 0.75.
      min[axis] = 1 - t;
    } else {
      max[axis] = t;
    }
    f->GetTransform().SetAnchors(min, max);
  }
  if (GameObject* h = handle.TryGet()) {
    glm::vec2 min{0, 0}, max{1, 1};
    min[axis] = max[axis] = Reversed() ? 1 - t : t;
    h->GetTransform().SetAnchors(min, max);
  }
}

void Slider::FollowFinger(const PointerEvent& event) {
  const Transform& track = Track();
  Rect r = track.LocalRect();
  int axis = Axis();
  if (r.Size()[axis] <= 0) return;
  glm::vec2 local = track.InverseTransformPoint(event.world);
  // On a track from -100, 200 long, a finger at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  float t = std::clamp((local[axis] - r.Min()[axis]) / r.Size()[axis], 0.f, 1.f);
  SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEvent& event) {
  // The base sets the pressed state that this test and later drags rely on.
  Selectable::OnPointerDown(event);
  if (IsPressed()) FollowFinger(event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (IsPressed()) FollowFinger(event);
}

}  // namespace Palvenor::Engine
