#pragma once
// What the event system tells the UI about a finger: the record of one pointer event and the
// handler interfaces a component implements to hear it. A press goes to the first component that
// handles it on the object under the finger or on one of its parents.

#include <glm/vec2.hpp>

namespace Palvenor::Engine {

class Canvas;
class GameObject;

struct PointerEvent {
  glm::vec2 position{0, 0};       // now, in screen pixels from the top left
  glm::vec2 pressPosition{0, 0};  // where the press began
  glm::vec2 delta{0, 0};          // screen pixels moved since the last frame
  glm::vec2 world{0, 0};          // position in the world space of the canvas that was hit
  glm::vec2 pressWorld{0, 0};     // pressPosition in the same space
  float wheel = 0;                // wheel steps, positive away from the user
  bool dragging = false;
  // Valid during the call only.
  GameObject* pressed = nullptr;  // the object whose graphic the press hit
  Canvas* canvas = nullptr;       // the canvas of that graphic
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

// A press and a release over the same handler, with no drag taken over by another handler.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

// Told at the press that a drag may follow, so that a moving view can stop under the finger.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
  // Whether to take a drag that set off this way (screen pixels); one declined goes to the next
  // drag handler up the tree, so a list that scrolls up and down inside a sideways pager leaves
  // sideways drags to the pager.
  virtual bool AcceptsDrag(glm::vec2 direction) const { return true; }
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEvent& event) = 0;
};

}  // namespace Palvenor::Engine
