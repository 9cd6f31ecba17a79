#pragma once
// Keeps a rectangle inside the part of the screen that notches, rounded corners and home bars
// leave free: its anchors follow the device's safe area as a share of the screen, so buttons
// and counters placed inside it are never hidden. It looks again whenever the safe area or the
// screen's size changes, as when a phone turns.

#include <glm/vec4.hpp>

#include "engine/platform/platform.hpp"
#include "engine/scene/component.hpp"

namespace Palvenor::Engine {

// Anchors (min x, min y, max x, max y; y up) of a safe area given from the top left in pixels.
glm::vec4 SafeAreaAnchors(const glm::vec4& safeArea, ImageSize screen);

class SafeArea final : public Component {
  LUMI_COMPONENT(SafeArea)
 public:
  // Fits the rectangle to the device's safe area now.
  void Apply();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  glm::vec4 appliedArea_{-1, -1, -1, -1};
  ImageSize appliedScreen_;
};

}  // namespace Palvenor::Engine
