/*
 * Flips a switch on a click if it takes input; a real change is stored and shown by the checkmark
 * before listeners hear of it.
 */
#include "engine/ui/toggle.hpp"

#include "engine/scene/game_object.hpp"

namespace Palvenor::Engine {

void Toggle::OnEnable() {
  Show();
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  Show();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::Show() {
  if (GameObject* mark = checkmark.TryGet()) mark->SetActive(isOn_);
}

}  // namespace Palvenor::Engine
