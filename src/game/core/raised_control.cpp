/*
 * Raise adds a canvas and an input group to the control and keeps references to both, which Lower
 * uses to destroy the same two.
 */
#include "game/core/raised_control.hpp"

#include <utility>

#include "engine/core/world.hpp"

namespace Palvenor::Core {

void RaisedControl::Raise(Engine::GameObject& control, int order, Touch touch) {
  if (IsRaised()) return;
  control_ = control;
  auto& canvas = control.AddComponent<Engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayer = kSortingLayer;
  canvas.sortingOrder = order;
  canvas_ = canvas;
  auto& receiver = control.AddComponent<Engine::CanvasGroup>();
  if (touch == Touch::Taken) {
    // A group that ignores its parents' keeps the control live even under a locked screen.
    receiver.ignoreParentGroups = true;
    receiver.blocksRaycasts = true;
    receiver.interactable = true;
  } else {
    receiver.blocksRaycasts = false;
  }
  receiver_ = receiver;
}

bool RaisedControl::Lower() {
  control_ = {};
  // The exchange empties the fields before anything is destroyed, so a second Lower finds nothing
  // and returns false.
  auto* receiver = std::exchange(receiver_, {}).TryGet();
  auto* canvas = std::exchange(canvas_, {}).TryGet();
  if (receiver) receiver->GetWorld().Destroy(*receiver);
  if (canvas) canvas->GetWorld().Destroy(*canvas);
  return receiver && canvas;
}

int RaisedControl::DrawingOrder(const Engine::GameObject& object) {
  // The walk starts at the parent, so a canvas on the object itself does not count. A parent
  // canvas of order 5 that neither overrides sorting nor is the root is passed over for a root of
  // order 20.
  for (auto* up = object.Parent(); up; up = up->Parent())
    if (auto* drawing = up->GetComponent<Engine::Canvas>();
        drawing && (drawing->overrideSorting || drawing->IsRootCanvas()))
      return drawing->sortingOrder;
  return 0;
}

}  // namespace Palvenor::Core
