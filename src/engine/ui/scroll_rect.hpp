#pragma once
// A view that a finger scrolls: content larger than its viewport moves behind it (the viewport
// carries a RectMask to clip it). A drag moves the content with the finger; let go, it glides on
// and slows down, and pulled past an end it springs back. The wheel scrolls it too. It is visited
// only while it moves, so a view at rest costs nothing.

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/input/pointer_events.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/event.hpp"
#include "engine/ui/transient.hpp"

namespace Palvenor::Engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  LUMI_COMPONENT(ScrollRect)
 public:
  enum class Movement : std::uint8_t {
    Unrestricted,  // the content goes anywhere
    Elastic,       // past an end it stretches, and springs back when let go
    Clamped,       // it stops at the ends
  };
  // Reference units the content moves for one wheel step.
  static constexpr float kWheelStepUnits = 60;

  Ref<GameObject> content;   // a child of the viewport, usually
  Ref<GameObject> viewport;  // none: this object
  bool horizontal = true;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  float elasticity = 0.1f;          // about how many seconds the spring back takes
  bool inertia = true;              // whether a released view glides on
  float decelerationRate = 0.135f;  // the share of its speed a gliding view keeps each second
  float scrollSensitivity = 1;      // multiplies the wheel step
  // The new normalized position, whenever the content has moved.
  Event<glm::vec2> onValueChanged;

  // 0 shows the left or bottom end of the content, 1 the right or top end.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  void SetNormalizedPosition(int axis, float value);
  // Moves the content at once so the item (inside it) sits in the middle of the view, or as near
  // as the ends allow; a map opens on the current level so.
  void CenterOn(const GameObject& item);
  // Moves the content at once so the item's centre stands that far below the top of the view,
  // or as near as the ends allow; a list opens on the row that wants the player so.
  void ScrollTo(const GameObject& item, float belowTop);
  // Content units per second.
  glm::vec2 Velocity() const { return motion_->velocity; }
  void StopMovement();
  bool IsDragging() const { return motion_->dragging; }
  // Whether the view is gliding, springing back or held by a finger (and so visited each frame).
  bool IsMoving() const { return motion_->visiting; }

  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  // A view that scrolls one way only leaves drags that set off mostly the other way.
  bool AcceptsDrag(glm::vec2 direction) const override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

 protected:
  void OnDisable() override;
  void Update() override;

  // What happens when the finger lets go; by default the view glides on.
  virtual void OnReleased() { Wake(); }

  // Geometry, in the space of the content's parent, where the content's position is given.
  struct Bounds {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
  };
  const Transform& ViewTransform() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // The rectangle of any object, in the content's parent's space.
  Bounds BoundsOf(const Transform& object) const;
  glm::vec2 ContentPosition() const;
  // Moves the content along the enabled axes and tells the listeners when it moved.
  void SetContentPosition(glm::vec2 position);
  // Moves the content at once by that much, held at the ends as far as the movement says.
  void MoveBy(glm::vec2 shift);
  // How far the content must move to show no gap, were it moved by delta.
  glm::vec2 Overshoot(glm::vec2 delta) const;
  void Wake();
  // Stops the view where it is and stops visiting it: a derived view moves the content itself.
  void Rest();

 private:
  struct Motion {
    bool dragging = false;
    bool visiting = false;
    glm::vec2 velocity{0, 0};
    glm::vec2 pointerStart{0, 0};
    glm::vec2 contentStart{0, 0};
    glm::vec2 previous{0, 0};
  };
  glm::vec2 ToContentSpace(glm::vec2 world) const;
  void PlaceContent(glm::vec2 position);
  float Settle(int axis, float position, float overshoot, float dt);

  Transient<Motion> motion_;
};

}  // namespace Palvenor::Engine
