#pragma once
// The button of every screen and popup: a tap plays its "Pressed" animation, delivers the click a
// moment later, and then lets half a second pass before it takes another tap, so that a double
// tap never runs a handler twice.

#include "engine/anim/animator.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/transient.hpp"

namespace Palvenor::Core {

class AnimatedButton : public Engine::Button {
  LUMI_COMPONENT(AnimatedButton)
 public:
  // The press is seen before its handler runs.
  static constexpr double kClickDelaySeconds = 0.01;
  static constexpr double kBlockSeconds = 0.5;
  static constexpr const char* kPressedTrigger = "Pressed";

  // Ignored unless the button takes input and is not resting from the last tap.
  void OnPointerClick(Engine::PointerEvent& event) override;
  // Plays the press and delivers the click, when the button is active and enabled.
  void Press() override;
  Engine::Task<> InvokeOnClickAction();
  Engine::Task<> BlockInputTemporarily();
  bool IsInputBlocked() const { return *blockInput_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Animator> animator_;
  Engine::Transient<bool> blockInput_;
};

}  // namespace Palvenor::Core
