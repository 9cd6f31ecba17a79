/*
 * Decides whether a control takes input by walking up through its canvas groups. A press is held
 * only if that answer is yes when the finger goes down, and Press raises the click, which
 * WaitForClick turns into something a task can await, under the same test.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/world.hpp"

namespace Palvenor::Engine {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const GameObject* go = &GetGameObject(); go; go = go->Parent()) {
    auto* group = go->GetComponent<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    if (!group->interactable) return false;
    // Read after the group's own flag, so a group that ignores its parents can still block the
    // control itself.
    if (group->ignoreParentGroups) break;
  }
  return true;
}

glm::vec2 Selectable::TapCentre() const {
  const Transform& area = targetGraphic ? targetGraphic->GetTransform() : GetTransform();
  return area.TransformPoint(area.LocalRect().Center());
}

void Selectable::OnPointerDown(PointerEvent&) {
  *pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(PointerEvent&) {
  *pressed_ = false;
}

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

Task<> Button::WaitForClick(CancellationToken token) {
  // Shared between the listener and the wait's condition, so the flag lives as long as either
  // holds it.
  auto clicked = std::make_shared<bool>(false);
  // Disposed however the wait ends, so a cancelled wait leaves no listener behind.
  struct Unsubscribe {
    Subscription subscription;
    ~Unsubscribe() { subscription.Dispose(); }
  } guard{onClick.Subscribe(nullptr, [clicked] { *clicked = true; })};
  auto link = CancellationSource::Linked({token, DestroyToken()});
  co_await WaitUntil([clicked] { return *clicked; }, link.Token());
}

}  // namespace Palvenor::Engine
