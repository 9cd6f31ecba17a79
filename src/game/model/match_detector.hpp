#pragma once
// The match finders: every line, T-shape and L-shape of three or more pieces of one colour on a
// board, and the selection of them that one match-handling pass resolves together. They only
// read the board, through BoardCells.
//
// A match lists cells, not pieces: while the finders run every piece stands in exactly one cell,
// so "shares a piece" and "shares a cell" are the same test, and the board turns the cells back
// into its pieces.

#include <optional>
#include <vector>

#include "game/model/board_cells.hpp"
#include "game/model/board_enumerations.hpp"
#include "game/model/level_tiles.hpp"

namespace Palvenor::Game::Common {

struct Match {
  MatchType type = MatchType::Horizontal;
  // In the order the finder added them; a cell may appear twice (AddTile does not test).
  std::vector<TileDef> tiles;

  void AddTile(TileDef cell) { tiles.push_back(cell); }
  bool Contains(TileDef cell) const;
};

class MatchDetector {
 public:
  virtual ~MatchDetector() = default;
  virtual std::vector<Match> DetectMatches(const BoardCells& board) const = 0;
};

// Each maximal run of three or more in a row, left to right.
class HorizontalMatchDetector : public MatchDetector {
 public:
  std::vector<Match> DetectMatches(const BoardCells& board) const override;
};

// Each maximal run of three or more in a column, top to bottom.
class VerticalMatchDetector : public MatchDetector {
 public:
  std::vector<Match> DetectMatches(const BoardCells& board) const override;
};

// A bar of three with a stem of two from its middle, found once for every scanned cell and
// orientation that holds, so one shape can give several overlapping matches.
class TshapedMatchDetector : public MatchDetector {
 public:
  std::vector<Match> DetectMatches(const BoardCells& board) const override;
};

// Two arms of three sharing a corner, found at every corner and orientation that holds.
class LshapedMatchDetector : public MatchDetector {
 public:
  std::vector<Match> DetectMatches(const BoardCells& board) const override;
};

// The colour a cell matches with: present for a piece that carries a candy colour; none for an
// empty cell, a cell off the board, a colour bomb, a block and a collectable. Cell elements play
// no part.
std::optional<CandyColor> MatchColor(const BoardCells& board, int x, int y);

// The matches one pass resolves: the T-shaped ones, else the L-shaped ones, with the lines that
// share no cell with them; with neither, the horizontal lines and the vertical lines that share
// no cell with a horizontal one.
std::vector<Match> SelectMatches(const BoardCells& board);

}  // namespace Palvenor::Game::Common
