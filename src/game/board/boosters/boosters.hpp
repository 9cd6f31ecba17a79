#pragma once
// The boosters that act on one tapped piece: the lollipop takes the piece, the bomb the 3 x 3
// square around it, the cross its row and its column, and the colour bomb turns its cell into a
// colour bomb. A booster is made for one use.

#include "engine/scene/game_object.hpp"

namespace Palvenor::Game::Common {

class GameBoard;

class Booster {
 public:
  virtual ~Booster() = default;
  virtual void Resolve(GameBoard& board, Engine::GameObject& tile) = 0;
};

class LollipopBooster final : public Booster {
 public:
  void Resolve(GameBoard& board, Engine::GameObject& tile) override;
};

class BombBooster final : public Booster {
 public:
  void Resolve(GameBoard& board, Engine::GameObject& tile) override;
};

class CrossBooster final : public Booster {
 public:
  void Resolve(GameBoard& board, Engine::GameObject& tile) override;
};

class ColorBombBooster final : public Booster {
 public:
  void Resolve(GameBoard& board, Engine::GameObject& tile) override;
};

}  // namespace Palvenor::Game::Common
