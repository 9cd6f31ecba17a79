#pragma once
// Tweens: values that move over frame time with an easing curve, a delay, loops and a completion
// callback; move, scale and rotate tweens of objects, value tweens and delayed calls. A tween
// bound to an object dies with it, and can be killed by object or through a token.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object.hpp"
#include "engine/task/cancellation.hpp"
#include "engine/tween/easing.hpp"

namespace Palvenor::Engine {

class GameObject;
class TweenSystem;

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// A handle to a tween; stale handles (the tween finished or was killed) do nothing.
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(double seconds);
  // count -1 loops for ever; a Yoyo loop plays forwards then backwards.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // The end value is taken as an offset from the start value.
  Tween& SetRelative();
  Tween& SetLink(CancellationToken token);
  Tween& OnComplete(std::function<void()> callback);

  bool IsActive() const;
  void Kill(bool complete = false);

  // Resumes when the tween completes or is killed.
  bool await_ready() const { return !IsActive(); }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const {}

 private:
  friend class TweenSystem;
  Tween(TweenSystem* s, std::uint32_t index, std::uint32_t generation)
      : system_(s), index_(index), generation_(generation) {}
  struct Data* Get() const;

  TweenSystem* system_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

class TweenSystem {
 public:
  TweenSystem();
  ~TweenSystem();

  // Object tweens: local position, world position, local scale, local rotation (degrees).
  Tween Move(GameObject& target, glm::vec2 to, double duration);
  Tween MoveWorld(GameObject& target, glm::vec2 to, double duration);
  Tween Scale(GameObject& target, glm::vec2 to, double duration);
  Tween Rotate(GameObject& target, float toDegrees, double duration);
  Tween AnchorPosition(GameObject& target, glm::vec2 to, double duration);
  // A float from -> to, handed to the setter each frame; bound to the target when given.
  Tween Value(float from, float to, double duration, std::function<void(float)> setter,
              Object* target = nullptr);
  // Calls back once after the delay, or every `seconds` for ever with SetLoops(-1).
  Tween DelayedCall(double seconds, std::function<void()> callback, Object* target = nullptr);

  bool IsTweening(const Object& target) const;
  // Kills the tweens bound to the target; with complete, they jump to their end first.
  int Kill(const Object& target, bool complete = false);
  void Clear();
  std::size_t ActiveCount() const { return activeCount_; }

  void Update(double deltaSeconds);

 private:
  friend class Tween;
  Tween Make(Object* target, double duration);
  void Finish(std::uint32_t index, bool completed);

  std::vector<std::unique_ptr<struct Data>> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t activeCount_ = 0;
  bool updating_ = false;
};

}  // namespace Palvenor::Engine
