#pragma once
// An orthographic camera: shows the world around its object's position, orthographicSize world
// units above and below the centre, across the whole output.

#include "engine/core/math.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/component.hpp"

namespace Palvenor::Engine {

class Camera : public Component {
  LUMI_COMPONENT(Camera)
 public:
  float orthographicSize = 960;
  int depth = 0;
  Color clearColor = Color::FromHex(0x1b1035);
  bool clear = true;
  unsigned cullingMask = ~0u;  // layers drawn: bit n for layer n

  // Output pixels (y down) of a world point, and back.
  Affine2 WorldToPixels(ImageSize output) const;
  glm::vec2 WorldToScreen(glm::vec2 world, ImageSize output) const {
    return WorldToPixels(output).Apply(world);
  }
  glm::vec2 ScreenToWorld(glm::vec2 pixels, ImageSize output) const {
    return WorldToPixels(output).Inverse().Apply(pixels);
  }
  float PixelsPerUnit(ImageSize output) const { return output.height / (2 * orthographicSize); }
  // The world rectangle the camera sees.
  Rect View(ImageSize output) const;
};

}  // namespace Palvenor::Engine
