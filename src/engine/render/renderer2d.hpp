#pragma once
// Things drawn in the world by a camera: sprites, world text, particles. Each sits on a sorting
// layer and has an order within it; higher draws later, on top.

#include <string>

#include "engine/core/math.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/scene/component.hpp"

namespace Palvenor::Engine {

// The upright rectangle round a rectangle carried through a transform.
inline Rect Enclosing(const Affine2& m, const Rect& r) {
  const glm::vec2 corners[] = {m.Apply(r.Min()), m.Apply(r.Max()), m.Apply({r.x, r.y + r.height}),
                               m.Apply({r.x + r.width, r.y})};
  glm::vec2 low = corners[0], high = corners[0];
  for (const glm::vec2 corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

class Renderer2D : public Component {
 public:
  const std::string& SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  virtual void Draw(DrawContext& context) = 0;
  // The world rectangle it draws into, for a clip shaped by it; a point at its position unless
  // the kind knows its size.
  virtual Rect WorldBounds() const;

 private:
  std::string sortingLayer_ = "Default";
  int sortingOrder_ = 0;
};

// A picture in the world, centred on its pivot, optionally stretched to a size or tinted.
class SpriteRenderer : public Renderer2D {
  LUMI_COMPONENT(SpriteRenderer)
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string sprite) : sprite_(std::move(sprite)) {}

  const std::string& SpriteName() const { return sprite_; }
  void SetSprite(std::string name) {
    sprite_ = std::move(name);
    resolved_ = nullptr;
  }
  const Color& GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // Zero draws the sprite at its own size.
  void SetSize(glm::vec2 size) { size_ = size; }
  glm::vec2 Size() const;
  void SetAdditive(bool on) { additive_ = on; }
  // The sprite's rectangle in local space, for hit tests.
  Rect LocalBounds() const;

  void Draw(DrawContext& context) override;
  Rect WorldBounds() const override;

 private:
  const Sprite* Resolve() const;

  std::string sprite_;
  Color color_;
  glm::vec2 size_{0, 0};
  bool additive_ = false;
  mutable const Sprite* resolved_ = nullptr;
};

}  // namespace Palvenor::Engine
