#pragma once
// A board state drawn as text, for board tests: one string a row, one token a cell, tokens apart
// by spaces (extra spaces only align the columns).
//
//   pieces                                   elements (optional, same size)
//   R G B Y O P  a candy of that colour        .  none        i  Ice       I  Ice2
//   R- R|        striped, horizontal/vertical  h  Honey       s  Syrup1    S  Syrup2
//   R+           wrapped                       p  PoisonedIce
//   Rl Rb Rs     lamp candy, bomb gem, scarab  >  conveyor, clockwise   <  anticlockwise
//   *            colour bomb                   r  RainbowTile1          R  RainbowTile2
//   X  C         a block, a collectable
//   .  #         an empty cell, a hole
//
//   TextBoard board({"G Y R  G",
//                    "R R B| R"});

#include <functional>
#include <string>
#include <vector>

#include "game/model/board_cells.hpp"
#include "game/model/level.hpp"
#include "game/model/match_detector.hpp"

namespace Palvenor::Game::Testing {

class TextBoard : public Common::BoardCells {
 public:
  // Throws std::invalid_argument, naming the row and column, for a token it does not know or rows
  // of different lengths.
  explicit TextBoard(const std::vector<std::string>& pieces,
                     const std::vector<std::string>& elements = {});

  int Width() const override { return width_; }
  int Height() const override { return static_cast<int>(cells_.size()) / width_; }
  Common::CellPiece PieceAt(int x, int y) const override { return At(x, y).piece; }
  Common::ElementType ElementAt(int x, int y) const override { return At(x, y).element; }
  bool IsHole(int x, int y) const { return At(x, y).hole; }

  // The pieces drawn back, tokens apart by one space.
  std::vector<std::string> Rows() const;
  // Rows with their tokens apart by one space, to compare with Rows().
  static std::vector<std::string> Normalized(const std::vector<std::string>& rows);

 private:
  struct Cell {
    Common::CellPiece piece;
    Common::ElementType element = Common::ElementType::None;
    bool hole = false;
  };
  const Cell& At(int x, int y) const { return cells_[x + y * width_]; }

  int width_ = 0;
  std::vector<Cell> cells_;
};

// Any board drawn as rows, tokens apart by one space; isHole, when given, marks the holes.
std::vector<std::string> DrawRows(const Common::BoardCells& board,
                                  const std::function<bool(int, int)>& isHole = {});

// A level whose cells are the drawn ones: a gem, striped or wrapped gem, colour bomb or bomb gem
// of that kind, a scarab cell, a hole, and for "." a random gem; each with its element. Blocks,
// collectables and lamp candies have no level cell here. The colours in play default to all six.
Common::Level LevelFromText(const std::vector<std::string>& pieces,
                            const std::vector<std::string>& elements = {},
                            std::vector<Common::CandyColor> colors = {});

// "Horizontal 0,2 1,2 2,2": a match's shape and its cells in order, as x,y.
std::string Describe(const Common::Match& match);
std::vector<std::string> Describe(const std::vector<Common::Match>& matches);

}  // namespace Palvenor::Game::Testing
