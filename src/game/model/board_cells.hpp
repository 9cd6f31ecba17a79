#pragma once
// What the board's rules read of a board: its size and, for each cell, what kind of piece stands
// there, the piece's colour and the cell's element. The board engine answers it from its real
// pieces and tests from text grids, so rules such as match detection are written once over both.

#include "game/model/board_enumerations.hpp"

namespace Palvenor::Game::Common {

// The kind of piece in a cell, as far as the rules tell pieces apart.
enum class PieceKind : int {
  None = 0,  // an empty cell, a hole or a cell off the board
  Candy,
  LampCandy,  // a candy made by a lamp
  StripedCandy,
  WrappedCandy,
  ColorBomb,
  BombGem,
  ScarabGem,
  SpecialBlock,
  Collectable,
};

struct CellPiece {
  PieceKind kind = PieceKind::None;
  CandyColor color = CandyColor::Blue;  // read only for the kinds that have a colour
  StripeDirection stripes = StripeDirection::Horizontal;  // read only for a striped candy
};

// The kinds that carry a candy colour: every candy, the striped and wrapped ones, bomb gems and
// scarab gems.
constexpr bool HasCandyColor(PieceKind kind) {
  using enum PieceKind;
  return kind == Candy || kind == LampCandy || kind == StripedCandy || kind == WrappedCandy ||
         kind == BombGem || kind == ScarabGem;
}

class BoardCells {
 public:
  virtual ~BoardCells() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Asked only for cells on the board.
  virtual CellPiece PieceAt(int x, int y) const = 0;
  virtual ElementType ElementAt(int x, int y) const = 0;

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
};

}  // namespace Palvenor::Game::Common
