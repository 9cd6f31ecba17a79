#include "game/core/animated_button.hpp"

#include "engine/core/world.hpp"

namespace Palvenor::Core {

void AnimatedButton::Start() {
  animator_ = GetComponent<Engine::Animator>();
}

void AnimatedButton::OnPointerClick(Engine::PointerEvent&) {
  if (!IsInteractable() || *blockInput_) return;
  *blockInput_ = true;
  Press();
  BlockInputTemporarily().Forget();
}

void AnimatedButton::Press() {
  if (!IsActiveAndEnabled()) return;
  if (auto* own = animator_.TryGet()) own->SetTrigger(kPressedTrigger);
  InvokeOnClickAction().Forget();
}

// Neither wait ends with the button: a click that was taken is delivered even when its screen
// closes within the delay.
Engine::Task<> AnimatedButton::InvokeOnClickAction() {
  co_await Engine::Delay(kClickDelaySeconds);
  onClick.Invoke();
}

Engine::Task<> AnimatedButton::BlockInputTemporarily() {
  co_await Engine::Delay(kBlockSeconds);
  *blockInput_ = false;
}

}  // namespace Palvenor::Core
