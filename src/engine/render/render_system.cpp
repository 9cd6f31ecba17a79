/*
 * Turns the object tree into a sorted draw list and answers which graphic lies under a pixel.
 * Gather walks the tree into units (renderers and canvases), root canvases and cameras; OnDraw
 * fits the roots, draws the units camera by camera and then the canvases that have no camera.
 * Raycasts gather afresh and go through the same canvas order backwards, so the topmost graphic
 * wins. Layout, drawing and raycasts share output_, which OnLayout or OnDraw has to set before a
 * raycast can map pixels.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace Palvenor::Engine {

// ---- Camera

Affine2 Camera::WorldToPixels(ImageSize output) const {
  // The minus sign in b turns y up into y down. With an output of 1080 x 1920, orthographicSize
  // 960 and the camera at the origin, ppu is 1 and t is (540, 960), so world (0, 100) lands on
  // pixel (540, 860).
  float ppu = PixelsPerUnit(output);
  glm::vec2 centre = GetTransform().Position();
  Affine2 m;
  m.a = {ppu, 0};
  m.b = {0, -ppu};
  m.t = {output.width / 2.f - centre.x * ppu, output.height / 2.f + centre.y * ppu};
  return m;
}

Rect Camera::View(ImageSize output) const {
  float halfHeight = orthographicSize;
  // The width follows from the output's shape: 960 * 1080 / 1920 gives a half width of 540. A
  // height of 0 counts as 1, to keep the division defined.
  float halfWidth = halfHeight * output.width / static_cast<float>(std::max(1, output.height));
  glm::vec2 c = GetTransform().Position();
  return {c.x - halfWidth, c.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

// ---- Canvas and graphics

bool Canvas::IsRootCanvas() const {
  GameObject* parent = GetGameObject().Parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::Awake() {
  if (auto* render = GetWorld().GetSystem<RenderSystem>()) render->AddCanvas(*this);
}

// Blends the two ratios as logarithms, so that doubling one side and halving the other cancel out.
// For ratios 2 and 0.5 with matchWidthOrHeight 0.5, the logs 1 and -1 average to 0 and the factor
// is 1, where a plain mean would give 1.25. A match of 0 follows the width, 1 the height.
float Canvas::ScaleFactorFor(ImageSize output) const {
  const float logWidth =
      std::log2(static_cast<float>(std::max(1, output.width)) / referenceResolution.x);
  const float logHeight =
      std::log2(static_cast<float>(std::max(1, output.height)) / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

// Sizes the canvas so that size times scale covers the output: at factor 0.5 an output of 1080 x
// 1920 makes it 2160 x 3840 units. Runs from both layout and draw, so size, position and scale are
// written only when they differ.
void Canvas::Fit(ImageSize output) {
  float w = std::max(1, output.width), h = std::max(1, output.height);
  scaleFactor_ = ScaleFactorFor(output);
  Transform& t = GetTransform();
  t.SetPivot({0.5f, 0.5f});
  t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  glm::vec2 size{w / scaleFactor_, h / scaleFactor_};
  if (t.SizeDelta() != size) t.SetSizeDelta(size);
  glm::vec2 position{w / 2, h / 2};
  float scale = scaleFactor_;
  if (auto* camera = worldCamera.TryGet()) {
    position = camera->GetTransform().Position();
    // A camera canvas lives in world units, so the pixel scale is divided by the camera's pixels
    // per unit; drawing through that camera multiplies it back in.
    scale = scaleFactor_ / camera->PixelsPerUnit(output);
  }
  if (t.Position() != position) t.SetPosition(position);
  if (t.LocalScale() != glm::vec2{scale, scale}) t.SetLocalScale(scale);
}

bool Graphic::HitTest(glm::vec2 local) const {
  return GetTransform().LocalRect().Contains(local);
}

// ---- Render system

RenderSystem::RenderSystem(World& world) : world_(world) {}

// An unknown name yields 0, the same as the first layer, for sorting and for SetLayerClip alike.
int RenderSystem::LayerIndex(const std::string& name) const {
  auto it = std::find(layers_.begin(), layers_.end(), name);
  return it == layers_.end() ? 0 : static_cast<int>(it - layers_.begin());
}

void RenderSystem::SetLayerClip(const std::string& layer, std::optional<LayerClip> clip) {
  const auto index = static_cast<std::size_t>(LayerIndex(layer));
  // Grows just far enough for this layer, so the list may be shorter than layers_ and readers have
  // to check its size. An empty clip lifts the layer's clipping.
  if (layerClips_.size() <= index) layerClips_.resize(index + 1);
  layerClips_[index] = std::move(clip);
}

ClipRect RenderSystem::ClipFor(const LayerClip& clip, const Renderer2D& renderer,
                               const DrawContext& context) {
  // A picture that sits on its column's top is inside, whatever the rounding: half a unit is
  // less than a pixel on any screen the game fits.
  constexpr float kSlack = 0.5f;
  Rect shape = clip.bounds;
  if (!clip.columns.empty()) {
    // The column under the middle of the picture decides, and its range is half open, so a middle
    // on a shared edge belongs to the column on the right. With bounds from y 0 to 1000 and a
    // column top of 600, a picture reaching up to 700 is clipped at 600; one that ends at 600
    // keeps the full bounds.
    const Rect drawn = renderer.WorldBounds();
    const float middle = drawn.Center().x;
    for (const LayerClip::Column& column : clip.columns)
      if (middle >= column.left && middle < column.right &&
          drawn.y + drawn.height > column.top + kSlack) {
        shape.height = std::max(0.f, column.top - shape.y);
        break;
      }
  }
  return context.ToClip(Affine2{}, shape);
}

void RenderSystem::GatherNode(GameObject& object, bool underCanvas, Gathered& into,
                              int& sequence) const {
  // An inactive object hides its whole subtree.
  if (!object.ActiveInHierarchy()) return;
  for (auto& c : object.Components()) {
    if (!c->IsAlive() || !c->Enabled()) continue;
    if (auto* r = ComponentCast::As<Renderer2D>(c.get())) {
      into.units.push_back(
          {LayerIndex(r->SortingLayer()), r->SortingOrder(), sequence++, r, nullptr});
    } else if (auto* canvas = ComponentCast::As<Canvas>(c.get())) {
      // A nested canvas that does not override sorting gets no unit of its own: DrawNode reaches
      // it as part of the canvas around it.
      if (!underCanvas) into.roots.push_back(canvas);
      if (!underCanvas || canvas->overrideSorting)
        into.units.push_back(
            {LayerIndex(canvas->sortingLayer), canvas->sortingOrder, sequence++, nullptr, canvas});
      // Holds for the components that follow and for the children. The flag is passed by value, so
      // siblings of this object do not see it, while sequence is shared by the whole walk.
      underCanvas = true;
    } else if (auto* camera = ComponentCast::As<Camera>(c.get())) {
      into.cameras.push_back(camera);
    }
  }
  for (auto& child : object.Children()) GatherNode(*child, underCanvas, into, sequence);
}

void RenderSystem::Gather(Gathered& into) const {
  // Clearing keeps the vectors' capacity, so the frame_ that OnDraw passes in again and again soon
  // stops allocating.
  into.units.clear();
  into.roots.clear();
  into.cameras.clear();
  int sequence = 0;
  for (auto& root : world_.RootObjects()) GatherNode(*root, false, into, sequence);
  // The sequence makes the order total, so an unstable sort is stable here (and needs no buffer).
  std::sort(into.units.begin(), into.units.end(), [](const Unit& a, const Unit& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  // By depth, keeping hierarchy order among equals; an insertion sort, as there are few.
  auto& cameras = into.cameras;
  for (std::size_t i = 1; i < cameras.size(); ++i)
    for (std::size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
      std::swap(cameras[j], cameras[j - 1]);
}

// The topmost canvas above decides for the nested ones, so the walk goes on to the top instead of
// stopping at the first canvas found. Null, also for a camera that is switched off, means the
// canvas is drawn over everything.
Camera* RenderSystem::CameraOf(const Canvas& canvas) const {
  const Canvas* root = &canvas;
  for (GameObject* go = canvas.GetGameObject().Parent(); go; go = go->Parent())
    if (auto* c = go->GetComponent<Canvas>()) root = c;
  Camera* camera = root->worldCamera.TryGet();
  return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

namespace {
// Canvases over everything are laid out in output pixels with y up.
Affine2 ScreenSpaceToPixels(ImageSize output) {
  // With a height of 1920, y 100 becomes pixel row 1820.
  Affine2 flip;
  flip.b = {0, -1};
  flip.t = {0, static_cast<float>(output.height)};
  return flip;
}
}  // namespace

Affine2 RenderSystem::CanvasToPixels(const Canvas& canvas) const {
  if (Camera* camera = CameraOf(canvas)) return camera->WorldToPixels(output_);
  return ScreenSpaceToPixels(output_);
}

void RenderSystem::AddCanvas(Canvas& canvas) {
  canvases_.emplace_back(&canvas);
}

namespace {
bool Counts(const Component& c) {
  return c.IsAlive() && c.Enabled();
}

// A root canvas, as the draw gathers them: the first canvas that counts on its object, with none
// that counts on the objects above.
bool IsRootAsDrawn(const Canvas& canvas) {
  // Has to agree with the underCanvas flag in GatherNode; otherwise layout and draw would fit
  // different canvases.
  const GameObject& own = canvas.GetGameObject();
  for (auto& c : own.Components()) {
    if (c.get() == &canvas) break;
    if (ComponentCast::IsA<Canvas>(*c) && Counts(*c)) return false;
  }
  for (const GameObject* go = own.Parent(); go; go = go->Parent())
    for (auto& c : go->Components())
      if (ComponentCast::IsA<Canvas>(*c) && Counts(*c)) return false;
  return true;
}
}  // namespace

// Only the root canvases are fitted here, from the canvases known to the system rather than a
// walk over every object; the draw gathers everything else when a frame is drawn.
void RenderSystem::OnLayout() {
  // Without a device the size from the last draw or layout stays in force.
  if (auto* device = world_.Services().device) output_ = device->ScreenSize();
  layoutRoots_.clear();
  // Destroyed canvases go first; the loop below dereferences what TryGet returns without a check.
  std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas.TryGet(); });
  for (const auto& ref : canvases_) {
    Canvas* canvas = ref.TryGet();
    if (Counts(*canvas) && canvas->GetGameObject().ActiveInHierarchy() && IsRootAsDrawn(*canvas))
      layoutRoots_.push_back(canvas);
  }
  for (Canvas* canvas : layoutRoots_) canvas->Fit(output_);
}

// The context is a copy, so alpha and clip changed here reach the descendants but not the
// siblings.
void RenderSystem::DrawNode(GameObject& object, DrawContext context, bool isRoot) const {
  if (!object.ActiveInHierarchy()) return;
  // Such a canvas has its own unit and is drawn in its own sorting place; going on would draw it
  // twice. isRoot lets DrawCanvas enter that same canvas.
  if (!isRoot)
    if (auto* nested = object.GetComponent<Canvas>(); nested && nested->overrideSorting) return;
  if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
    context.alpha = group->ignoreParentGroups ? group->alpha : context.alpha * group->alpha;
  if (context.alpha <= 0) return;
  const Affine2& m = object.GetTransform().LocalToWorld();
  for (auto& c : object.Components()) {
    if (!c->IsAlive() || !c->Enabled()) continue;
    if (auto* g = ComponentCast::As<Graphic>(c.get())) {
      // A copy of its own, so that an additive graphic does not pass its blend mode on to the
      // children.
      DrawContext own = context;
      own.blend = g->additive ? BlendMode::Additive : BlendMode::Alpha;
      g->Populate(own);
    } else if (auto* r = ComponentCast::As<Renderer2D>(c.get())) {
      r->Draw(context);
    }
  }
  // Set after the object's own components have drawn, so the mask clips the children and not the
  // graphics beside it.
  if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled())
    context.clip = context.ToClip(m, object.GetTransform().LocalRect());
  for (auto& child : object.Children()) DrawNode(*child, context, false);
}

void RenderSystem::DrawCanvas(Canvas& canvas, DrawContext context) const {
  // A nested canvas starts from the opacity and clip of the canvases around it.
  for (GameObject* go = canvas.GetGameObject().Parent(); go; go = go->Parent()) {
    if (auto* group = go->GetComponent<CanvasGroup>(); group && group->Enabled())
      context.alpha *= group->alpha;
    if (auto* mask = go->GetComponent<RectMask>(); mask && mask->Enabled())
      context.clip =
          context.ToClip(go->GetTransform().LocalToWorld(), go->GetTransform().LocalRect());
  }
  // The canvas's own group and mask are left to DrawNode, which is why the walk above starts at
  // the parent; starting at the canvas would apply its alpha twice.
  DrawNode(canvas.GetGameObject(), context, true);
}

void RenderSystem::OnDraw(DrawList& list, ImageSize output) {
  output_ = output;
  Gather(frame_);
  const std::vector<Unit>& units = frame_.units;
  // Fitting comes before any drawing, since it sets the transforms that the canvases are drawn
  // with, and the output may differ from the size used at layout.
  for (Canvas* canvas : frame_.roots) canvas->Fit(output);

  bool cleared = false;
  for (Camera* camera : frame_.cameras) {
    // The first clearing camera in depth order gives the colour; when none clears, the list keeps
    // the one it came with.
    if (camera->clear && !cleared) {
      list.clearColor = ToRgba8(camera->clearColor);
      cleared = true;
    }
    DrawContext context{&list,
                        camera->WorldToPixels(output),
                        {},
                        1,
                        BlendMode::Alpha,
                        camera->PixelsPerUnit(output)};
    for (const Unit& unit : units) {
      if (unit.renderer) {
        // This is the object's layer, not the sorting layer in unit.layer. A mask of 5 (binary
        // 101) lets layers 0 and 2 through. The layer has to be from 0 to 31 for the shift to be
        // defined.
        if (!(camera->cullingMask & (1u << unit.renderer->GetGameObject().Layer()))) continue;
        const auto layer = static_cast<std::size_t>(unit.layer);
        if (layer < layerClips_.size() && layerClips_[layer]) {
          DrawContext clipped = context;
          clipped.clip = ClipFor(*layerClips_[layer], *unit.renderer, context);
          unit.renderer->Draw(clipped);
        } else {
          unit.renderer->Draw(context);
        }
      } else if (CameraOf(*unit.canvas) == camera) {
        DrawCanvas(*unit.canvas, context);
      }
    }
  }
  // The canvases without a camera come after the loop over all cameras, which puts them on top.
  Affine2 flip = ScreenSpaceToPixels(output);
  for (const Unit& unit : units) {
    if (!unit.canvas || CameraOf(*unit.canvas)) continue;
    DrawCanvas(*unit.canvas, DrawContext{&list, flip, {}, 1, BlendMode::Alpha, 1});
  }
}

std::vector<UiHit> RenderSystem::Raycast(glm::vec2 pixel) const {
  return RaycastEach(std::span(&pixel, 1)).front();
}

std::vector<std::vector<UiHit>> RenderSystem::RaycastEach(std::span<const glm::vec2> pixels) const {
  // One gathering serves all the pixels. It is a local one, so a raycast leaves the draw's frame_
  // untouched.
  Gathered drawn;
  Gather(drawn);
  // Draw order: camera canvases by camera depth, then the ones over everything.
  std::vector<Canvas*> ordered;
  for (Camera* camera : drawn.cameras)
    for (const Unit& u : drawn.units)
      if (u.canvas && CameraOf(*u.canvas) == camera) ordered.push_back(u.canvas);
  for (const Unit& u : drawn.units)
    if (u.canvas && !CameraOf(*u.canvas)) ordered.push_back(u.canvas);

  std::vector<std::vector<UiHit>> each;
  for (glm::vec2 pixel : pixels) each.push_back(RaycastOrdered(ordered, pixel));
  return each;
}

// Stops at the first graphic hit, so the result holds one hit or none.
std::vector<UiHit> RenderSystem::RaycastOrdered(const std::vector<Canvas*>& ordered,
                                                glm::vec2 pixel) const {
  struct Candidate {
    Graphic* graphic;
    Canvas* canvas;
  };
  std::vector<UiHit> hits;
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    Canvas* canvas = *it;
    // For a canvas without a camera this point is in pixels with y up, otherwise in world units;
    // the hit carries it in that form.
    glm::vec2 world = CanvasToPixels(*canvas).Inverse().Apply(pixel);
    // Graphics of this canvas in draw order, with whether a group or mask keeps them from touch.
    std::vector<Candidate> graphics;
    std::function<void(GameObject&, bool)> visit = [&](GameObject& go, bool isRoot) {
      if (!go.ActiveInHierarchy()) return;
      if (!isRoot)
        if (auto* nested = go.GetComponent<Canvas>(); nested && nested->overrideSorting) return;
      if (auto* group = go.GetComponent<CanvasGroup>();
          group && group->Enabled() && !group->blocksRaycasts)
        return;
      if (auto* mask = go.GetComponent<RectMask>(); mask && mask->Enabled())
        if (!go.GetTransform().LocalRect().Contains(go.GetTransform().InverseTransformPoint(world)))
          return;  // what a mask clips away takes no touch
      for (auto& c : go.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get());
            g && g->IsAlive() && g->Enabled() && g->raycastTarget)
          graphics.push_back({g, canvas});
      for (auto& child : go.Children()) visit(*child, false);
    };
    GameObject& root = canvas->GetGameObject();
    // Groups above the canvas let its taps through, up to one that ignores its parents'.
    bool blocked = false;
    const auto* own = root.GetComponent<CanvasGroup>();
    const bool ownRule = own && own->Enabled() && own->ignoreParentGroups;
    for (GameObject* go = ownRule ? nullptr : root.Parent(); go; go = go->Parent()) {
      auto* group = go->GetComponent<CanvasGroup>();
      if (!group || !group->Enabled()) continue;
      // Checked before the break, so a group that ignores its parents still applies its own rule.
      if (!group->blocksRaycasts) blocked = true;
      if (group->ignoreParentGroups) break;
    }
    if (blocked) continue;
    visit(root, true);
    // The last one drawn lies on top and is tested first. When all of them miss, the search falls
    // through to the canvas beneath.
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      glm::vec2 local = g->graphic->GetTransform().InverseTransformPoint(world);
      if (g->graphic->HitTest(local)) {
        hits.push_back({g->graphic, canvas, world});
        return hits;
      }
    }
  }
  return hits;
}

}  // namespace Palvenor::Engine
