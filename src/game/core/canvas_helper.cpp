/*
 * Polls the device's screen size and safe area and passes changes on, as events for a turn or a
 * resize and as new anchors for the helpers' safe area children. The world keeps one registry,
 * made on first use, with the screen last seen and the list of helpers. Helpers join the list in
 * Awake and leave it in OnDestroy. Each of them is updated, but the one at the front of the list
 * alone compares the device with the record, so a change is announced once.
 */
#include "game/core/canvas_helper.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/safe_area.hpp"

namespace Palvenor::Game {
namespace {

class CanvasHelpers final : public Engine::WorldSystem {
 public:
  CanvasHelper::ScreenState screen;
  std::vector<Engine::Ref<CanvasHelper>> helpers;
};

CanvasHelpers& Registry(Engine::World& world) {
  if (auto* registry = world.GetSystem<CanvasHelpers>()) return *registry;
  return world.AddSystem<CanvasHelpers>();
}

// A square screen counts as portrait: 1000 by 1000 gives false.
bool Landscape(Engine::ImageSize size) {
  return size.width > size.height;
}

bool operator!=(Engine::ImageSize a, Engine::ImageSize b) {
  return a.width != b.width || a.height != b.height;
}

}  // namespace

CanvasHelper::ScreenState& CanvasHelper::Screen() {
  return Registry(Engine::World::Current()).screen;
}

void CanvasHelper::Awake() {
  auto& registry = Registry(GetWorld());
  registry.helpers.emplace_back(*this);
  safeArea_ = GetGameObject().FindChild(kSafeAreaChild);
  Engine::IDevice* device = GetWorld().Services().device;
  // The first helper to wake with a device records the starting state, so later updates compare
  // against a real screen; without a device this is left to a helper that wakes later.
  if (!registry.screen.recorded && device) {
    registry.screen.recorded = true;
    registry.screen.size = device->ScreenSize();
    registry.screen.isLandscape = Landscape(registry.screen.size);
    registry.screen.safeArea = device->SafeArea();
  }
  SetUpdating(true);
}

void CanvasHelper::OnDestroy() {
  auto& helpers = Registry(GetWorld()).helpers;
  std::erase_if(helpers, [this](const auto& helper) { return !helper || helper == this; });
}

void CanvasHelper::Update() {
  auto& registry = Registry(GetWorld());
  // An emptied reference at the front would match no helper, and the watching would stop.
  std::erase_if(registry.helpers, [](const auto& helper) { return !helper; });
  if (registry.helpers.empty() || !(registry.helpers.front() == this)) return;
  Engine::IDevice* device = GetWorld().Services().device;
  if (!device) return;
  if (device->IsMobile()) {
    WatchPhone(*device, registry.screen);
  } else {
    WatchDesktop(*device, registry.screen);
  }
}

void CanvasHelper::WatchPhone(Engine::IDevice& device, ScreenState& screen) {
  // A phone turning is the only change of size it has; the safe area moves with it.
  Engine::ImageSize size = device.ScreenSize();
  if (Landscape(size) != screen.isLandscape) {
    screen.size = size;
    screen.isLandscape = Landscape(size);
    screen.onOrientationChange.Invoke();
  }
  // Read after the turn is recorded, because the anchors are worked out from the safe area and the
  // recorded size together.
  glm::vec4 area = device.SafeArea();
  if (area == screen.safeArea) return;
  screen.safeArea = area;
  for (auto& helper : Registry(GetWorld()).helpers)
    if (auto* alive = helper.TryGet()) alive->ApplySafeArea();
}

// The new size is stored before the event, so listeners that read Screen() see it.
void CanvasHelper::WatchDesktop(Engine::IDevice& device, ScreenState& screen) {
  Engine::ImageSize size = device.ScreenSize();
  if (!(size != screen.size)) return;
  screen.size = size;
  screen.isLandscape = Landscape(size);
  screen.onResolutionChange.Invoke();
}

void CanvasHelper::ApplySafeArea() {
  auto* area = safeArea_.TryGet();
  if (!area) return;
  const ScreenState& screen = Registry(GetWorld()).screen;
  glm::vec4 anchors = Engine::SafeAreaAnchors(screen.safeArea, screen.size);
  area->GetTransform().SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
}

}  // namespace Palvenor::Game
