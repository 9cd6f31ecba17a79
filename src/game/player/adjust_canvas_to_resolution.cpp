/*
 * Picks the width-or-height match for the canvas once, at start; without a canvas or an app
 * manager the canvas is left as it is.
 */
#include "game/player/adjust_canvas_to_resolution.hpp"

#include "engine/core/world.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::UI {

void AdjustCanvasToResolution::Start() {
  canvasScaler = GetComponent<Engine::Canvas>();
  auto* manager = Common::PuzzleMatchManager::instance.TryGet();
  const Engine::IDevice* device = GetWorld().Services().device;
  if (!canvasScaler || !manager) return;
  const Common::GameConfiguration& config = manager->gameConfig;
  float match = config.defaultCanvasScalingMatch;
  if (device) {
    const Engine::ImageSize screen = device->ScreenSize();
    for (const auto& row : config.resolutionOverrides) {
      // Both sides must match exactly, and the first matching row wins. Without a device, or with
      // no such row, the default stands.
      if (row.width == screen.width && row.height == screen.height) {
        match = row.canvasScalingMatch;
        break;
      }
    }
  }
  canvasScaler->matchWidthOrHeight = match;
}

}  // namespace Palvenor::Game::UI
