#pragma once
// How a piece moves on its own: it bounces as it lands, swells while the finger holds it,
// bursts when it is cleared and pulses while it is hinted. One state machine shared by every
// piece.

#include <memory>

#include "engine/anim/animator_controller.hpp"

namespace Palvenor::Game::Common {

std::shared_ptr<const Engine::AnimatorController> PieceMotionController();

}  // namespace Palvenor::Game::Common
