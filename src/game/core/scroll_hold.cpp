/*
 * The constructor records in held_ the views it switches off, and Release empties that list as it
 * switches them on.
 */
#include "game/core/scroll_hold.hpp"

#include <utility>

namespace Palvenor::Core {

ScrollHold::ScrollHold(Engine::GameObject& inside) {
  for (auto* object = &inside; object; object = object->Parent())
    for (const auto& component : object->Components()) {
      auto* view = Engine::ComponentCast::As<Engine::ScrollRect>(component.get());
      // A view that was off already is not recorded, so Release cannot switch on what something
      // else had switched off.
      if (!view || !view->Enabled()) continue;
      view->StopMovement();
      view->SetEnabled(false);
      held_.emplace_back(view);
    }
}

ScrollHold::ScrollHold(ScrollHold&& other) noexcept : held_(std::exchange(other.held_, {})) {}

ScrollHold& ScrollHold::operator=(ScrollHold&& other) noexcept {
  if (this != &other) {
    // Overwriting the list first would leave the views held so far switched off.
    Release();
    held_ = std::exchange(other.held_, {});
  }
  return *this;
}

void ScrollHold::Release() {
  for (auto& view : std::exchange(held_, {}))
    if (auto* live = view.TryGet()) live->SetEnabled(true);
}

}  // namespace Palvenor::Core
