#pragma once
// Routes the finger to the UI: at a press it finds the graphic under the finger and the handlers
// on it or above it, then tells them of the press, the release, a click, a drag and the wheel. It
// also tells the game where the finger is, so that the board can read touches in the world, and
// of every press wherever it lands, and lets a flow block all input for a while.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/world.hpp"
#include "engine/input/pointer_events.hpp"
#include "engine/reactive/reactive.hpp"

namespace Palvenor::Engine {

class Canvas;
class RenderSystem;
class Selectable;

// Keeps input blocked while it lives (or until released); blocks nest.
class InputLock {
 public:
  InputLock() = default;
  explicit InputLock(std::weak_ptr<int> count) : count_(std::move(count)) {}
  InputLock(InputLock&& other) noexcept : count_(std::exchange(other.count_, {})) {}
  InputLock& operator=(InputLock&& other) noexcept {
    if (this != &other) {
      Release();
      count_ = std::exchange(other.count_, {});
    }
    return *this;
  }
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;
  ~InputLock() { Release(); }

  void Release() {
    if (auto count = std::exchange(count_, {}).lock()) --*count;
  }

 private:
  std::weak_ptr<int> count_;
};

// A control that a tap at its centre would reach now.
struct ReachableControl {
  std::string name;
  glm::vec2 pixel{0, 0};  // its centre, screen pixels from the top left
  Selectable* control = nullptr;
};

class EventSystem final : public WorldSystem {
 public:
  // How far a held finger moves before the press becomes a drag: a tap wobbles less than this.
  static constexpr float kDragThresholdPixels = 10;

  explicit EventSystem(World& world);
  ~EventSystem() override;

  // The finger, for input read in the world. While input is blocked nothing goes down or up.
  bool PointerPressed() const { return !IsBlocked() && input_.pressed; }
  bool PointerHeld() const { return !IsBlocked() && input_.down; }
  bool PointerReleased() const { return !IsBlocked() && input_.released; }
  glm::vec2 PointerPosition() const { return input_.pointer; }
  // Whether the current press has become a drag.
  bool IsDragging() const;

  [[nodiscard]] InputLock Block() {
    ++*blocks_;
    return InputLock(blocks_);
  }
  bool IsBlocked() const { return *blocks_ > 0; }

  // Every press that input lets through, at its screen position, told before any control hears
  // it. Listening takes nothing from the controls: a panel that closes at a tap elsewhere leaves
  // that tap to whatever lies under the finger.
  Subject<glm::vec2>& Presses() { return presses_; }
  // Whether a screen point falls inside an object's rectangle on its canvas, as a press there
  // would find it.
  bool IsInsideRect(const GameObject& object, glm::vec2 pixel) const;

  // Every interactable control that a tap at its centre would reach, in no particular order.
  std::vector<ReachableControl> ReachableControls() const;

  // The first active, enabled component implementing I on the object or one of its parents.
  template <class I>
  static I* FindHandler(GameObject* object);

  void OnInput(const InputFrame& input) override;
  void OnTeardown() override;

 private:
  struct Press;
  struct Hit {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 world{0, 0};
  };

  RenderSystem* Render() const;
  Hit RaycastAt(glm::vec2 pixel) const;
  glm::vec2 CanvasPoint(const Press& press, glm::vec2 pixel) const;
  PointerEvent MakeEvent(const Press& press) const;
  void BeginPress();
  void MovePress();
  void BeginDrag(Press& press);
  void EndPress();
  void CancelPress();
  void DeliverWheel();

  World& world_;
  InputFrame input_;
  glm::vec2 previousPointer_{0, 0};
  std::shared_ptr<int> blocks_ = std::make_shared<int>(0);
  std::unique_ptr<Press> press_;
  Subject<glm::vec2> presses_;
};

template <class I>
I* EventSystem::FindHandler(GameObject* object) {
  for (GameObject* go = object; go; go = go->Parent()) {
    if (!go->ActiveInHierarchy()) continue;
    for (auto& c : go->Components())
      if (auto* handler = dynamic_cast<I*>(c.get()); handler && c->IsActiveAndEnabled())
        return handler;
  }
  return nullptr;
}

}  // namespace Palvenor::Engine
