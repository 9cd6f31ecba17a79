#pragma once
// Two special pieces dragged onto each other, or a colour bomb onto a gem, fire a combination
// instead of an ordinary match. The detector picks the combination for a pair; the combination
// clears its area, shows its effects and plays its sound, after which the board runs its turn.

#include <memory>

#include "engine/core/object.hpp"
#include "engine/task/task.hpp"

namespace Palvenor::Game::Common {

class FxPool;
class GameBoard;
class Tile;

class Combo {
 public:
  virtual ~Combo() = default;
  // tileA is the piece that was under the finger, tileB the dragged one; when the combination
  // resolves, the swap is done and both pieces name their new cells.
  Engine::Ref<Tile> tileA;
  Engine::Ref<Tile> tileB;
  virtual Engine::Task<> Resolve(GameBoard& board, FxPool& fxPool) = 0;
};

class ComboDetector {
 public:
  // The combination of the pair, or none when the pair is no combination.
  std::unique_ptr<Combo> GetCombo(Tile* tileA, Tile* tileB) const;
};

}  // namespace Palvenor::Game::Common
