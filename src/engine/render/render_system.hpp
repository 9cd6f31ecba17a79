#pragma once
// Builds each frame's draw list: cameras in depth order, each drawing its sprites and canvases
// sorted by sorting layer, order and place in the hierarchy; then the canvases that belong to no
// camera, over everything. The same order answers which graphic a touch reaches.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"

namespace Palvenor::Engine {

// Where a sorting layer shows: a world rectangle whose top edge may step down in columns, as the
// top of a board with notches does. A renderer that reaches above the top of the column its
// middle lies in is cut at that top; the others are cut by the rectangle alone, so a layer at
// rest keeps one clip and its batches.
struct LayerClip {
  struct Column {
    float left = 0, right = 0;
    float top = 0;  // below the rectangle's top
  };
  Rect bounds;
  std::vector<Column> columns;
};

struct UiHit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  glm::vec2 world{0, 0};  // the point in the canvas's world space
};

class RenderSystem final : public WorldSystem {
 public:
  explicit RenderSystem(World& world);

  SpriteAtlas& Sprites() { return sprites_; }
  // A canvas that woke; the system fits the root ones before every layout.
  void AddCanvas(Canvas& canvas);
  const SpriteAtlas& Sprites() const { return sprites_; }

  // Sorting layers from back to front; unknown names sort with the first.
  void SetSortingLayers(std::vector<std::string> names) { layers_ = std::move(names); }
  int LayerIndex(const std::string& name) const;
  // The sprites of a sorting layer show only inside a world shape, such as pieces that enter a
  // board from above; none shows them everywhere again.
  void SetLayerClip(const std::string& layer, std::optional<LayerClip> clip);

  // The size the screen has now, as the platform reports it.
  ImageSize OutputSize() const { return output_; }

  // Every graphic under a screen point that takes touches, the topmost first; stops at the first
  // graphic that blocks (every raycast target blocks).
  std::vector<UiHit> Raycast(glm::vec2 pixel) const;
  // The same for many points of one unchanged screen, which gathers what is drawn only once.
  std::vector<std::vector<UiHit>> RaycastEach(std::span<const glm::vec2> pixels) const;
  // Output pixels of a canvas's world point, and back.
  Affine2 CanvasToPixels(const Canvas& canvas) const;

  void OnLayout() override;
  void OnDraw(DrawList& list, ImageSize output) override;

 private:
  std::vector<UiHit> RaycastOrdered(const std::vector<Canvas*>& ordered, glm::vec2 pixel) const;
  struct Unit {
    int layer;
    int order;
    int sequence;
    Renderer2D* renderer;
    Canvas* canvas;
  };
  // What a frame draws, found in one walk over the active objects: the sprites and canvases in
  // draw order, the root canvases, and the cameras that count, by depth.
  struct Gathered {
    std::vector<Unit> units;
    std::vector<Canvas*> roots;
    std::vector<Camera*> cameras;
  };
  void Gather(Gathered& into) const;
  void GatherNode(GameObject& object, bool underCanvas, Gathered& into, int& sequence) const;
  Camera* CameraOf(const Canvas& canvas) const;
  void DrawCanvas(Canvas& canvas, DrawContext context) const;
  void DrawNode(GameObject& object, DrawContext context, bool isRoot) const;

  World& world_;
  // Reused from frame to frame, so that drawing a screen at rest allocates nothing.
  Gathered frame_;
  std::vector<Canvas*> layoutRoots_;
  std::vector<Ref<Canvas>> canvases_;
  SpriteAtlas sprites_;
  std::vector<std::string> layers_{"Default"};
  // The clip of a renderer on a clipped layer.
  static ClipRect ClipFor(const LayerClip& clip, const Renderer2D& renderer,
                          const DrawContext& context);

  // By layer index; a layer past the end is not clipped.
  std::vector<std::optional<LayerClip>> layerClips_;
  ImageSize output_{1080, 1920};
};

}  // namespace Palvenor::Engine
