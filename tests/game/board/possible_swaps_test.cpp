/*
 * Checks which exchanges the board lists as possible, which of them it offers as hints, and when
 * it reshuffles a board that has none. Boards are drawn as text, and swaps and hint groups are
 * turned back into cell strings, so expectations read as "column,row". Build already runs the
 * board's set-up, which may reshuffle; after it a test calls Detect for a fresh list or
 * CheckExistenceOfPossibleSwaps for the turn's check. The ice flag starts false and is raised
 * after Build, and the random seed is set where a reshuffle is expected.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "../support/board_world.hpp"
#include "game/board/pieces/bomb_gem.hpp"
#include "game/board/pieces/candy.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::ElementType;
using Common::GameBoard;
using Strings = std::vector<std::string>;

// Ice on the drawn ice cells, which the test can freeze after the board is built.
class IceStub final : public Common::Mechanics::IGameMechanic {
 public:
  explicit IceStub(std::shared_ptr<bool> frozen) : frozen_(std::move(frozen)) {}
  // Reads the shared flag at each question, so a change made by the test counts at once, without
  // building the board again.
  bool IsIce() const override { return *frozen_; }
  bool IsObstacle() const override { return false; }
  bool IsComplexObstacle(const Common::SpecialBlock*) const override { return false; }
  bool IsCurrentMechanic(const Common::LevelTile* cell) const override {
    return cell && cell->elementType == ElementType::Ice;
  }
  bool IsCurrentMechanic(const Common::Tile*) const override { return false; }
  void Reset() override {}

 private:
  std::shared_ptr<bool> frozen_;
};

// Its tasks finish without waiting, and the popup names are kept so that a test can count the
// openings.
class ScreenStub final : public Engine::Component, public Common::IBoardScreen {
  LUMI_COMPONENT(ScreenStub)
 public:
  Engine::Task<> CheckEndGame(int) override { co_return; }
  Engine::Task<> OpenWinPopup() override { co_return; }
  bool IsBoosterMode() const override { return false; }
  void DisableBoosterMode() override {}
  Engine::Task<> OpenPopup(std::string name) override {
    opened.push_back(std::move(name));
    co_return;
  }
  Strings opened;
};

// Uses the place stored in the piece's Tile, not its position on screen. The piece must be alive
// and have a Tile, since neither is checked.
std::string CellOf(const Common::PieceRef& piece) {
  const auto* tile = piece->GetComponent<Common::Tile>();
  return fmt::format("{},{}", tile->x, tile->y);
}

// Keeps the order of the list and of the two ends, so comparing the strings also checks the scan
// order.
Strings Describe(const std::vector<GameBoard::Swap>& swaps) {
  Strings out;
  for (const auto& swap : swaps) out.push_back(CellOf(swap.tileA) + "-" + CellOf(swap.tileB));
  return out;
}

Strings Describe(const Common::HintGroups& groups) {
  Strings out;
  for (const auto& group : groups) {
    std::string cells;
    for (const auto& piece : group) cells += (cells.empty() ? "" : " ") + CellOf(piece);
    out.push_back(cells);
  }
  return out;
}

class PossibleSwaps : public ::testing::Test {
 protected:
  // The factory holds its own copy of the flag's shared pointer, so the mechanic and the test look
  // at the same value.
  PossibleSwaps()
      : world([frozen = frozen] {
          Common::MechanicList list;
          list.push_back(std::make_unique<IceStub>(frozen));
          return list;
        }) {
    // Copies each published list, so a test can inspect the earlier ones as well as the latest.
    world.Board().onSwapAvailablesChanged.Subscribe(
        nullptr, [this](const Common::HintGroups& groups) { published.push_back(groups); });
  }
  Common::HintGroups Detect() { return Detect(world.Board()); }
  // Stores the new swaps on the board and returns the hint groups that go with them. A test that
  // raises the ice flag after Build calls this to see its effect.
  static Common::HintGroups Detect(GameBoard& board) {
    Common::HintGroups groups;
    board.possibleSwaps = board.DetectPossibleSwaps(groups);
    return groups;
  }

  // Declared before the world because members are initialised in this order and the world's
  // factory copies this pointer.
  std::shared_ptr<bool> frozen = std::make_shared<bool>(false);
  BoardWorld world;
  std::vector<Common::HintGroups> published;
};

TEST_F(PossibleSwaps, EveryExchangeThatLinesUpThreeIsListedInScanOrderWithTheLineItMakes) {
  struct Case {
    const char* name;
    Strings board;
    Strings swaps;
    Strings groups;  // the group's pieces by the cells they stand in before the exchange
  };
  // In the fourth board, exchanging 1,0 with 1,1 brings a G to 1,1. It makes a row with 0,1 and
  // 2,1 and also a column with 1,2 and 1,3, but only the row is recorded. Exchanging 0,1 with 1,1
  // makes no row, so there the column of four is given. The last board has no swap at all and is
  // still left as drawn, because two special pieces stand side by side in it.
  const Case cases[] = {
      {"a third beside the gap moves into the line",
       {"R G R", "B R B"},
       {"1,0-1,1"},
       {"0,0 1,1 2,0"}},
      {"the run is walked from the moved piece outwards",
       {"R R G R"},
       {"2,0-3,0"},
       {"1,0 3,0 0,0"}},
      {"a line at both cells records the scanned cell's",
       {"R G G", "G R R"},
       {"0,0-0,1"},
       {"1,0 0,1 2,0"}},
      {"a cell's row hides its column",
       {"B G B", "G R G", "Y G Y", "B G B"},
       {"1,0-1,1", "0,1-1,1", "1,1-2,1", "1,1-1,2"},
       {"0,1 1,0 2,1", "1,0 0,1 1,2 1,3", "1,0 2,1 1,2 1,3", "0,1 1,2 2,1"}},
      {"a hole is no neighbour to exchange with", {"R- R| # R", "G  B  Y G"}, {}, {}},
  };
  for (const auto& c : cases) {
    world.Build(c.board);
    // Had set-up reshuffled the board, the expected cells below would describe a different one.
    EXPECT_EQ(world.Rows(), TextBoard::Normalized(c.board)) << c.name << ": no reshuffle";
    const auto groups = Detect();
    EXPECT_EQ(Describe(world.Board().possibleSwaps), c.swaps) << c.name;
    EXPECT_EQ(Describe(groups), c.groups) << c.name;
  }
}

TEST_F(PossibleSwaps, ASwapOnIceIsListedButOffersNoHint) {
  // The one exchange moves the R at 3,0 to 2,0, and 3,0 is the ice cell. Ice is not yet frozen
  // during Build, so set-up finds the swap open.
  world.Build({"R R G R", "B Y B Y"}, {". . . i", ". . . ."});
  *frozen = true;
  const auto groups = Detect();
  EXPECT_EQ(Describe(world.Board().possibleSwaps), Strings({"2,0-3,0"}));
  EXPECT_TRUE(groups.empty());
}

TEST_F(PossibleSwaps, AColourBombBesideACandyOrTwoSpecialPiecesKeepADeadBoard) {
  // No exchange lines up three on these boards; their pairs are played as combinations.
  const Strings boards[] = {
      {"*  B G", "G  B R", "G  G R"},
      {"R+ B G", "G- B R", "G  G R"},
  };
  for (const auto& board : boards) {
    world.Build(board);
    EXPECT_EQ(world.Rows(), TextBoard::Normalized(board));
    EXPECT_TRUE(world.Board().possibleSwaps.empty());
    // The turn's check has to spare the board just as set-up did above.
    world.Board().CheckExistenceOfPossibleSwaps();
    EXPECT_EQ(world.Rows(), TextBoard::Normalized(board));
  }
}

TEST_F(PossibleSwaps, PairsOnIceAreNotPlayableSoTheDeadBoardIsReshuffled) {
  const Strings boards[] = {
      {"*  B G", "G  B R", "G  G R"},
      {"R+ B G", "G- B R", "G  G R"},
  };
  for (const auto& board : boards) {
    // Reseeded for each board, so the second reshuffle does not depend on how many random numbers
    // the first one used.
    world.Reseed(5);
    world.Build(board, {"i . .", ". . .", ". . ."});
    *frozen = true;
    GameBoard& live = world.Board();
    Common::TileList bonus;
    // The ice lies on 0,0, where the colour bomb or the R+ stands, so neither finder may count its
    // pair.
    EXPECT_FALSE(live.getHasPlayableColorBomb(bonus) || live.getHasBonusMatch(bonus));
    // True for the second board alone, where R+ has the special G- below it. The colour bomb of
    // the first board has plain gems for neighbours.
    EXPECT_EQ(live.HasBonusMatch(0, 0), board[0][0] == 'R')
        << "the plain neighbour test does not look at ice";
    live.CheckExistenceOfPossibleSwaps();
    EXPECT_NE(world.Rows(), TextBoard::Normalized(board));
    EXPECT_FALSE(live.possibleSwaps.empty());
    *frozen = false;
  }
}

TEST_F(PossibleSwaps, TheFindersReportTheirPairsInScanOrder) {
  // Columns left to right, each top to bottom; one special pair a column.
  world.Build({"R+ G- B  Y", "B| Y  R- R|", "G  *  G  B"});
  GameBoard& board = world.Board();
  Common::TileList bonus;
  ASSERT_TRUE(board.getHasBonusMatch(bonus));
  Strings cells;
  for (const auto& piece : bonus) cells.push_back(CellOf(piece));
  // Each pair appears twice, once from either end, because both of its columns are scanned. R+ at
  // 0,0 also touches B| at 0,1, but column 0 stops at its first pair, the one with 1,0.
  EXPECT_EQ(cells, Strings({"0,0", "1,0", "1,0", "0,0", "2,1", "3,1", "3,1", "2,1"}));
  // The list still holds the eight entries from above and must come back with two, so the finder
  // may not simply add to it.
  ASSERT_TRUE(board.getHasPlayableColorBomb(bonus));
  cells.clear();
  for (const auto& piece : bonus) cells.push_back(CellOf(piece));
  EXPECT_EQ(cells, Strings({"1,2", "0,2"})) << "left before right, up and down";
  EXPECT_TRUE(board.HasBonusMatch(0, 0));
  // The gem at 0,2 is plain, so the special pieces above it and to its right do not make a match
  // for it.
  EXPECT_FALSE(board.HasBonusMatch(0, 2));
}

TEST_F(PossibleSwaps, ADeadBoardIsReshuffledAtSetUpIntoAPlayableOneForTheSeed) {
  // The striped gem stays and the bomb gem becomes a plain gem.
  world.Reseed(7);
  world.Build({"B  G  B", "G  #  R", "Yb G  R|"});
  GameBoard& board = world.Board();
  // These gems follow from the seed and from the order in which random numbers are drawn; a change
  // to either changes the rows. The hole stays where it was.
  EXPECT_EQ(world.Rows(), Strings({"Y B Y", "P # Y", "Y Y R|"}));
  EXPECT_TRUE(Common::SelectMatches(Common::GameBoardCells(board)).empty());
  // Exchanging 2,1 with 2,2 brings a Y down and fills the bottom row with Y; exchanging 1,2 with
  // 2,2 brings a Y across and fills the right column.
  EXPECT_EQ(Describe(board.possibleSwaps), Strings({"2,1-2,2", "1,2-2,2"}));
  EXPECT_EQ(board.GetTile(0, 2)->GetComponent<Common::BombGem>(), nullptr);
  // Set-up publishes every list it computes, the dead one first.
  ASSERT_GE(published.size(), 2u);
  EXPECT_TRUE(published.front().empty());
  EXPECT_EQ(published.back(), Detect());
}

TEST_F(PossibleSwaps, TheTurnsCheckReshufflesABoardWithOnlyBlockedSwapsAndOpensThePopupOnce) {
  auto& screen = world.game.world.CreateObject("Screen").AddComponent<ScreenStub>();
  GameBoard& board = world.Board();
  board.gameScene = screen;
  world.Reseed(3);
  // The only exchange that makes a line is 0,2 with 0,3: the G moves up beside those at 1,2 and
  // 2,2. Both cells are ice, so freezing them after Build leaves no free swap.
  world.Build({"Y G B G", "Y Y B B", "B G G R", "G B Y R"},
              {". . . .", ". . . .", "i . . .", "i . . ."});
  *frozen = true;
  // Drops the lists from set-up, so the count below shows that one check publishes once, even when
  // it reshuffles.
  published.clear();
  board.CheckExistenceOfPossibleSwaps();
  EXPECT_EQ(screen.opened, Strings({"Popups/RegenLevelPopup"}));
  EXPECT_TRUE(Common::SelectMatches(Common::GameBoardCells(board)).empty());
  ASSERT_EQ(published.size(), 1u);
  EXPECT_FALSE(published[0].empty()) << "a free swap is hinted";

  board.CheckExistenceOfPossibleSwaps();
  EXPECT_EQ(screen.opened.size(), 1u) << "a playable board opens nothing";
}

TEST_F(PossibleSwaps, ABoardThatNoReshuffleCanMendIsPlayedOnAfterTheLastAttempt) {
  // Two cells side by side never make a line; without a screen the reshuffle still runs.
  world.Build({"R G"});
  published.clear();
  // That this call returns shows that the attempts are limited, and the empty result is still
  // published once.
  world.Board().CheckExistenceOfPossibleSwaps();
  EXPECT_TRUE(world.Board().possibleSwaps.empty());
  ASSERT_EQ(published.size(), 1u);
  EXPECT_TRUE(published[0].empty());
}

TEST_F(PossibleSwaps, AGemReshuffledOnItsWayToItsCellGoesOnThereAndLandsInIt) {
  world.Build({"R G", "G R"});
  GameBoard& board = world.Board();
  Engine::GameObject* falling = board.GetTile(0, 0);
  const glm::vec2 cell = board.tilePositions[0];
  // Lifts the piece two cells above its place while its slot on the board stays the same, as if it
  // were still falling.
  falling->GetTransform().SetPosition(cell + glm::vec2(0, 2 * board.tileH));
  board.RegenerateLevel();
  Engine::GameObject* fresh = board.GetTile(0, 0);
  // The position checks mean something only if the gem was really replaced, so the test stops here
  // otherwise.
  ASSERT_NE(fresh, falling);
  EXPECT_EQ(fresh->GetTransform().Position(), cell + glm::vec2(0, 2 * board.tileH))
      << "the new gem is drawn where the old one was";
  // One full fall time with a margin, after which the new gem must rest exactly on the cell.
  world.Run(board.getGravityFallSpeed() + 0.1);
  EXPECT_EQ(fresh->GetTransform().Position(), cell);
}

}  // namespace
}  // namespace Palvenor::Game::Testing
