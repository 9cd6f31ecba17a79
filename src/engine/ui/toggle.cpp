#include "engine/ui/toggle.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"

namespace Palvenor::Engine {

// ---- Group

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& member : *members_)
    if (Toggle* t = member.TryGet(); t && t->IsOn()) on.push_back(t);
  return on;
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  auto on = ActiveToggles();
  return std::any_of(on.begin(), on.end(), [&](Toggle* t) { return t != &toggle; });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool allowed = std::exchange(allowSwitchOff, true);
  for (Toggle* t : ActiveToggles()) t->Set(false, notify);
  allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
  std::erase_if(*members_, [&](const Ref<Toggle>& m) { return !m || m == &toggle; });
  members_->emplace_back(&toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
  std::erase_if(*members_, [&](const Ref<Toggle>& m) { return !m || m == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
  for (Toggle* t : ActiveToggles())
    if (t != &on) t->Set(false, notify);
}

// ---- Toggle

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.TryGet()) old->Unregister(*this);
  group_.Reset(group);
  if (group && IsActiveAndEnabled()) group->Register(*this);
}

void Toggle::OnEnable() {
  if (ToggleGroup* group = group_.TryGet()) group->Register(*this);
  Show();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* group = group_.TryGet()) group->Unregister(*this);
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* group = group_.TryGet();
  bool inGroup = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
  if (!on && inGroup && !group->allowSwitchOff && !group->AnyOtherOn(*this)) return;
  isOn_ = on;
  Show();
  if (on && inGroup) group->TurnOthersOff(*this, notify);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::Show() {
  if (GameObject* mark = checkmark.TryGet()) mark->SetActive(isOn_);
}

}  // namespace Palvenor::Engine
