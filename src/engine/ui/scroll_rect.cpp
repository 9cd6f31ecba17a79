/*
 * Moves a content rectangle under a view, with bounds measured in the space of the content's
 * parent so that gaps can be added straight to the content's anchored position. A drag places the
 * content relative to where it began while Update measures its speed; after release Update lets it
 * coast or springs it back. Overshoot is the shared test of the ends and returns the correction a
 * move would need. Updates run from Wake until both speed and gap are gone, or until Rest or
 * disabling ends them.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include "engine/core/world.hpp"

namespace Palvenor::Engine {

namespace {
// Below these the view is at rest: a gap of a hundredth of a unit, a speed of one unit a second.
constexpr float kRestDistance = 0.01f;
constexpr float kRestSpeed = 1;
// How quickly the measured speed of a dragged view follows the finger, per second.
constexpr float kVelocityFollowRate = 10;
// How hard a view pulled past its end resists: the stretch approaches one view size.
constexpr float kRubberStiffness = 0.55f;

// Turns the distance pulled past an end into the stretch shown, keeping its sign. With a view of
// 1000, a pull of 1000 shows about 355.
float RubberDelta(float overStretching, float viewSize) {
  return (1 - 1 / (std::abs(overStretching) * kRubberStiffness / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards the target, exact for any frame time.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when the time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Close to exp(-x) and between 0 and 1 for positive x, so a long frame still brings the value
  // towards the target.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((target - current > 0) == (output > target)) {  // overshot: stop on the target
    output = target;
    velocity = 0;
  }
  return output;
}
}  // namespace

// ---- Geometry

const Transform& ScrollRect::ViewTransform() const {
  return viewport ? viewport->GetTransform() : GetTransform();
}

// Takes the box around all four corners, so a rotated object is covered too. Content must be set,
// because its parent defines the space; callers check that first.
ScrollRect::Bounds ScrollRect::BoundsOf(const Transform& object) const {
  Rect r = object.LocalRect();
  const Affine2& toWorld = object.LocalToWorld();
  GameObject* parent = content->Parent();
  constexpr float kFar = std::numeric_limits<float>::max();
  Bounds b{glm::vec2(kFar), glm::vec2(-kFar)};
  for (glm::vec2 corner :
       {r.Min(), glm::vec2{r.x + r.width, r.y}, r.Max(), glm::vec2{r.x, r.y + r.height}}) {
    glm::vec2 world = toWorld.Apply(corner);
    glm::vec2 p = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  return BoundsOf(ViewTransform());
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  Bounds b = BoundsOf(content->GetTransform());
  Bounds view = ViewBounds();
  // Content smaller than the view counts as the view's size, placed by its pivot: a list pinned
  // at its top stays at the top.
  glm::vec2 pivot = content->GetTransform().Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = view.Size()[axis] - b.Size()[axis];
    if (excess <= 0) continue;
    // With a view from 0 to 1000 and content from 600 to 1000, pivot 1, the excess is 600 and the
    // centre moves from 800 to 500. The box then equals the view, so no gap is reported.
    float centre = b.Center()[axis] - excess * (pivot[axis] - 0.5f);
    b.min[axis] = centre - view.Size()[axis] / 2;
    b.max[axis] = centre + view.Size()[axis] / 2;
  }
  return b;
}

// The delta is a move not yet made. With a view from 0 to 100 and content from -50 to 150, a delta
// of 70 would leave a gap of 20 at the low end, so the result is -20. Both ends cannot be short at
// once, as ContentBounds is at least as large as the view.
glm::vec2 ScrollRect::Overshoot(glm::vec2 delta) const {
  glm::vec2 offset{0, 0};
  if (movement == Movement::Unrestricted) return offset;
  Bounds view = ViewBounds();
  Bounds box = ContentBounds();
  const bool axes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    float minOffset = view.min[axis] - (box.min[axis] + delta[axis]);
    float maxOffset = view.max[axis] - (box.max[axis] + delta[axis]);
    if (minOffset < -kRestDistance) {
      offset[axis] = minOffset;
    } else if (maxOffset > kRestDistance) {
      offset[axis] = maxOffset;
    }
  }
  return offset;
}

glm::vec2 ScrollRect::ContentPosition() const {
  return content->GetTransform().AnchoredPosition();
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  glm::vec2 now = ContentPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  PlaceContent(position);
}

void ScrollRect::PlaceContent(glm::vec2 position) {
  // Listeners hear of real changes only, not of each frame that leaves the content in place.
  if (position == ContentPosition()) return;
  content->GetTransform().SetAnchoredPosition(position);
  onValueChanged.Invoke(NormalizedPosition());
}

glm::vec2 ScrollRect::ToContentSpace(glm::vec2 world) const {
  GameObject* parent = content->Parent();
  return parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

// ---- Position

glm::vec2 ScrollRect::NormalizedPosition() const {
  if (!content) return {0, 0};
  Bounds view = ViewBounds();
  Bounds box = ContentBounds();
  glm::vec2 result;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = box.Size()[axis] - view.Size()[axis];
    if (hidden <= 0) {
      result[axis] = view.min[axis] > box.min[axis] ? 1.f : 0.f;
    } else {
      // 0 puts the low edges (left or bottom) together, 1 the high ones. A view from 0 to 100 over
      // content from -50 to 250 hides 200 and gives 0.25.
      result[axis] = (view.min[axis] - box.min[axis]) / hidden;
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  if (!content) return;
  Bounds view = ViewBounds();
  Bounds box = ContentBounds();
  float hidden = box.Size()[axis] - view.Size()[axis];
  glm::vec2 position = ContentPosition();
  // Solves NormalizedPosition for the content's place. It goes through PlaceContent, so it also
  // moves an axis the user cannot scroll.
  position[axis] += view.min[axis] - value * hidden - box.min[axis];
  PlaceContent(position);
  motion_->velocity[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedPosition(0, position.x);
  SetNormalizedPosition(1, position.y);
}

void ScrollRect::CenterOn(const GameObject& item) {
  if (!content) return;
  MoveBy(ViewBounds().Center() - BoundsOf(item.GetTransform()).Center());
}

void ScrollRect::ScrollTo(const GameObject& item, float belowTop) {
  if (!content) return;
  // Y points up, so a view top at 500 and a distance of 200 put the item's centre at 300.
  const float at = ViewBounds().max.y - belowTop;
  MoveBy({0, at - BoundsOf(item.GetTransform()).Center().y});
}

void ScrollRect::MoveBy(glm::vec2 shift) {
  if (!horizontal) shift.x = 0;
  if (!vertical) shift.y = 0;
  StopMovement();
  // Overshoot trims the move at the ends, so an item near an end may stop short of the place asked
  // for.
  SetContentPosition(ContentPosition() + shift + Overshoot(shift));
}

// ---- Motion

void ScrollRect::Wake() {
  if (motion_->visiting || !content) return;
  motion_->visiting = true;
  // Without this the first measured speed of a drag would include movement from before the view
  // woke.
  motion_->previous = ContentPosition();
  SetUpdating(true);
}

void ScrollRect::Rest() {
  motion_->velocity = {0, 0};
  motion_->visiting = false;
  SetUpdating(false);
}

// Clears the speed but not the updates, so a stretched elastic view still springs back; Rest ends
// both.
void ScrollRect::StopMovement() {
  motion_->velocity = {0, 0};
}

void ScrollRect::OnDisable() {
  *motion_ = {};
  SetUpdating(false);
}

float ScrollRect::Settle(int axis, float position, float overshoot, float dt) {
  float& speed = motion_->velocity[axis];
  if (movement == Movement::Elastic && overshoot != 0) {
    float target = position + overshoot;
    position = SmoothDamp(position, target, speed, elasticity, dt);
    if (std::abs(target - position) < kRestDistance) {
      position = target;
      speed = 0;
    }
  } else if (inertia) {
    // The rate is the share of speed left after one second, whatever the frame time: at 0.1, a
    // speed of 1000 falls to 100.
    speed *= std::pow(decelerationRate, dt);
    if (std::abs(speed) < kRestSpeed) speed = 0;
    position += speed * dt;
  } else {
    speed = 0;
  }
  return position;
}

void ScrollRect::Update() {
  auto dt = static_cast<float>(GetWorld().DeltaTime());
  if (!content || dt <= 0) return;
  Motion& m = *motion_;
  if (!m.dragging) {
    glm::vec2 overshoot = Overshoot({0, 0});
    glm::vec2 position = ContentPosition();
    const bool axes[2] = {horizontal, vertical};
    // Speed left on a locked axis would never decay and would keep the view from coming to rest.
    for (int axis = 0; axis < 2; ++axis) m.velocity[axis] = axes[axis] ? m.velocity[axis] : 0;
    for (int axis = 0; axis < 2; ++axis)
      if (axes[axis]) position[axis] = Settle(axis, position[axis], overshoot[axis], dt);
    if (movement == Movement::Clamped) position += Overshoot(position - ContentPosition());
    SetContentPosition(position);
  } else {
    glm::vec2 measured = (ContentPosition() - m.previous) / dt;
    // Smooths out uneven finger movement. At 0.02 seconds a frame, a steady 500 reads as 100 after
    // one frame and 180 after two; the cap keeps long frames from overshooting.
    m.velocity += (measured - m.velocity) * std::min(1.f, dt * kVelocityFollowRate);
  }
  m.previous = ContentPosition();
  // The gap is tested as well as the speed, since a stretched view can stand still for a moment
  // and still need to return.
  if (!m.dragging && m.velocity == glm::vec2{0, 0} && Overshoot({0, 0}) == glm::vec2{0, 0}) {
    m.visiting = false;
    SetUpdating(false);
  }
}

// ---- Finger and wheel

void ScrollRect::OnInitializePotentialDrag(PointerEvent&) {
  StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  if (!content) return;
  Motion& m = *motion_;
  m.dragging = true;
  // From where the finger went down, so the content keeps under it past the drag threshold.
  m.pointerStart = ToContentSpace(event.pressWorld);
  m.contentStart = ContentPosition();
  Wake();
}

void ScrollRect::OnDrag(PointerEvent& event) {
  Motion& m = *motion_;
  if (!m.dragging || !content) return;
  // Worked out from the start of the drag, not from the last position, so the rubber resistance
  // does not build up from event to event.
  glm::vec2 position = m.contentStart + ToContentSpace(event.world) - m.pointerStart;
  glm::vec2 offset = Overshoot(position - ContentPosition());
  position += offset;
  if (movement == Movement::Elastic) {
    Bounds view = ViewBounds();
    // The offset has already brought the position back to the end; this gives part of the pull
    // back as stretch.
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
  }
  SetContentPosition(position);
}

bool ScrollRect::AcceptsDrag(glm::vec2 direction) const {
  // An exact diagonal counts as sideways.
  bool sideways = std::abs(direction.x) >= std::abs(direction.y);
  return sideways ? horizontal : vertical;
}

void ScrollRect::OnEndDrag(PointerEvent&) {
  if (!motion_->dragging) return;
  // Cleared before OnReleased, so that a subclass can start its own movement there with the drag
  // over.
  motion_->dragging = false;
  OnReleased();
}

void ScrollRect::OnScroll(PointerEvent& event) {
  if (!content) return;
  float step = event.wheel * kWheelStepUnits * scrollSensitivity;
  glm::vec2 delta{0, 0};
  // Away from the user shows what lies above, or on a sideways view what lies to the left.
  if (vertical) {
    delta.y = -step;
  } else {
    delta.x = step;
  }
  glm::vec2 position = ContentPosition() + delta;
  if (movement == Movement::Clamped) position += Overshoot(delta);
  SetContentPosition(position);
  // An elastic view may have been taken past its end by the wheel, and only Update brings it back.
  Wake();
}

}  // namespace Palvenor::Engine
