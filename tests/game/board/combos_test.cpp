/*
 * Checks special-piece combinations in three stages: which one the detector picks for a pair,
 * which cells it clears, and how it runs inside a real move. The first two stages place the pair
 * as it stands after a swap and call the detector or the combination directly, so no move is spent
 * and the holes stay open for comparison. The last test drags instead, and there the board goes
 * through swap, explosion, refill and unlocking by itself.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <typeindex>

#include "game/board/combos/combos.hpp"
#include "game/board/pieces/candy.hpp"
#include "play_world.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::GameBoard;
using Strings = std::vector<std::string>;

class Combos : public ::testing::Test {
 protected:
  GameBoard& board() { return play.Board(); }
  // The cell must hold a piece, since the result of GetTile is used unchecked.
  Common::Tile* tile(glm::ivec2 cell) {
    return board().GetTile(cell.x, cell.y)->GetComponent<Common::Tile>();
  }
  // The pair as it stands once swapped: a is the cell the drag started from, b its target.
  std::unique_ptr<Common::Combo> Combo(glm::ivec2 a, glm::ivec2 b) {
    return board().comboDetector.GetCombo(tile(a), tile(b));
  }
  // Runs one second of world time for the combination to finish. A failed ASSERT here leaves only
  // this helper, so the calling test goes on to its own checks.
  void Resolve(Common::Combo& combo) {
    auto running = combo.Resolve(board(), *board().fxPool);
    play.Run(1);
    ASSERT_TRUE(running.IsDone());
  }

  PlayWorld play;
};

// Pairs are picked by kind and need not touch: 1,0 and 3,0 lie two cells apart and still give the
// colour bomb with stripes. Several kinds appear in both orders, as either piece may be the one
// dragged.
TEST_F(Combos, TheDetectorTriesItsRulesInOrder) {
  play.Build({"*  *  G+ B- R  Y|", "R+ Rb G  O- B+ P"});
  play.PlaceBlock(5, 1);
  struct Case {
    glm::ivec2 a, b;
    // Empty means that the detector must return null, as for a colour bomb with a block or a
    // striped gem with a plain one.
    std::optional<std::type_index> combo;
  };
  using namespace Common;
  const Case cases[] = {
      {{0, 0}, {1, 0}, typeid(TwoColorBombCombo)},
      {{0, 0}, {0, 1}, typeid(ColorBombWithWrappedCandyCombo)},
      {{2, 0}, {1, 0}, typeid(ColorBombWithWrappedCandyCombo)},
      {{1, 0}, {3, 0}, typeid(ColorBombWithStripedCandyCombo)},
      {{1, 0}, {1, 1}, typeid(ColorBombWithCandyCombo)},
      {{4, 0}, {0, 0}, typeid(ColorBombWithCandyCombo)},
      {{2, 0}, {4, 1}, typeid(TwoWrappedCandyCombo)},
      {{2, 0}, {3, 0}, typeid(WrappedWithStripedCandyCombo)},
      {{3, 1}, {2, 0}, typeid(WrappedWithStripedCandyCombo)},
      {{3, 0}, {5, 0}, typeid(TwoStripedCandyCombo)},
      {{0, 0}, {5, 1}, std::nullopt},
      {{4, 0}, {1, 1}, std::nullopt},
      {{3, 0}, {4, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto combo = Combo(c.a, c.b);
    const std::string name = fmt::format("{},{} with {},{}", c.a.x, c.a.y, c.b.x, c.b.y);
    if (!c.combo) {
      EXPECT_EQ(combo, nullptr) << name;
      continue;
    }
    ASSERT_NE(combo, nullptr) << name;
    // Through a reference typeid reports the class actually made, not the base class.
    const Common::Combo& made = *combo;
    EXPECT_EQ(std::type_index(typeid(made)), *c.combo) << name;
    // The order of the pair is kept even when the colour bomb comes second: for 4,0 with 0,0 tileA
    // is the red gem.
    EXPECT_EQ(combo->tileA.TryGet(), tile(c.a)) << name;
    EXPECT_EQ(combo->tileB.TryGet(), tile(c.b)) << name;
  }
}

// Line and square areas are centred on b, the target, not on a. With b at 1,2 two horizontal
// stripes clear rows 1 to 3; with b at 2,2 two wrapped gems clear x and y from 0 to 4.
TEST_F(Combos, EachCombinationClearsItsArea) {
  struct Case {
    const char* name;
    Strings board;
    glm::ivec2 a, b;
    Strings after;
  };
  const Strings wide = {"R  G  B  Y",  //
                        "G  B  Y  G",  //
                        "B  Y  G  R",  //
                        "Y  G  R  B",  //
                        "G  R  B  Y"};
  // Each token in wide takes three characters, so offset 3 is column 1, and two characters replace
  // a letter and its space without moving the rest. The first argument lands at 1,1 and the second
  // at 1,2.
  auto with = [&](std::string one, std::string two) {
    Strings rows = wide;
    rows[1].replace(3, 2, one);
    rows[2].replace(3, 2, two);
    return rows;
  };
  const Case cases[] = {
      {"a colour bomb clears the colour of the gem",
       {"R G B R", "G * R Y", "B R G B"},
       {1, 1},
       {2, 1},
       {". G B .", "G . . Y", "B . G B"}},
      {"two colour bombs clear everything, special pieces too",
       {"* * G", "R B| Y"},
       {0, 0},
       {1, 0},
       {". . .", ". . ."}},
      {"two horizontal stripes clear three rows",
       with("B-", "Y-"),
       {1, 1},
       {1, 2},
       {"R G B Y", ". . . .", ". . . .", ". . . .", "G R B Y"}},
      {"two vertical stripes clear three columns",
       with("B|", "Y|"),
       {1, 1},
       {1, 2},
       {". . . Y", ". . . G", ". . . R", ". . . B", ". . . Y"}},
      {"crossed stripes clear the target's row and column",
       with("B-", "Y|"),
       {1, 1},
       {1, 2},
       {"R . B Y", "G . Y G", ". . . .", "Y . R B", "G . B Y"}},
      {"a wrapped and a striped gem clear a cross three wide",
       with("B+", "Y-"),
       {1, 1},
       {1, 2},
       {". . . Y", ". . . .", ". . . .", ". . . .", ". . . Y"}},
      {"at the edge the rows beyond it are not there",
       {"B- Y- G R", "G  B  Y G", "B  Y  G R"},
       {0, 0},
       {1, 0},
       {". . . .", ". . . .", "B Y G R"}},
      {"two wrapped gems clear the square five wide",
       {"R G B Y G R", "G B Y G R B", "B Y R+ G+ B Y", "Y G R B G R", "G R B Y R G", "R B Y R B Y"},
       {3, 2},
       {2, 2},
       {". . . . . R", ". . . . . B", ". . . . . Y", ". . . . . R", ". . . . . G", "R B Y R B Y"}},
  };
  for (const auto& c : cases) {
    play.Build(c.board);
    // Proves the board was read as written, so a later difference can only come from the
    // combination.
    ASSERT_EQ(play.Rows(), TextBoard::Normalized(c.board)) << c.name;
    auto combo = Combo(c.a, c.b);
    ASSERT_NE(combo, nullptr) << c.name;
    Resolve(*combo);
    EXPECT_EQ(play.Rows(), TextBoard::Normalized(c.after)) << c.name;
  }
}

// The first case accepts either stripe direction, so "R-R|" lists both tokens.
TEST_F(Combos, AColourBombTurnsTheColourIntoStripedOrWrappedGemsThatFire) {
  struct Case {
    Strings board;
    std::string made;
  };
  // No red lies in the blast of the swapped gem's own explosion.
  for (const Case& c : {Case{{"R  G  B  Y  R", "G  *  R- Y  B", "R  B  G  Y  G"}, "R-R|"},
                        Case{{"R  G  B  Y  R", "G  *  R+ Y  B", "R  B  G  Y  G"}, "R+"}}) {
    play.Build(c.board);
    auto combo = Combo({1, 1}, {2, 1});
    // Started by hand because the fixture's Resolve would run a full second and skip the moment
    // between replacing the gems and firing them.
    auto running = combo->Resolve(board(), *board().fxPool);
    // Before they fire, every gem of the colour has been replaced, the swapped one included.
    const Strings rows = play.Rows();
    // The four cells that held red at the start; 2,1 is the swapped gem.
    for (const glm::ivec2 cell : {glm::ivec2{0, 0}, {4, 0}, {2, 1}, {0, 2}}) {
      std::istringstream row(rows[cell.y]);
      std::string token;
      // Reads x + 1 tokens and keeps the last: for 4,0 that is the fifth token of the top row.
      for (int x = 0; x <= cell.x; ++x) row >> token;
      EXPECT_NE(c.made.find(token), std::string::npos) << token << " at " << cell.x;
    }
    EXPECT_EQ(board().GetTile(1, 1), nullptr) << "the colour bomb is gone";
    play.Run(1);
    EXPECT_TRUE(running.IsDone());
    for (const glm::ivec2 cell : {glm::ivec2{0, 0}, {4, 0}, {2, 1}, {0, 2}})
      EXPECT_EQ(board().GetTile(cell.x, cell.y), nullptr) << "fired at " << cell.x;
  }
}

TEST_F(Combos, ACombinationFiresAfterTheSwapAndItsTurnFollows) {
  play.Build({"R  G  B  R", "G  *  R  Y", "B  R  G  B"});
  play.Drag(1, 1, 2, 1);
  EXPECT_EQ(play.Played("woosh"), 1);
  EXPECT_EQ(board().currentLimit, 19) << "the move is spent before anything explodes";
  // The cells are exchanged as soon as the drag is taken, while nothing has been collected yet.
  EXPECT_NE(board().GetTile(2, 1)->GetComponent<Common::ColorBomb>(), nullptr);
  EXPECT_EQ(board().gameState.collectedCandies[Common::CandyColor::Red], 0);
  play.Run(PlayWorld::kSwap + 0.05);
  // All four reds of the board, the swapped one at 2,1 included, are counted just after the swap
  // time has passed.
  EXPECT_EQ(board().gameState.collectedCandies[Common::CandyColor::Red], 4);
  play.Run(2);
  EXPECT_FALSE(board().inputLocked);
  // A dot marks an empty cell, so finding none shows that the turn filled the holes, unlike in the
  // tests that resolve directly.
  for (const auto& row : play.Rows()) EXPECT_EQ(row.find('.'), std::string::npos) << "refilled";
}

}  // namespace
}  // namespace Palvenor::Game::Testing
