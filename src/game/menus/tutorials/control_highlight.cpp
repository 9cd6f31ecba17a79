/*
 * Lifts one control of the menu for a tutorial and keeps the hand and the words beside it. Raise
 * and Lower are a pair around two members, one for the lifted control and one for the hold on
 * scrolling; FollowControl reads the first and does nothing when no control is lifted.
 */
#include "game/menus/tutorials/control_highlight.hpp"

#include "engine/core/world.hpp"
#include "game/menus/main_menu_controller.hpp"
#include "game/menus/menu_templates.hpp"

namespace Palvenor::Game::Tutorials {

void ShowHomePage(Engine::World& world) {
  auto* menu = world.FindObjectOfType<MainMenuController>();
  auto* pager = menu ? menu->scrollSnapBehaviour.TryGet() : nullptr;
  if (!pager || pager->CurrentPage() == kHomePage) return;
  pager->GoToPage(kHomePage, false);
  // The controller is told of the page separately, right after the pager is moved, so that both
  // agree on the page shown.
  menu->OnScrollToPage(kHomePage);
}

void ControlHighlight::Raise(Engine::GameObject& control, Engine::GameObject* overlay,
                             Engine::GameObject* hand, Engine::GameObject* words) {
  if (IsRaised()) return;
  raised_.Raise(control, kSortingOrder, Core::RaisedControl::Touch::Taken);
  still_ = Core::ScrollHold(control);
  if (overlay) overlay->SetActive(true);
  if (hand) hand->SetActive(true);
  FollowControl(hand, words);
}

bool ControlHighlight::Lower(Engine::GameObject* overlay, Engine::GameObject* hand) {
  // Released before the early return; otherwise the pages would stay held when the lifted parts
  // are already gone.
  still_.Release();
  if (!raised_.Lower()) return false;
  if (overlay) overlay->SetActive(false);
  if (hand) hand->SetActive(false);
  return true;
}

namespace {

void PlaceBy(const Engine::Transform& target, Engine::GameObject* object, glm::vec2 offset) {
  auto* parent = object ? object->Parent() : nullptr;
  if (!parent) return;
  // The offset is in the control's own units, so it scales with the control.
  const glm::vec2 at = target.TransformPoint(target.LocalRect().Center() + offset);
  object->GetTransform().SetLocalPosition(parent->GetTransform().InverseTransformPoint(at));
}

}  // namespace

void ControlHighlight::FollowControl(Engine::GameObject* hand, Engine::GameObject* words) const {
  auto* control = raised_.Control();
  if (!control || !IsRaised()) return;
  PlaceBy(control->GetTransform(), hand, kHandOffset);
  PlaceBy(control->GetTransform(), words, kWordsOffset);
}

}  // namespace Palvenor::Game::Tutorials
