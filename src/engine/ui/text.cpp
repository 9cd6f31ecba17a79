/*
 * Measures and draws a label through its text block, and tells whether the label is cut off or can
 * be seen. Each layout takes the present rectangle, the outermost canvas's scale and the font
 * face, so measuring, drawing and both visibility tests work from the same inputs. The tests then
 * map the laid-out bounds to output pixels and compare them with the screen.
 */
#include "engine/ui/text.hpp"

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/text_system.hpp"

namespace Palvenor::Engine {

namespace {
// Half a pixel past the screen's edge is rounding, not clipping.
constexpr float kEdgeTolerance = 0.5f;
}  // namespace

FontFace& Text::Face() const {
  // The system is looked up until one is found and then kept; until then the fallback face serves.
  if (!system_) system_ = GetWorld().GetSystem<TextSystem>();
  return system_ ? system_->Face(block_.style.font) : FontFace::Fallback();
}

Canvas* Text::RootCanvas() const {
  Canvas* root = nullptr;
  // The walk does not stop at the first canvas: the last one found is the outermost.
  for (GameObject* go = &GetGameObject(); go; go = go->Parent())
    if (auto* canvas = go->GetComponent<Canvas>()) root = canvas;
  return root;
}

float Text::PixelScale() const {
  Canvas* canvas = RootCanvas();
  return canvas ? canvas->ScaleFactor() : 1.f;
}

const TextLayout& Text::CurrentLayout() const {
  return block_.Layout(GetTransform().LocalRect(), PixelScale(), Face());
}

glm::vec2 Text::PreferredSize() const {
  return block_.PreferredSize(GetTransform().LocalRect().width, PixelScale(), Face());
}

LayoutSizes Text::GetLayoutSizes() const {
  LayoutSizes sizes;
  sizes.min = {0, 0};
  sizes.preferred = PreferredSize();
  return sizes;
}

bool Text::IsClipped() const {
  const TextLayout& layout = CurrentLayout();
  // This answer needs neither a screen nor a canvas, so it comes before they are looked up.
  if (!layout.fits) return true;
  auto* render = GetWorld().GetSystem<RenderSystem>();
  Canvas* canvas = RootCanvas();
  if (layout.lineCount == 0 || !render || !canvas) return false;
  Affine2 toPixels = render->CanvasToPixels(*canvas) * GetTransform().LocalToWorld();
  const Rect& b = layout.bounds;
  ImageSize screen = render->OutputSize();
  // All four corners are tested, since under a rotation any of them can be the one that sticks
  // out. On a screen 1080 wide, x = 1080.4 still passes and 1080.75 counts as clipped.
  for (glm::vec2 corner :
       {b.Min(), b.Max(), glm::vec2{b.x, b.y + b.height}, glm::vec2{b.x + b.width, b.y}}) {
    glm::vec2 p = toPixels.Apply(corner);
    if (p.x < -kEdgeTolerance || p.y < -kEdgeTolerance || p.x > screen.width + kEdgeTolerance ||
        p.y > screen.height + kEdgeTolerance)
      return true;
  }
  return false;
}

bool Text::IsShown() const {
  for (const GameObject* go = &GetGameObject(); go; go = go->Parent())
    if (auto* group = go->GetComponent<CanvasGroup>();
        group && group->Enabled() && group->alpha <= 0)
      return false;
  const TextLayout& layout = CurrentLayout();
  auto* render = GetWorld().GetSystem<RenderSystem>();
  Canvas* canvas = RootCanvas();
  // With no lines, or nothing to measure against, the label counts as shown.
  if (layout.lineCount == 0 || !render || !canvas) return true;
  const Affine2 canvasToPixels = render->CanvasToPixels(*canvas);
  auto pixelRect = [&](const Affine2& localToWorld, const Rect& r) {
    const Affine2 m = canvasToPixels * localToWorld;
    const glm::vec2 a = m.Apply(r.Min());
    const glm::vec2 b = m.Apply(r.Max());
    // A transform that mirrors an axis swaps the corners; the minimum and the absolute sizes keep
    // the rectangle from turning negative.
    const glm::vec2 low = glm::min(a, b);
    return Rect{low.x, low.y, std::abs(b.x - a.x), std::abs(b.y - a.y)};
  };
  auto overlaps = [](const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: a page
    // that starts exactly where the mask ends is out of view.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  const Rect own = pixelRect(GetTransform().LocalToWorld(), layout.bounds);
  const ImageSize screen = render->OutputSize();
  if (!overlaps(own,
                Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}))
    return false;
  for (const GameObject* go = GetGameObject().Parent(); go; go = go->Parent())
    if (auto* mask = go->GetComponent<RectMask>(); mask && mask->Enabled())
      if (!overlaps(own,
                    pixelRect(go->GetTransform().LocalToWorld(), go->GetTransform().LocalRect())))
        return false;
  return true;
}

void Text::Populate(DrawContext& context) {
  FontFace& face = Face();
  // Draw is given no rectangle or scale, so the block must be laid out for the present ones first.
  block_.Layout(GetTransform().LocalRect(), PixelScale(), face);
  block_.Draw(context, GetTransform().LocalToWorld(), color, face);
}

}  // namespace Palvenor::Engine
