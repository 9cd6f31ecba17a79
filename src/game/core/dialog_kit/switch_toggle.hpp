#pragma once
// The dialog kit's switches: a sliding switch that animates from its current side to the other
// as it is pushed, and a toggle that chimes when it is turned on.

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/toggle.hpp"

namespace Veltrana {

namespace Engine = Palvenor::Engine;

class SwitchToggleBtn final : public Engine::Component {
  LUMI_COMPONENT(SwitchToggleBtn)
 public:
  Engine::Ref<Engine::Animator> switchAnimator;
  std::string animClip_PressedOnToOff;
  std::string animClip_PressedOffTo0n;
  Engine::Ref<Engine::Toggle> _thisToggle;

  // Bound to the push, before the toggle flips: animates away from the side it is on.
  void OnSwitchButtonPush();
};

class ToggleUI final : public Engine::Component {
  LUMI_COMPONENT(ToggleUI)
 public:
  std::string audioClip;
  Engine::Ref<Engine::AudioSource> audioSource;
  Engine::Ref<Engine::Toggle> toggle;

  void ToggleisOnPlaySoundEffect();
};

}  // namespace Veltrana
