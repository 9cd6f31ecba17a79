#pragma once
// Idle motion that loops for ever, so a resting screen breathes a little: Breathe swells and
// shrinks, Bob rises and sinks, Spin turns. Each is a function of the time since it was switched
// on, not stepped frame by frame; only those switched on are visited, and switching one off puts
// its object back in its rest pose. Whatever else moves, scales or turns the object meanwhile (a
// layout group placing it, a tween) gives it a new rest pose, around which the motion goes on.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/world.hpp"
#include "engine/scene/component.hpp"

namespace Palvenor::Engine {

class LoopMotion : public Component {
 public:
  float period = 3;  // seconds of one loop
  float phase = 0;   // 0..1 of a loop to start at, so neighbours need not move in step

  // Places the object for the time since the motion was switched on.
  void Pose(double now);

 protected:
  // The one part of the pose a motion changes; only that part is rested, followed and put back.
  enum class Part { Position, Scale, Rotation };
  virtual Part Moves() const = 0;
  virtual void Apply(Transform& t, float loopFraction, double seconds) = 0;
  void OnEnable() override;
  void OnDisable() override;

  // The pose the object had when the motion started, or was last given from outside.
  glm::vec2 restPosition_{0, 0};
  glm::vec2 restScale_{1, 1};
  float restRotation_ = 0;

 private:
  friend class LoopMotionSystem;
  struct Slot {
    int index = -1;
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) { return *this; }
  };
  double startedAt_ = 0;
  Slot slot_;
  // What this motion last gave the object; anything else found there was set from outside.
  bool posed_ = false;
  glm::vec2 posedPosition_{0, 0};
  glm::vec2 posedScale_{1, 1};
  float posedRotation_ = 0;
};

class Breathe : public LoopMotion {
  LUMI_COMPONENT(Breathe)
 public:
  float amount = 0.02f;  // of its size, at the fullest breath

 protected:
  Part Moves() const override { return Part::Scale; }
  void Apply(Transform& t, float loopFraction, double seconds) override;
};

class Bob : public LoopMotion {
  LUMI_COMPONENT(Bob)
 public:
  Bob() { period = 2; }
  float height = 6;  // units above and below rest

 protected:
  Part Moves() const override { return Part::Position; }
  void Apply(Transform& t, float loopFraction, double seconds) override;
};

class Spin : public LoopMotion {
  LUMI_COMPONENT(Spin)
 public:
  float degreesPerSecond = 30;  // anticlockwise; negative turns the other way

 protected:
  Part Moves() const override { return Part::Rotation; }
  void Apply(Transform& t, float loopFraction, double seconds) override;
};

// Poses every motion that is switched on, in the tweens-and-animators step.
class LoopMotionSystem final : public WorldSystem {
 public:
  static LoopMotionSystem& Of(World& world);
  std::size_t RunningCount() const { return running_.size(); }
  void OnAnimate(double deltaSeconds) override;

 private:
  friend class LoopMotion;
  std::vector<LoopMotion*> running_;
  World* world_ = nullptr;
};

}  // namespace Palvenor::Engine
