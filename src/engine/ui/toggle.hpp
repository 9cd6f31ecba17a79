#pragma once
// Switches: a Toggle is on or off and flips when tapped (the consent box, the settings'
// switches).

#include "engine/ui/selectable.hpp"

namespace Palvenor::Engine {

class Toggle : public Selectable, public IPointerClickHandler {
  LUMI_COMPONENT(Toggle)
 public:
  Ref<GameObject> checkmark;  // shown while on
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Tells the listeners when the state changes.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  void Set(bool on, bool notify);
  void Show();

  bool isOn_ = false;
};

}  // namespace Palvenor::Engine
