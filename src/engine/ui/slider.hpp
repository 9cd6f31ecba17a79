#pragma once
// A slider: a value between a minimum and a maximum, set by pressing or dragging along its track.
// Its fill stretches from the start of the track to the value and its handle sits at the value.

#include <cstdint>

#include "engine/ui/selectable.hpp"

namespace Palvenor::Engine {

class Slider : public Selectable, public IDragHandler {
  LUMI_COMPONENT(Slider)
 public:
  enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // The track is the handle's parent, else the fill's parent, else the slider itself.
  Ref<GameObject> fill;
  Ref<GameObject> handle;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const;
  void SetNormalizedValue(float value);

  // The value jumps to the finger, then follows it.
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 protected:
  void OnEnable() override { Show(); }

 private:
  void Set(float value, bool notify);
  void Show();
  void FollowFinger(const PointerEvent& event);
  const Transform& Track() const;
  int Axis() const;
  bool Reversed() const;

  float value_ = 0;
};

}  // namespace Palvenor::Engine
