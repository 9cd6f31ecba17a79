#pragma once
// The live board as the board's rules read it: its size and, for each cell, the kind and colour
// of the piece there and the cell's element, so that match detection and the tests run over the
// real pieces.

#include "game/model/board_cells.hpp"

namespace Palvenor::Game::Common {

class GameBoard;

class GameBoardCells final : public BoardCells {
 public:
  explicit GameBoardCells(const GameBoard& board) : board_(board) {}

  int Width() const override;
  int Height() const override;
  CellPiece PieceAt(int x, int y) const override;
  ElementType ElementAt(int x, int y) const override;
  bool IsHole(int x, int y) const;

 private:
  const GameBoard& board_;
};

}  // namespace Palvenor::Game::Common
