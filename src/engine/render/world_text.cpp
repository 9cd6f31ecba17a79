/*
 * Draws text placed by an object's transform and answers questions about its size and visibility.
 * Measuring and drawing both go through the same text block, given the local box, a pixel scale
 * and a face. The pixel scale comes from the last draw, or from a camera lookup before the first
 * one, so text can be measured before it is ever drawn.
 */
#include "engine/render/world_text.hpp"

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/text_system.hpp"

namespace Palvenor::Engine {

FontFace& WorldText::Face() const {
  if (!system_) system_ = GetWorld().GetSystem<TextSystem>();
  return system_ ? system_->Face(block_.style.font) : FontFace::Fallback();
}

// Takes the first enabled camera whose mask includes the object's layer: layer 3 tests bit value
// 8. Null if none does.
Camera* WorldText::ViewingCamera() const {
  for (Camera* camera : GetWorld().FindObjectsOfType<Camera>())
    if (camera->Enabled() && (camera->cullingMask & (1u << GetGameObject().Layer()))) return camera;
  return nullptr;
}

float WorldText::ParentScale() const {
  GameObject* parent = GetGameObject().Parent();
  return parent ? parent->GetTransform().LossyScale().y : 1.f;
}

float WorldText::PixelScale() const {
  // Zero means not drawn yet. The looked-up value is kept until Draw replaces it.
  if (cameraPixelsPerUnit_ <= 0) {
    auto* render = GetWorld().GetSystem<RenderSystem>();
    Camera* camera = ViewingCamera();
    cameraPixelsPerUnit_ = render && camera ? camera->PixelsPerUnit(render->OutputSize()) : 1.f;
  }
  return cameraPixelsPerUnit_ * ParentScale();
}

const TextLayout& WorldText::CurrentLayout() const {
  return block_.Layout(LocalBox(), PixelScale(), Face());
}

glm::vec2 WorldText::PreferredSize() const {
  return block_.PreferredSize(boxSize.x, PixelScale(), Face());
}

bool WorldText::IsClipped() const {
  const TextLayout& layout = CurrentLayout();
  if (!layout.fits) return true;
  auto* render = GetWorld().GetSystem<RenderSystem>();
  Camera* camera = ViewingCamera();
  // Without lines, a renderer or a camera there is nothing to compare with the view, so only the
  // box decides.
  if (layout.lineCount == 0 || !render || !camera) return false;
  Rect view = camera->View(render->OutputSize());
  const Affine2& m = GetTransform().LocalToWorld();
  const Rect& b = layout.bounds;
  // All four corners are needed because the transform may rotate the text. If each lies in the
  // view, so does everything between them.
  for (glm::vec2 corner :
       {b.Min(), b.Max(), glm::vec2{b.x, b.y + b.height}, glm::vec2{b.x + b.width, b.y}})
    if (!view.Contains(m.Apply(corner))) return true;
  return false;
}

Rect WorldText::WorldBounds() const {
  return Enclosing(GetTransform().LocalToWorld(), LocalBox());
}

void WorldText::Draw(DrawContext& context) {
  // Must come before Layout, since PixelScale reads it.
  cameraPixelsPerUnit_ = context.pixelsPerWorldUnit;
  FontFace& face = Face();
  block_.Layout(LocalBox(), PixelScale(), face);
  block_.Draw(context, GetTransform().LocalToWorld(), color, face);
}

}  // namespace Palvenor::Engine
