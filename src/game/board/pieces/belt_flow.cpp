/*
 * Picks the arrow sprite from the world clock and sets it only when the frame number changes.
 */
#include "game/board/pieces/belt_flow.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"

namespace Palvenor::Game::Common {

void BeltFlow::Show(std::string flowKind, float clockwiseDegrees) {
  kind = std::move(flowKind);
  // No frame is -1, so the next Update sets the new kind's sprite.
  shown_ = -1;
  // Rotations are anticlockwise.
  GetTransform().SetLocalRotation(-clockwiseDegrees);
  GetGameObject().SetActive(true);
}

void BeltFlow::Update() {
  // At 1.3 s, 1.3 / 0.0625 is 20.8, which leaves 4.8 after 8, so frame 4.
  const int frame = static_cast<int>(std::fmod(GetWorld().Time() / kFrameSeconds, kFrames));
  if (frame == shown_) return;
  shown_ = frame;
  if (auto* picture = GetComponent<Engine::SpriteRenderer>())
    picture->SetSprite(fmt::format("{}{}", kind, frame));
}

}  // namespace Palvenor::Game::Common
