#pragma once
// Which things lie under a touch in the world, such as the board's pieces: colliders of simple
// shapes that follow their objects' transforms, and a point query over every collider that is
// enabled on an active object. Nothing is computed per frame; a query scans the colliders, in the
// order they were enabled.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/world.hpp"

namespace Palvenor::Engine {

class Collider2D : public Component {
 public:
  glm::vec2 offset{0, 0};  // of the shape's centre from the object's origin, in local units

  // Whether a world point lies inside the shape, as placed by the object's transform now.
  bool OverlapPoint(glm::vec2 world) const;

 protected:
  virtual bool ContainsLocal(glm::vec2 local) const = 0;
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
  LUMI_COMPONENT(BoxCollider2D)
 public:
  glm::vec2 size{1, 1};

 protected:
  bool ContainsLocal(glm::vec2 local) const override;
};

// Under a scale that differs between the axes the circle becomes an ellipse, as drawn.
class CircleCollider2D : public Collider2D {
  LUMI_COMPONENT(CircleCollider2D)
 public:
  float radius = 0.5f;

 protected:
  bool ContainsLocal(glm::vec2 local) const override;
};

class Physics2D final : public WorldSystem {
 public:
  // Takes in the colliders already enabled in the world.
  explicit Physics2D(World& world);

  // Every enabled collider on an active object that contains the point; none without a
  // Physics2D in the world.
  static std::vector<Collider2D*> OverlapPointAll(const World& world, glm::vec2 point);
  std::vector<Collider2D*> OverlapPointAll(glm::vec2 point) const;
  std::size_t ColliderCount() const { return colliders_.size(); }

  void OnTeardown() override { colliders_.clear(); }

 private:
  friend class Collider2D;
  void Add(Collider2D& collider);
  void Remove(const Collider2D& collider);

  // Exactly the enabled colliders on active objects: each joins when enabled and leaves when
  // disabled or destroyed.
  std::vector<Collider2D*> colliders_;
};

}  // namespace Palvenor::Engine
