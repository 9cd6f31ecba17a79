#pragma once
// Switches: a Toggle is on or off and flips when tapped; toggles in one ToggleGroup are
// exclusive, so turning one on turns the others off (the consent box, the settings' switches,
// a pair of tabs).

#include <vector>

#include "engine/ui/selectable.hpp"

namespace Palvenor::Engine {

class Toggle;

class ToggleGroup : public Component {
  LUMI_COMPONENT(ToggleGroup)
 public:
  // Whether the toggle that is on may be turned off, leaving none on.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(const Toggle& toggle);
  void TurnOthersOff(const Toggle& on, bool notify);
  bool AnyOtherOn(const Toggle& toggle) const;

  // Filled by the toggles as they are enabled, so a copy starts empty.
  Transient<std::vector<Ref<Toggle>>> members_;
};

class Toggle : public Selectable, public IPointerClickHandler {
  LUMI_COMPONENT(Toggle)
 public:
  Ref<GameObject> checkmark;  // shown while on
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Tells the listeners when the state changes. In a group that does not allow switching off,
  // its only toggle that is on stays on.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const { return group_.TryGet(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void Show();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace Palvenor::Engine
