#pragma once
// An animation clip: keyframed curves that move, scale, turn, tint, fade or switch an object and
// its descendants over a fixed length, and named events at given times. Clips are built once in
// code by a template and shared, read-only, by every animator that plays them.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/math.hpp"
#include "engine/tween/easing.hpp"

namespace Palvenor::Engine {

// What a curve drives, on the object found by the binding's path.
enum class AnimatedProperty : std::uint8_t {
  PositionX,
  PositionY,  // local position
  AnchoredX,
  AnchoredY,  // anchored position of a rectangle on a canvas
  ScaleX,
  ScaleY,
  Rotation,  // local, degrees
  ColorR,
  ColorG,
  ColorB,
  Alpha,       // of the object's Graphic, else of its SpriteRenderer
  GroupAlpha,  // of its CanvasGroup
  Active,      // on from 0.5 up; it steps from key to key and never blends
};

// The smooth key shape: slow out of a key and slow into the next.
inline constexpr Ease kSmooth = Ease::InOutSine;

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::Linear;  // the shape of the way from this key to the next
};

struct Keyframe2 {
  float time = 0;
  glm::vec2 value{0, 0};
  Ease ease = Ease::Linear;
};

struct ColorKeyframe {
  float time = 0;
  Color color;
  Ease ease = Ease::Linear;
};

// Values over time through keys; before the first key and after the last it holds their values.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector(keys)) {}
  explicit AnimationCurve(std::vector<Keyframe> keys);

  float Evaluate(float time) const;
  // The value of the last key at or before the time, for values that must not blend.
  float EvaluateStep(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

struct CurveBinding {
  std::string path;  // a descendant such as "Panel/Title"; empty for the animated object
  AnimatedProperty property = AnimatedProperty::PositionX;
  AnimationCurve curve;
};

// A named callback at a moment of the clip, with an optional text for callbacks that take one.
struct AnimationEvent {
  float time = 0;
  std::string name;
  std::string argument;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool looping = false);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Looping() const { return looping_; }
  const std::vector<CurveBinding>& Curves() const { return curves_; }
  // Sorted by time.
  const std::vector<AnimationEvent>& Events() const { return events_; }

  AnimationClip& Curve(std::string path, AnimatedProperty property, AnimationCurve curve);
  // Shorthands for the usual pairs and groups of curves.
  AnimationClip& Move(std::string path, std::initializer_list<Keyframe2> keys);
  AnimationClip& MoveAnchored(std::string path, std::initializer_list<Keyframe2> keys);
  AnimationClip& Scale(std::string path, AnimationCurve uniform);
  AnimationClip& Scale(std::string path, std::initializer_list<Keyframe2> keys);
  AnimationClip& Rotate(std::string path, AnimationCurve degrees);
  AnimationClip& Fade(std::string path, AnimationCurve alpha);
  AnimationClip& FadeGroup(std::string path, AnimationCurve alpha);
  AnimationClip& Tint(const std::string& path, std::initializer_list<ColorKeyframe> keys);
  AnimationClip& SetActive(std::string path, AnimationCurve onOff);
  AnimationClip& Event(float time, std::string name, std::string argument = {});

 private:
  AnimationClip& Pair(std::string path, AnimatedProperty x, AnimatedProperty y,
                      std::initializer_list<Keyframe2> keys);

  std::string name_;
  float length_;
  bool looping_;
  std::vector<CurveBinding> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace Palvenor::Engine
