#pragma once
// The seven combinations. The colour bomb's four clear colours; the striped and wrapped pairs
// clear lines and squares around the cell the drag ended on.

#include "engine/scene/game_object.hpp"
#include "game/board/combos/combo_detector.hpp"
#include "game/board/pieces/tile.hpp"

namespace Palvenor::Game::Common {

// The colour bomb of the pair goes off: the first step of its combinations with a gem.
class ColorBombCombo : public Combo {
 public:
  Engine::Task<> Resolve(GameBoard& board, FxPool& fxPool) override;

 protected:
  ColorBombCombo() = default;
};

// Every gem of the other piece's colour.
class ColorBombWithCandyCombo final : public ColorBombCombo {
 public:
  Engine::Task<> Resolve(GameBoard& board, FxPool& fxPool) override;
};

// Every gem of the striped gem's colour becomes a striped gem of a random direction and fires.
class ColorBombWithStripedCandyCombo final : public ColorBombCombo {
 public:
  Engine::Task<> Resolve(GameBoard& board, FxPool& fxPool) override;
};

// Every gem of the wrapped gem's colour becomes a wrapped gem and fires.
class ColorBombWithWrappedCandyCombo final : public ColorBombCombo {
 public:
  Engine::Task<> Resolve(GameBoard& board, FxPool& fxPool) override;
};

// Every gem, colour bomb, block and collectable on the board; the two bombs do not fire.
class TwoColorBombCombo final : public ColorBombCombo {
 public:
  Engine::Task<> Resolve(GameBoard& board, FxPool& fxPool) override;
};

// Three rows, three columns, or a row and a column through the cell the drag ended on.
class TwoStripedCandyCombo final : public Combo {
 public:
  Engine::Task<> Resolve(GameBoard& board, FxPool& fxPool) override;
  static void ExplodeRow(GameBoard& board, FxPool& fxPool, TileList& tiles, int y);
  static void ExplodeColumn(GameBoard& board, FxPool& fxPool, TileList& tiles, int x);
};

// A cross three cells wide through the cell the drag ended on.
class WrappedWithStripedCandyCombo final : public Combo {
 public:
  Engine::Task<> Resolve(GameBoard& board, FxPool& fxPool) override;
  static void ExplodeRow(GameBoard& board, FxPool& fxPool, TileList& tiles, int y);
  static void ExplodeColumn(GameBoard& board, FxPool& fxPool, TileList& tiles, int x);
};

// The 5 x 5 square around the cell the drag ended on.
class TwoWrappedCandyCombo final : public Combo {
 public:
  Engine::Task<> Resolve(GameBoard& board, FxPool& fxPool) override;
};

}  // namespace Palvenor::Game::Common
