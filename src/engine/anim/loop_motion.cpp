/*
 * Poses objects from the time elapsed since each motion was enabled. OnEnable records the rest
 * pose and joins the system's list; OnAnimate then calls Pose on each listed motion, which passes
 * the place in the loop to the subclass's Apply. Apply sets the rest pose plus an offset, never
 * adding to the last frame's result, so errors don't build up. OnDisable leaves the list and
 * restores the part that moved.
 */
#include "engine/anim/loop_motion.hpp"

#include <cmath>
#include <numbers>

#include "engine/scene/game_object.hpp"

namespace Palvenor::Engine {

namespace {
constexpr float kFullTurn = 360;
// Keeps a period of zero or less from dividing by zero or running backwards.
constexpr float kMinPeriod = 1e-3f;

float Wave(float loopFraction) {
  return std::sin(2 * std::numbers::pi_v<float> * loopFraction);
}

// Rectangles on a canvas keep their place as an anchored position.
glm::vec2 PlaceOf(const Transform& t) {
  return t.IsRect() ? t.AnchoredPosition() : t.LocalPosition();
}
void Place(Transform& t, glm::vec2 p) {
  if (t.IsRect()) {
    t.SetAnchoredPosition(p);
  } else {
    t.SetLocalPosition(p);
  }
}
}  // namespace

void LoopMotion::Pose(double now) {
  Transform& t = GetTransform();
  if (posed_) {
    const Part part = Moves();
    // Must run before Apply, while the object still shows any outside change. If the last pose
    // left it at x 100 and a tween has since set 200, then 200 becomes the rest position.
    if (part == Part::Position && PlaceOf(t) != posedPosition_) restPosition_ = PlaceOf(t);
    if (part == Part::Scale && t.LocalScale() != posedScale_) restScale_ = t.LocalScale();
    if (part == Part::Rotation && t.LocalRotation() != posedRotation_)
      restRotation_ = t.LocalRotation();
  }
  double seconds = now - startedAt_;
  double loops = seconds / std::max(kMinPeriod, period) + phase;
  // With period 3 and phase 0.25, 7.5 seconds give 2.75 loops and so a fraction of 0.75. Whole
  // loops are dropped in double, before narrowing, so long runs stay smooth.
  Apply(t, static_cast<float>(loops - std::floor(loops)), seconds);
  posed_ = true;
  // Read back through the same getters that the next Pose compares with, so the exact comparison
  // there finds only outside changes.
  posedPosition_ = PlaceOf(t);
  posedScale_ = t.LocalScale();
  posedRotation_ = t.LocalRotation();
}

void LoopMotion::OnEnable() {
  Transform& t = GetTransform();
  restPosition_ = PlaceOf(t);
  restScale_ = t.LocalScale();
  restRotation_ = t.LocalRotation();
  // The values posed before an earlier disable are stale and must not be compared with.
  posed_ = false;
  LoopMotionSystem& system = LoopMotionSystem::Of(GetWorld());
  startedAt_ = GetWorld().Time();
  slot_.index = static_cast<int>(system.running_.size());
  system.running_.push_back(this);
}

void LoopMotion::OnDisable() {
  if (slot_.index < 0) return;
  auto& running = LoopMotionSystem::Of(GetWorld()).running_;
  LoopMotion* last = running.back();
  // The last motion fills the gap, so removal needs no search: taking index 1 out of 4 moves index
  // 3 to 1. If this motion is itself the last, it is written over itself, which is why its index
  // is cleared only at the end.
  running[slot_.index] = last;
  last->slot_.index = slot_.index;
  running.pop_back();
  slot_.index = -1;
  Transform& t = GetTransform();
  switch (Moves()) {
    case Part::Position:
      Place(t, restPosition_);
      break;
    case Part::Scale:
      t.SetLocalScale(restScale_);
      break;
    case Part::Rotation:
      t.SetLocalRotation(restRotation_);
      break;
  }
}

void Breathe::Apply(Transform& t, float loopFraction, double) {
  t.SetLocalScale(restScale_ * (1 + amount * Wave(loopFraction)));
}

void Bob::Apply(Transform& t, float loopFraction, double) {
  Place(t, restPosition_ + glm::vec2{0, height * Wave(loopFraction)});
}

void Spin::Apply(Transform& t, float, double seconds) {
  // Spin ignores period, and phase counts as part of a full turn: 30 degrees a second for 13
  // seconds is 390, which wraps to 30.
  double turned = degreesPerSecond * seconds + phase * kFullTurn;
  t.SetLocalRotation(restRotation_ + static_cast<float>(std::fmod(turned, kFullTurn)));
}

LoopMotionSystem& LoopMotionSystem::Of(World& world) {
  if (auto* system = world.GetSystem<LoopMotionSystem>()) return *system;
  auto& system = world.AddSystem<LoopMotionSystem>();
  system.world_ = &world;
  return system;
}

void LoopMotionSystem::OnAnimate(double) {
  // Posing never switches objects on or off, so the list stays as it is while it runs.
  for (LoopMotion* motion : running_) motion->Pose(world_->Time());
}

}  // namespace Palvenor::Engine
