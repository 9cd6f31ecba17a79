#pragma once
// A leftover of the boot scene: it names the app manager and does nothing with it.

#include "engine/scene/component.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Common {

class Loader final : public Engine::Component {
  LUMI_COMPONENT(Loader)
 public:
  Engine::Ref<PuzzleMatchManager> gameManager;
};

}  // namespace Palvenor::Game::Common
