/*
 * Answers a push on a switch with the matching slide animation, and a toggle turned on with a
 * sound if the player's sound switch allows it.
 */
#include "game/core/dialog_kit/switch_toggle.hpp"

#include "engine/core/log.hpp"
#include "game/core/dialog_kit/dialog_window.hpp"

namespace Veltrana {

namespace Log = Palvenor::Engine::Log;

void SwitchToggleBtn::OnSwitchButtonPush() {
  _thisToggle = GetComponent<Engine::Toggle>();
  if (!_thisToggle) return;
  const bool on = _thisToggle->IsOn();
  Log::Debug("ifBefore= {}", on ? "True" : "False");
  if (switchAnimator) switchAnimator->Play(on ? animClip_PressedOnToOff : animClip_PressedOffTo0n);
}

void ToggleUI::ToggleisOnPlaySoundEffect() {
  // Turning the toggle off comes here too and stays silent.
  if (toggle && toggle->IsOn() && audioSource && KitSoundsOn()) audioSource->PlayOneShot(audioClip);
}

}  // namespace Veltrana
