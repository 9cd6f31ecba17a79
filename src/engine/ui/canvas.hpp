#pragma once
// A canvas holds a tree of UI graphics laid out in rectangles. It is sized to the screen by a
// reference resolution: on a camera it lives in that camera's world and sorts with its sprites by
// sorting layer and order; without one it is drawn over everything in screen pixels. A canvas
// inside another draws with its parent unless it overrides the sorting.

#include <string>

#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/scene/component.hpp"

namespace Palvenor::Engine {

class Canvas : public Component {
  LUMI_COMPONENT(Canvas)
 public:
  Ref<Camera> worldCamera;  // none: drawn over everything
  glm::vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height, between blends
  bool overrideSorting = false;  // for a canvas inside another
  std::string sortingLayer = "UI";
  int sortingOrder = 0;

  bool IsRootCanvas() const;
  // Reference units per output pixel scale.
  float ScaleFactor() const { return scaleFactor_; }
  // The scale that Fit gives the canvas on an output of that size.
  float ScaleFactorFor(ImageSize output) const;
  // Sizes and places the root canvas for an output; the render system calls it before layout.
  void Fit(ImageSize output);

 protected:
  // Makes itself known to the render system, which fits the root canvases every frame.
  void Awake() override;

 private:
  float scaleFactor_ = 1;
};

// Fades and locks a subtree: alpha multiplies down the tree; a group that does not block raycasts
// lets taps through, and one that is not interactable disables the controls under it.
class CanvasGroup : public Component {
  LUMI_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Clips everything drawn below it to its rectangle.
class RectMask : public Component {
  LUMI_COMPONENT(RectMask)
};

// Base of everything drawn on a canvas.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
  bool additive = false;

  // Adds the graphic's quads; the context already carries its clip and group alpha.
  virtual void Populate(DrawContext& context) = 0;
  // Whether a point (in the graphic's local space) hits it; by default its rectangle.
  virtual bool HitTest(glm::vec2 local) const;
};

}  // namespace Palvenor::Engine
