#pragma once
// A gem carrying a scarab: cleared like a gem of its colour, it counts as a collected scarab.

#include "game/board/pieces/candy.hpp"

namespace Palvenor::Game::Common {

class ScarabGem : public Candy {
  LUMI_COMPONENT(ScarabGem)
 public:
  void ShowExplosionFx(FxPool& pool) override;
  void UpdateGameState(GameState& state) override;
};

}  // namespace Palvenor::Game::Common
