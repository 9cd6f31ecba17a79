#pragma once
// Lifts a control above a tutorial's dark cover: the control gets a canvas that sorts on its own,
// on the UI layer, at the order the tutorial gives, and draws above the cover. Whether it then
// takes the taps that land on it is the tutorial's say: a control the player is to use gets an
// input receiver that keeps it live whatever the groups above it say; anything else lets its taps
// fall through to the cover, as a canvas without a receiver of its own does. Lowering destroys
// exactly what was added.

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace Palvenor::Core {

class RaisedControl {
 public:
  enum class Touch { FallsThrough, Taken };
  static constexpr const char* kSortingLayer = "UI";

  // Nothing when this one lifts a control already.
  void Raise(Engine::GameObject& control, int order, Touch touch);
  // Nothing when nothing is lifted; false when what was added has gone already.
  bool Lower();
  bool IsRaised() const { return canvas_.TryGet() && receiver_.TryGet(); }
  Engine::GameObject* Control() const { return control_.TryGet(); }

  // The sorting order of the canvas an object is drawn on: its nearest ancestor's canvas that
  // sorts on its own, or the root canvas.
  static int DrawingOrder(const Engine::GameObject& object);

 private:
  Engine::Ref<Engine::GameObject> control_;
  Engine::Ref<Engine::Canvas> canvas_;
  Engine::Ref<Engine::CanvasGroup> receiver_;
};

}  // namespace Palvenor::Core
