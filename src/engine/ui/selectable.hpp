#pragma once
// The controls a finger works. Selectable is their base: whether a control takes input now, from
// its own flag and the canvas groups above it, and whether the finger holds it down. Button
// raises its click event when tapped.

#include <glm/vec2.hpp>

#include "engine/input/pointer_events.hpp"
#include "engine/render/camera.hpp"  // a canvas holds a camera handle
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event.hpp"
#include "engine/ui/transient.hpp"

namespace Palvenor::Engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  // The control's tap area, where a tap on it aims; without one, the object's own rectangle.
  Ref<Graphic> targetGraphic;

  // Takes input: interactable itself and under no group that is not.
  bool IsInteractable() const;
  bool IsPressed() const { return *pressed_; }
  // The centre of the tap area, in the world space of the control's canvas.
  glm::vec2 TapCentre() const;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

 protected:
  void OnDisable() override { *pressed_ = false; }

 private:
  Transient<bool> pressed_;
};

class Button : public Selectable, public IPointerClickHandler {
  LUMI_COMPONENT(Button)
 public:
  Event<> onClick;

  // Clicks the button as a tap does, when it takes input. Buttons that answer a tap in their own
  // way override it.
  virtual void Press();
  // Resumes in the frame of the next click; ends with OperationCancelled when the token fires or
  // the button is destroyed first.
  Task<> WaitForClick(CancellationToken token = {});

  void OnPointerClick(PointerEvent& event) override { Press(); }
};

}  // namespace Palvenor::Engine
