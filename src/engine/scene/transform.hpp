#pragma once
// Where an object is: a position, rotation and scale relative to its parent, and for objects on a
// canvas a rectangle anchored in the parent's rectangle. World matrices and rectangles are
// computed on demand and cached until anything moves.

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/math.hpp"

namespace Palvenor::Engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = default;
  Transform& operator=(const Transform&) = default;

  GameObject& Owner() const { return *owner_; }

  glm::vec2 LocalPosition() const;
  void SetLocalPosition(glm::vec2 p);
  float LocalRotation() const { return rotation_; }  // degrees, anticlockwise
  void SetLocalRotation(float degrees);
  glm::vec2 LocalScale() const { return scale_; }
  void SetLocalScale(glm::vec2 s);
  void SetLocalScale(float s) { SetLocalScale({s, s}); }

  const Affine2& LocalToWorld() const;
  glm::vec2 Position() const { return LocalToWorld().t; }
  void SetPosition(glm::vec2 world);
  float Rotation() const { return LocalToWorld().RotationDegrees(); }
  glm::vec2 LossyScale() const { return LocalToWorld().Scale(); }
  glm::vec2 TransformPoint(glm::vec2 local) const { return LocalToWorld().Apply(local); }
  glm::vec2 InverseTransformPoint(glm::vec2 world) const;

  // Rectangle layout, for objects on a canvas.
  bool IsRect() const { return isRect_; }
  void MakeRect() { isRect_ = true; }
  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetAnchoredPosition(glm::vec2 p);
  void SetSizeDelta(glm::vec2 s);
  // Sets the size the rectangle has, whatever its anchors.
  void SetSize(glm::vec2 size);
  // Fills the parent's rectangle, inset by the given margins.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // The rectangle in the object's own space (its pivot at the origin).
  Rect LocalRect() const;
  // The rectangle in world space (axis-aligned bounds of the corners).
  Rect WorldRect() const;

  // Any change to any transform invalidates every cached matrix and rectangle.
  static void Invalidate() { ++epoch_; }

 private:
  friend class GameObject;
  friend class World;
  glm::vec2 AnchorReference() const;
  Rect ParentRect() const;

  GameObject* owner_;
  glm::vec2 position_{0, 0};  // for rect transforms: the anchored position is kept instead
  float rotation_ = 0;
  glm::vec2 scale_{1, 1};

  bool isRect_ = false;
  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0, 0};
  glm::vec2 sizeDelta_{100, 100};

  mutable Affine2 world_;
  mutable std::uint64_t worldEpoch_ = 0;
  mutable Rect rect_;
  mutable std::uint64_t rectEpoch_ = 0;
  static inline std::uint64_t epoch_ = 1;
};

}  // namespace Palvenor::Engine
