#pragma once
// Text in the world rather than on a canvas, sorted with the sprites around it: scores that
// float up from the board, labels on pieces. It lays out in a box of its own, placed by a pivot
// on the object's position, with everything a canvas label has.

#include <string>
#include <string_view>

#include "engine/render/renderer2d.hpp"
#include "engine/render/text_layout.hpp"

namespace Palvenor::Engine {

class Camera;
class FontFace;
class TextSystem;

class WorldText : public Renderer2D {
  LUMI_COMPONENT(WorldText)
 public:
  WorldText() = default;
  explicit WorldText(std::string_view text) { block_.SetString(text); }

  const std::string& GetText() const { return block_.String(); }
  void SetText(std::string_view text) { block_.SetString(text); }
  TextStyle& Style() { return block_.style; }
  const TextStyle& Style() const { return block_.style; }

  Color color;
  glm::vec2 boxSize{300, 100};  // world units
  glm::vec2 pivot{0.5f, 0.5f};  // where the object's position sits in the box

  Rect LocalBox() const {
    return {-pivot.x * boxSize.x, -pivot.y * boxSize.y, boxSize.x, boxSize.y};
  }
  // The text does not fit its box even at its smallest size, or part of it lies outside what
  // the camera sees.
  bool IsClipped() const;
  glm::vec2 PreferredSize() const;
  const TextLayout& CurrentLayout() const;

  void Draw(DrawContext& context) override;
  Rect WorldBounds() const override;

 private:
  FontFace& Face() const;
  // Output pixels per unit of the box: the camera's, times the scale of the parent. The
  // object's own scale is left out so that a popping label is not rasterised at every step.
  float PixelScale() const;
  float ParentScale() const;
  Camera* ViewingCamera() const;

  mutable TextBlock block_;
  mutable TextSystem* system_ = nullptr;
  mutable float cameraPixelsPerUnit_ = 0;  // as last drawn
};

}  // namespace Palvenor::Engine
