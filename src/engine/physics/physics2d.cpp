/*
 * Answers which colliders contain a world point. Colliders enter and leave the list through their
 * enable hooks, and a query asks each in turn, moving the point into its local space for the
 * shape's own test.
 */
#include "engine/physics/physics2d.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/log.hpp"

namespace Palvenor::Engine {

// ---- Colliders

bool Collider2D::OverlapPoint(glm::vec2 world) const {
  // The offset is in local units, so it comes off after the inverse transform: local (3, 0) with
  // offset (2, 0) tests (1, 0).
  return ContainsLocal(GetTransform().InverseTransformPoint(world) - offset);
}

void Collider2D::OnEnable() {
  if (auto* physics = GetWorld().GetSystem<Physics2D>()) {
    physics->Add(*this);
  } else {
    Log::Error("the collider of {} has no Physics2D to join and takes no touches",
               GetGameObject().Name());
  }
}

void Collider2D::OnDisable() {
  if (auto* physics = GetWorld().GetSystem<Physics2D>()) physics->Remove(*this);
}

bool BoxCollider2D::ContainsLocal(glm::vec2 local) const {
  return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

bool CircleCollider2D::ContainsLocal(glm::vec2 local) const {
  // Comparing squares avoids a root, and the rim counts as inside: (3, 4) with radius 5 gives 25
  // <= 25.
  return glm::dot(local, local) <= radius * radius;
}

// ---- Queries

Physics2D::Physics2D(World& world) {
  for (Collider2D* c : world.FindObjectsOfType<Collider2D>())
    if (c->IsActiveAndEnabled()) Add(*c);
}

void Physics2D::Add(Collider2D& collider) {
  // Adding twice keeps one entry, so a query never reports a collider twice.
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
    colliders_.push_back(&collider);
}

void Physics2D::Remove(const Collider2D& collider) {
  std::erase(colliders_, &collider);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point) const {
  std::vector<Collider2D*> hits;
  for (Collider2D* c : colliders_)
    if (c->OverlapPoint(point)) hits.push_back(c);
  return hits;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const World& world, glm::vec2 point) {
  auto* physics = world.GetSystem<Physics2D>();
  return physics ? physics->OverlapPointAll(point) : std::vector<Collider2D*>{};
}

}  // namespace Palvenor::Engine
