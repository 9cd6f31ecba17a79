/*
 * Turns the device's safe area into anchors between 0 and 1, on enabling and again when Update
 * finds the area or screen size different from what Apply last stored.
 */
#include "engine/ui/safe_area.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace Palvenor::Engine {

glm::vec4 SafeAreaAnchors(const glm::vec4& safeArea, ImageSize screen) {
  float width = static_cast<float>(std::max(1, screen.width));
  float height = static_cast<float>(std::max(1, screen.height));
  float left = safeArea.x / width, right = (safeArea.x + safeArea.z) / width;
  // The area's y runs down and anchors run up: on a screen 2000 high, an area from y 100 with
  // height 1800 gives top 0.95 and bottom 0.05.
  float top = 1 - safeArea.y / height, bottom = 1 - (safeArea.y + safeArea.w) / height;
  return {std::clamp(left, 0.f, 1.f), std::clamp(bottom, 0.f, 1.f), std::clamp(right, 0.f, 1.f),
          std::clamp(top, 0.f, 1.f)};
}

void SafeArea::OnEnable() {
  SetUpdating(true);
  Apply();
}

void SafeArea::Update() {
  IDevice* device = GetWorld().Services().device;
  if (!device) return;
  ImageSize screen = device->ScreenSize();
  if (device->SafeArea() != appliedArea_ || screen.width != appliedScreen_.width ||
      screen.height != appliedScreen_.height)
    Apply();
}

void SafeArea::Apply() {
  IDevice* device = GetWorld().Services().device;
  if (!device) return;
  appliedArea_ = device->SafeArea();
  appliedScreen_ = device->ScreenSize();
  glm::vec4 anchors = SafeAreaAnchors(appliedArea_, appliedScreen_);
  Transform& t = GetTransform();
  t.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
  // The anchors carry the whole size, so any leftover delta or position would push the rectangle
  // off them.
  t.SetSizeDelta({0, 0});
  t.SetAnchoredPosition({0, 0});
}

}  // namespace Palvenor::Engine
