// The board's rules at rest: a board fresh from its level keeps them, and each way a piece or an
// element can be out of place is told, naming the cell.

#include <functional>

#include "app/board_invariants.hpp"
#include "board_tools_fixture.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/pieces/tile.hpp"

namespace Palvenor::Testing {
namespace {

using Game::Common::GameBoard;
using Game::Common::PieceRef;

using BoardInvariants = BoardToolsTest;

// Cells count from zero as (x, y), y being the row's place in the list: the # in the middle row is
// the hole at (1, 1), and the > below is the element at (2, 1). The breaches and their expected
// messages name these cells, so a change to either layout must be carried over to them.
const std::vector<std::string> kPieces = {"R G B Y", "G # R O", "B R G P"};
const std::vector<std::string> kElements = {". . . .", ". . > .", ". . . ."};

// Empty when no rule is broken, so a comparison with "" prints each broken rule when it fails.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST_F(BoardInvariants, ABoardFreshFromItsLevelKeepsThem) {
  Build(kPieces, kElements);
  EXPECT_EQ(Joined(App::CheckBoardAtRest(*board)), "");
  EXPECT_FALSE(App::PiecesInMotion(*board));
}

// The piece starts 300 away from its cell, which would be a breach at rest; the running tween is
// what excuses it. The wait of 0.5 s outlasts the tween's 0.3 s, so the last check holds the piece
// to its cell again.
TEST_F(BoardInvariants, APictureOnItsWayIsNotHeldToItsCell) {
  Build(kPieces, kElements);
  Engine::GameObject& piece = *board->GetTile(0, 0);
  const glm::vec2 centre = piece.GetTransform().Position();
  piece.GetTransform().SetPosition(centre + glm::vec2{0, 300});
  game.GetWorld().Tweens().Move(piece, centre, 0.3);
  EXPECT_TRUE(App::PiecesInMotion(*board));
  EXPECT_EQ(Joined(App::CheckBoardAtRest(*board)), "");
  game.Wait(0.5);
  EXPECT_EQ(Joined(App::CheckBoardAtRest(*board)), "");
}

// One way to spoil a fresh board: what becomes the test's name, breach makes the change, and told
// is a part of the message expected for it.
struct Breach {
  const char* what;
  std::function<void(GameBoard&)> breach;
  const char* told;
};

class EachBreach : public BoardToolsTest, public ::testing::WithParamInterface<Breach> {};

// Looks for told anywhere in the joined messages, so a change that breaks further rules as well
// still passes.
TEST_P(EachBreach, IsToldWithItsCell) {
  Build(kPieces, kElements);
  GetParam().breach(*board);
  const std::string told = Joined(App::CheckBoardAtRest(*board));
  EXPECT_NE(told.find(GetParam().told), std::string::npos) << told;
}

// The cell must hold a piece: the result of GetTile is used without a null check.
Game::Common::Tile& TileAt(GameBoard& board, int x, int y) {
  return *board.GetTile(x, y)->GetComponent<Game::Common::Tile>();
}

INSTANTIATE_TEST_SUITE_P(
    Breaches, EachBreach,
    ::testing::Values(
        Breach{"a piece that takes itself for another cell",
               [](GameBoard& b) { TileAt(b, 2, 0).y = 1; },
               "in cell (2, 0) takes itself for (2, 1)"},
        Breach{"a piece drawn away from its cell",
               [](GameBoard& b) {
                 auto& transform = b.GetTile(3, 2)->GetTransform();
                 transform.SetPosition(transform.Position() + glm::vec2{12, 0});
               },
               "in cell (3, 2) is drawn at"},
        Breach{"a piece in two cells",
               [](GameBoard& b) { b.tiles[b.CellIndex(3, 0)] = b.tiles[b.CellIndex(0, 0)]; },
               "stands in cell (0, 0) too"},
        Breach{"a piece in a hole",
               [](GameBoard& b) {
                 // The piece is moved, not copied: left in (0, 1) too, it would also be a piece in
                 // two cells.
                 b.tiles[b.CellIndex(1, 1)] = b.tiles[b.CellIndex(0, 1)];
                 b.tiles[b.CellIndex(0, 1)] = PieceRef();
               },
               "in cell (1, 1) stands in a hole"},
        Breach{"a piece back in its pool", [](GameBoard& b) { b.GetTile(1, 2)->SetActive(false); },
               "in cell (1, 2) is back in its pool"},
        Breach{"an element its level cell does not have",
               [](GameBoard& b) {
                 // Only the level's data changes; the element built from the > at (2, 1) stays on
                 // the board, so the two disagree.
                 b.level.tiles[b.CellIndex(2, 1)]->elementType = Game::Common::ElementType::None;
               },
               "cell (2, 1) shows an element"},
        Breach{"an element the cell does not show",
               [](GameBoard& b) {
                 // The opposite case: (0, 2) was built from a dot and shows nothing, while its
                 // level cell now claims an element.
                 b.level.tiles[b.CellIndex(0, 2)]->elementType =
                     Game::Common::ElementType::TransporterClockwise;
               },
               "cell (0, 2) shows no element but its level cell has TransporterClockwise"}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in a name, and no duplicates. "a
      // piece in a hole" becomes a_piece_in_a_hole, so what must be unique and free of
      // punctuation.
      std::string name = info.param.what;
      std::ranges::replace(name, ' ', '_');
      return name;
    });

}  // namespace
}  // namespace Palvenor::Testing
