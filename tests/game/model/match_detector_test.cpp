/*
 * Runs the match detectors and the selection of matches on boards drawn as text, and compares the
 * outcome with matches written as text. Each entry of the case table names a finder, Find runs it
 * on a TextBoard, and Describe turns the matches into strings such as "Horizontal 0,0 1,0 2,0". A
 * second test checks TextBoard itself, because the cases prove something only if a drawing is read
 * as it looks.
 */
#include "game/model/match_detector.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/text_board.hpp"

namespace Palvenor::Game::Common {
namespace {

using Testing::Describe;
using Testing::TextBoard;

// The first four run one detector alone and show its raw findings; Selection runs the choice among
// all of them.
enum class Finder { Horizontal, Vertical, TShaped, LShaped, Selection };

// A detector is created for each call, so no case can see anything left from the one before.
std::vector<Match> Find(Finder finder, const TextBoard& board) {
  switch (finder) {
    case Finder::Horizontal:
      // Findings come row by row from the top and from left to right within a row, so in the
      // split-row case the run at 4,0 precedes the one at 0,1.
      return HorizontalMatchDetector().DetectMatches(board);
    case Finder::Vertical:
      return VerticalMatchDetector().DetectMatches(board);
    case Finder::TShaped:
      // A T is found once per orientation, so a plus with arms of two gives four matches that
      // share the centre 2,2.
      return TshapedMatchDetector().DetectMatches(board);
    case Finder::LShaped:
      return LshapedMatchDetector().DetectMatches(board);
    case Finder::Selection:
      // Lines that belong to a chosen shape are left out. Without a shape, a column that crosses a
      // kept row is dropped: in the plus with arms of one, both contain 1,1 and only the row
      // stays. Beside a T, though, the row and the column of an unused L both stay, although they
      // share 4,0.
      return SelectMatches(board);
  }
  // Reached only for a value outside the enumerators, since each case above returns.
  return {};
}

// The members are set by name in the table and must be named there in this order. A case that
// leaves out the elements gets an empty list, which means a board with pieces only.
struct Case {
  const char* name;
  std::vector<std::string> board;
  std::vector<std::string> elements = {};
  Finder finder;
  // Cell order counts too. The L with arms of four reads "0,0 1,0 2,0 0,1 0,2 3,0 0,3": the
  // corner, two cells along the row, two down the column, then the cells that extend each arm.
  std::vector<std::string> matches;  // shape and cells as x,y, in the order found
};

// "." is an empty cell and "#" a hole; see text_board.hpp for the pieces.
// The boards are drawn as grids, so formatting leaves them alone.
// clang-format off
const Case kCases[] = {
    {.name = "a row of three",
     .board = {"R R R G"},
     .finder = Finder::Horizontal,
     .matches = {"Horizontal 0,0 1,0 2,0"}},
    {.name = "a row of seven is one match",
     .board = {"R R R R R R R"},
     .finder = Finder::Horizontal,
     .matches = {"Horizontal 0,0 1,0 2,0 3,0 4,0 5,0 6,0"}},
    {.name = "a colour bomb, a block, an empty cell, a collectable and a hole split a row",
     .board = {"R R R * R R R X R R",
               "G G G . G G G C G G",
               "B B # B B B . . . ."},
     .finder = Finder::Horizontal,
     .matches = {"Horizontal 0,0 1,0 2,0", "Horizontal 4,0 5,0 6,0", "Horizontal 0,1 1,1 2,1",
                 "Horizontal 4,1 5,1 6,1", "Horizontal 3,2 4,2 5,2"}},
    {.name = "special candies, lamp candies, bomb gems and scarabs match by colour; colour bombs never",
     .board = {"R- R| R+ Rl Rb Rs",
               "*  *  *  .  .  ."},
     .finder = Finder::Horizontal,
     .matches = {"Horizontal 0,0 1,0 2,0 3,0 4,0 5,0"}},
    {.name = "an element under a candy plays no part",
     .board = {"R R R"},
     .elements = {"i I >"},
     .finder = Finder::Horizontal,
     .matches = {"Horizontal 0,0 1,0 2,0"}},
    {.name = "columns from the left, each from the top",
     .board = {"G R .",
               "G R R",
               "G X R",
               "B R R",
               "B R .",
               "B R ."},
     .finder = Finder::Vertical,
     .matches = {"Vertical 0,0 0,1 0,2", "Vertical 0,3 0,4 0,5", "Vertical 1,3 1,4 1,5",
                 "Vertical 2,1 2,2 2,3"}},
    {.name = "an L is found at its corner, with its arms extended",
     .board = {"R R R R",
               "R . . .",
               "R . . .",
               "R . . ."},
     .finder = Finder::LShaped,
     .matches = {"LShaped 0,0 1,0 2,0 0,1 0,2 3,0 0,3"}},
    {.name = "a ring gives an L at every corner, in scan order",
     .board = {"R R R",
               "R . R",
               "R R R"},
     .finder = Finder::LShaped,
     .matches = {"LShaped 0,0 1,0 2,0 0,1 0,2", "LShaped 2,0 1,0 0,0 2,1 2,2",
                 "LShaped 0,2 1,2 2,2 0,1 0,0", "LShaped 2,2 1,2 0,2 2,1 2,0"}},
    {.name = "a T with its bar in a column and its stem to the right, the bar extended",
     .board = {"R . .",
               "R . .",
               "R R R",
               "R . .",
               "R . ."},
     .finder = Finder::TShaped,
     .matches = {"TShaped 0,2 1,2 2,2 0,1 0,3 0,0 0,4"}},
    {.name = "a plus with arms of two gives one T per orientation",
     .board = {"G B R B G",
               "B G R G B",
               "R R R R R",
               "B G R G B",
               "G B R B G"},
     .finder = Finder::TShaped,
     .matches = {"TShaped 0,2 1,2 2,2 2,1 2,3 2,0 2,4", "TShaped 2,2 3,2 4,2 2,1 2,3 2,0 2,4",
                 "TShaped 2,2 1,2 3,2 2,1 2,0 0,2 4,2", "TShaped 2,2 1,2 3,2 2,3 2,4 0,2 4,2"}},

    // The selection of one pass: T shapes, else L shapes, else lines.
    {.name = "a plus with arms of one is no shape: the row is kept and the column dropped",
     .board = {". R .",
               "R R R",
               ". R ."},
     .finder = Finder::Selection,
     .matches = {"Horizontal 0,1 1,1 2,1"}},
    {.name = "an L of three and three drops both of its lines",
     .board = {"R R R",
               "R . .",
               "R . ."},
     .finder = Finder::Selection,
     .matches = {"LShaped 0,0 1,0 2,0 0,1 0,2"}},
    {.name = "all four T matches of a plus are kept and its L matches not used",
     .board = {"G B R B G",
               "B G R G B",
               "R R R R R",
               "B G R G B",
               "G B R B G"},
     .finder = Finder::Selection,
     .matches = {"TShaped 0,2 1,2 2,2 2,1 2,3 2,0 2,4", "TShaped 2,2 3,2 4,2 2,1 2,3 2,0 2,4",
                 "TShaped 2,2 1,2 3,2 2,1 2,0 0,2 4,2", "TShaped 2,2 1,2 3,2 2,3 2,4 0,2 4,2"}},
    {.name = "beside a T, an L is not used: its lines are kept, both of them",
     .board = {"R . . . Y Y Y",
               "R R R . Y . .",
               "R . . . Y . ."},
     .finder = Finder::Selection,
     .matches = {"TShaped 0,1 1,1 2,1 0,0 0,2", "Horizontal 4,0 5,0 6,0", "Vertical 4,0 4,1 4,2"}},
    {.name = "lines apart are all kept, the rows first",
     .board = {"R R R .",
               ". . . G",
               ". . . G",
               "B B B G"},
     .finder = Finder::Selection,
     .matches = {"Horizontal 0,0 1,0 2,0", "Horizontal 0,3 1,3 2,3", "Vertical 3,1 3,2 3,3"}},
    {.name = "a board without three of a colour has no match",
     .board = {"R G R",
               "G R G"},
     .finder = Finder::Selection,
     .matches = {}},
};
// clang-format on

TEST(MatchDetector, FindsAndSelectsMatchesAsDrawn) {
  // The names bind by position and not by name, so a change to the order of Case's members has to
  // be made here as well; "rows" is the member called board.
  for (const auto& [name, rows, elements, finder, matches] : kCases) {
    // Adds the case's name to a failure's output, as the checks share one line of code.
    SCOPED_TRACE(name);
    // Comparing whole lists catches a surplus match, a missing one and a changed order alike.
    EXPECT_EQ(Describe(Find(finder, TextBoard(rows, elements))), matches);
  }
}

// Covers the round trip of a drawing, the lookups by column and row, and the refusal of bad
// drawings.
TEST(MatchDetector, TextBoardsDrawBackAsWritten) {
  const TextBoard board({"R-  R| *", "Rb  #  X", "Gs  C  ."}, {"i . .", ". . >", "S . p"});
  // The drawing above uses uneven spacing to line up its columns, so both sides are compared in
  // one normalized spacing.
  EXPECT_EQ(board.Rows(), TextBoard::Normalized({"R- R| *", "Rb # X", "Gs C ."}));
  EXPECT_EQ(board.PieceAt(1, 0).stripes, StripeDirection::Vertical);
  // The second grid lies under the first: at 2,1 the block "X" stands on the element ">", and
  // neither hides the other.
  EXPECT_EQ(board.ElementAt(2, 1), ElementType::TransporterClockwise);
  EXPECT_TRUE(board.IsHole(1, 1));
  // An unknown piece throws, so a mistyped case can't quietly become a test of another board.
  EXPECT_THROW(TextBoard({"R Q"}), std::invalid_argument);
  // Rows of different lengths are refused, as a short row would leave cells undefined.
  EXPECT_THROW(TextBoard({"R R", "R"}), std::invalid_argument);
}

}  // namespace
}  // namespace Palvenor::Game::Common
