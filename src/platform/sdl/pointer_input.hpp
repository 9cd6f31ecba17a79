#pragma once
// Turns SDL's mouse, touch, wheel and key events into the engine's per-frame input, with
// positions in the game's own picture: drawable pixels, measured from its top left corner.

#include <optional>

#include <SDL.h>

#include "engine/platform/platform.hpp"

namespace Palvenor::Platform {

// Where the game's picture sits in the window, and how window points map to drawable pixels.
struct PointerGeometry {
  SDL_Rect area{0, 0, 0, 0};  // drawable pixels
  Engine::ImageSize drawable;
  float pixelsPerPoint = 1;
};

// The game's picture inside a drawable of this size: the whole height, and a width of at most
// three quarters of it, centred, so a wide window shows a portrait picture between margins.
SDL_Rect PortraitArea(Engine::ImageSize drawable);

class PointerInput {
 public:
  void Handle(const SDL_Event& event, const PointerGeometry& geometry);
  // The input gathered since the last call; the pointer's position and held state carry over.
  Engine::InputFrame TakeFrame();

 private:
  void Press(glm::vec2 pixel, const PointerGeometry& geometry);
  void Move(glm::vec2 pixel, const PointerGeometry& geometry);
  void Release(glm::vec2 pixel, const PointerGeometry& geometry);

  Engine::InputFrame frame_;
  // Only the first finger down steers the pointer; others are ignored until it lifts.
  std::optional<SDL_FingerID> finger_;
};

}  // namespace Palvenor::Platform
