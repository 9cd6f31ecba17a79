/*
 * Turns a sprite's name into its picture, works out the rectangle that picture covers and passes
 * it to the draw context. Size, bounds and drawing share the one looked-up pointer.
 */
#include "engine/render/renderer2d.hpp"

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/game_object.hpp"

namespace Palvenor::Engine {

Rect Renderer2D::WorldBounds() const {
  const glm::vec2 at = GetTransform().Position();
  return {at.x, at.y, 0, 0};
}

const Sprite* SpriteRenderer::Resolve() const {
  // A miss leaves the pointer null, so a picture added to the atlas later is found by a later
  // call.
  if (!resolved_ && !sprite_.empty())
    if (auto* render = GetWorld().GetSystem<RenderSystem>())
      resolved_ = render->Sprites().Find(sprite_);
  return resolved_;
}

glm::vec2 SpriteRenderer::Size() const {
  if (size_.x > 0 && size_.y > 0) return size_;
  const Sprite* s = Resolve();
  return s ? s->Size() : glm::vec2{0, 0};
}

Rect SpriteRenderer::LocalBounds() const {
  glm::vec2 size = Size();
  const Sprite* s = Resolve();
  glm::vec2 pivot = s ? s->pivot : glm::vec2{.5f, .5f};
  // A size of 100 by 50 with pivot .5, .5 gives {-50, -25, 100, 50}.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect SpriteRenderer::WorldBounds() const {
  return Enclosing(GetTransform().LocalToWorld(), LocalBounds());
}

void SpriteRenderer::Draw(DrawContext& context) {
  const Sprite* s = Resolve();
  if (!s) return;
  const Rect part{0, 0, 1, 1};
  // Additive blending is set on a copy, so it does not carry over to the caller's context.
  DrawContext own = context;
  if (additive_) own.blend = BlendMode::Additive;
  own.SpriteRect(GetTransform().LocalToWorld(), LocalBounds(), s, part, color_);
}

}  // namespace Palvenor::Engine
