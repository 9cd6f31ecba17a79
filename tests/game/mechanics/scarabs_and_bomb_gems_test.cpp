// The scarabs' climb and spawn and the bomb gems' countdown, on drawn boards.

#include <gtest/gtest.h>

#include "../support/board_world.hpp"
#include "game/board/pieces/bomb_gem.hpp"
#include "game/board/pieces/scarab_gem.hpp"
#include "game/core/object_pool.hpp"
#include "game/mechanics/bomb_gems/bomb_gem_game_mechanic.hpp"
#include "game/mechanics/scarabs/scarab_game_mechanic.hpp"

namespace Palvenor::Game::Testing {
namespace {

namespace Mechanics = Common::Mechanics;
using Common::CandyColor;
using Common::GameBoard;
using Strings = std::vector<std::string>;

// The order matters: Bombs() takes index 0 and Scarabs() index 1 of the board's mechanics, and
// each casts to a reference, so swapping the two types here makes both casts throw.
Common::MechanicList BombsAndScarabs() {
  return MechanicsOf<Mechanics::BombGemGameMechanic, Mechanics::ScarabGameMechanic>();
}

// Counts the times the hint is asked for.
class BombHintStub final : public Engine::Component, public Common::IBombHint {
  // The stub is made once per test and shown is not reset by Build, so a test that builds several
  // levels reads a running total.
  LUMI_COMPONENT(BombHintStub)
 public:
  Engine::Task<> Show() override {
    ++shown;
    co_return;
  }
  int shown = 0;
};

class ScarabsAndBombGems : public ::testing::Test {
 protected:
  ScarabsAndBombGems() : world(BombsAndScarabs) {
    hint = world.game.world.CreateObject("Hint").AddComponent<BombHintStub>();
  }

  GameBoard& Board() { return world.Board(); }
  Mechanics::BombGemGameMechanic& Bombs() {
    return dynamic_cast<Mechanics::BombGemGameMechanic&>(Board().GameMechanics[0]);
  }
  Mechanics::ScarabGameMechanic& Scarabs() {
    return dynamic_cast<Mechanics::ScarabGameMechanic&>(Board().GameMechanics[1]);
  }

  // The drawn board, as drawn: the set-up's reshuffle of a board without a move is undone, and
  // "Rs" cells get a scarab of that colour, which the level itself never places. A goal of
  // scarabs is set when asked for.
  void Build(const Strings& rows, int scarabGoal = 0, int maxScarabs = 0,
             std::vector<CandyColor> colors = {}) {
    // The level is moved into the world below, so everything that depends on it, such as the
    // scarab limit and the goal, has to be set first. A scarabGoal of 0 adds no goal at all,
    // rather than a goal of nothing.
    Common::Level level = LevelFromText(rows, {}, std::move(colors));
    level.maxScarabsCount = maxScarabs;
    if (scarabGoal > 0) {
      auto goal = std::make_unique<Common::CollectScarabsGoal>();
      goal->amount = scarabGoal;
      level.goals.push_back(std::move(goal));
    }
    world.Build(std::move(level));
    // The rows are parsed a second time, because the board the world built may have been
    // reshuffled; each drawn piece then overwrites whatever stands in its cell.
    const TextBoard drawn(rows);
    for (int y = 0; y < drawn.Height(); ++y)
      for (int x = 0; x < drawn.Width(); ++x) Put(x, y, drawn.PieceAt(x, y));
  }

  void Put(int x, int y, Common::CellPiece piece) {
    using enum Common::PieceKind;
    const auto& pools = *Board().tilePool;
    // The pool follows the piece's kind and colour. Any other kind, such as a hole or an empty
    // cell, gives an empty reference, and the cell is left as the level built it.
    const Common::PoolRef& pool = piece.kind == Candy       ? pools.GetCandyPool(piece.color)
                                  : piece.kind == BombGem   ? pools.GetBombGemPool(piece.color)
                                  : piece.kind == ScarabGem ? pools.GetScarabGemPool(piece.color)
                                                            : Common::PoolRef{};
    if (!pool) return;
    // The old piece goes back to its pool while the board can still find it; after SetTile the
    // same lookup gives the new piece.
    if (auto* old = Board().GetTile(x, y)) GameBoard::ReturnToPool(*old);
    Engine::GameObject& placed = pool->GetObject();
    placed.GetTransform().SetPosition(Board().tilePositions[Board().CellIndex(x, y)]);
    Board().SetTile(&placed, x, y);
    // A pooled bomb may come with the count of an earlier use, so its timer is set afresh. The
    // countdown test relies on this when it expects 6 after the first turn end.
    if (auto* bomb = placed.GetComponent<Common::BombGem>()) bomb->ResetBombTimer(false);
  }

  // One turn's check before its end, run to its end.
  bool Climb() {
    // The check is a task that goes on only while the world runs. Half a second is twice the
    // quarter second a climb holds the turn, so the result is there to read afterwards.
    auto check = Scarabs().CheckBeforeTurnEnd(Engine::Ref<GameBoard>(&Board()));
    world.Run(0.5);
    EXPECT_TRUE(check.IsDone());
    return check.Result();
  }
  void TurnEnd() {
    // Both updates are started without being awaited, and one step lets them act. For the scarabs
    // this opens a new turn: without it a second Climb() returns false.
    Scarabs().TurnEndUpdate(Engine::Ref<GameBoard>(&Board())).Forget();
    Bombs().TurnEndUpdate(Engine::Ref<GameBoard>(&Board())).Forget();
    world.Step();
  }

  Common::BombGem& BombAt(int x, int y) {
    // The cell must hold a bomb gem, as neither the tile nor the component is checked for null.
    return *Board().GetTile(x, y)->GetComponent<Common::BombGem>();
  }
  int ScarabsOnBoard() const {
    int count = 0;
    for (const auto& piece : world.board->tiles)
      if (piece && piece->GetComponent<Common::ScarabGem>()) ++count;
    return count;
  }

  BoardWorld world;
  Engine::Ref<BombHintStub> hint;
};

// Row 0 is the top row, and changed is the result expected from the check.
struct ClimbCase {
  const char* name;
  Strings before;
  bool changed;
  Strings after;
  // Cells emptied after the board is built, as x, y.
  std::vector<std::pair<int, int>> emptied = {};
};

TEST_F(ScarabsAndBombGems, EachScarabClimbsOneRowUntilTheFirstOneInTheTopRowLeaves) {
  // In the last case the scarabs are taken from the top row down. Gs swaps with the R above it, Bs
  // then swaps with that same R, and Ys climbs in its own column, so the R of column 0 sinks from
  // row 0 to row 2. Taken from the bottom up, Bs would still be under Gs and would stay.
  const std::vector<ClimbCase> cases = {
      {.name = "a scarab changes places with the gem above it",
       .before = {"R G B", "G B R", "B Rs G", "R G B"},
       .changed = true,
       .after = {"R G B", "G Rs R", "B B G", "R G B"}},
      {.name = "a scarab under a hole, an empty cell or another scarab stays",
       .before = {"# R #", "Gs Ys Bs", "B Rs G"},
       .changed = false,
       .after = {"# . #", "Gs Ys Bs", "B Rs G"},
       .emptied = {{1, 0}}},
      {.name = "the first scarab in the top row leaves and no scarab climbs in that turn",
       .before = {"R Gs Bs", "G B R", "B R G", "R Ys B"},
       .changed = false,
       .after = {"R . Bs", "G B R", "B R G", "R Ys B"}},
      {.name = "scarabs climb in row order, each once",
       .before = {"R G B", "Gs B R", "Bs R G", "R Ys B"},
       .changed = true,
       .after = {"Gs G B", "Bs B R", "R Ys G", "R R B"}},
  };
  for (const auto& c : cases) {
    Build(c.before);
    for (const auto& [x, y] : c.emptied) {
      // An empty cell can't come from Put, which skips it, so the piece is returned to its pool
      // and the board's reference cleared by hand.
      GameBoard::ReturnToPool(*Board().GetTile(x, y));
      Board().tiles[Board().CellIndex(x, y)] = {};
    }
    EXPECT_EQ(Climb(), c.changed) << c.name;
    EXPECT_EQ(world.Rows(), TextBoard::Normalized(c.after)) << c.name;
    // A swap has to update the coordinates kept in both tiles as well as the board's array. On a
    // board 3 wide, the tile at index 4 must say x = 1, y = 1. Empty cells are passed over.
    for (int i = 0; i < static_cast<int>(Board().tiles.size()); ++i) {
      const auto* piece = Board().tiles[i].TryGet();
      if (const auto* tile = piece ? piece->GetComponent<Common::Tile>() : nullptr)
        EXPECT_EQ(tile->x + tile->y * Board().level.width, i) << c.name;
    }
    EXPECT_EQ(Board().gameState.collectedScarabs, 0) << c.name << ": leaving is not collecting";
  }
}

TEST_F(ScarabsAndBombGems, AClimbSlidesBothPiecesAndHoldsTheTurnForAQuarterSecond) {
  Build({"R G B", "G B R", "B Rs G"});
  const glm::vec2 upper = Board().tilePositions[Board().CellIndex(1, 1)];
  auto check = Scarabs().CheckBeforeTurnEnd(Engine::Ref<GameBoard>(&Board()));
  // The two runs stand on either side of the quarter second: still going after 0.2, done after
  // 0.3.
  world.Run(0.2);
  EXPECT_FALSE(check.IsDone());
  world.Run(0.1);
  ASSERT_TRUE(check.IsDone());
  EXPECT_TRUE(check.Result());
  // The comparison is exact, so the slide must finish on the cell's own position and not merely
  // near it.
  EXPECT_EQ(Board().GetTile(1, 1)->GetTransform().Position(), upper);
  EXPECT_FALSE(Climb()) << "one climb a turn";
  TurnEnd();
  EXPECT_TRUE(Climb()) << "the next turn climbs again";
}

TEST_F(ScarabsAndBombGems, NewScarabsComeInOnTheBottomRowWhileTheGoalNeedsMore) {
  struct SpawnCase {
    const char* name;
    int goal, max;
    Strings board;
    int expected;
  };
  // In the third case Gs and Ys fill two of the bottom cells and only the B can be replaced, which
  // makes 3 in all although the limit is 5. In the fifth, Bs already counts towards the limit of
  // 3, so two more come.
  const std::vector<SpawnCase> cases = {
      {"up to the most at once, each in a cell of its own",
       10,
       3,
       {"R G B Y O", "G B R O Y", "B R G Y O"},
       3},
      {"no more than the goal still needs", 2, 5, {"R G B Y O", "G B R O Y", "B R G Y O"}, 2},
      {"fewer where fewer cells can take one", 10, 5, {"R G B", "# # R", "Gs Ys B"}, 3},
      {"none when the level allows none at once", 10, 0, {"R G B", "G B R"}, 0},
      {"the scarabs on the board count", 10, 3, {"R G B Y", "G Bs R O", "B R G Y"}, 3},
      {"without a scarab goal none comes", 0, 3, {"R G B", "G B R"}, 0},
  };
  for (const auto& c : cases) {
    Build(c.board, c.goal, c.max);
    Climb();
    EXPECT_EQ(ScarabsOnBoard(), c.expected) << c.name;
  }
  // The table checks only how many there are; this board checks where. All three are still in row
  // 2 after the check that brought them, so a new scarab doesn't climb on arrival.
  Build({"R G B Y O", "G B R O Y", "B R G Y O"}, 10, 3);
  Climb();
  int bottom = 0;
  for (int x = 0; x < 5; ++x)
    if (Board().GetTile(x, 2)->GetComponent<Common::ScarabGem>()) ++bottom;
  EXPECT_EQ(bottom, 3);
}

TEST_F(ScarabsAndBombGems, AScarabThatLeftIsReplacedOnALaterTurn) {
  // With a limit of one, the scarab in the top row fills the only place for this turn even though
  // it leaves.
  Build({"Rs G B", "G B R", "B R G"}, 5, 1);
  EXPECT_FALSE(Climb()) << "it leaves, and counts for this turn's spawn";
  EXPECT_EQ(ScarabsOnBoard(), 0);
  TurnEnd();
  EXPECT_TRUE(Climb());
  EXPECT_EQ(ScarabsOnBoard(), 1);
}

TEST_F(ScarabsAndBombGems, ANewScarabTakesNoColourThatLinesUpThree) {
  struct ColourCase {
    const char* name;
    Strings board;
    std::vector<CandyColor> colors;
    std::vector<CandyColor> allowed;
  };
  using enum CandyColor;
  // The scarabs on the bottom row, under holes, leave only the middle cell for the new one.
  const std::vector<ColourCase> cases = {
      {"a pair of one colour on either side takes out that colour alone",
       {"# # B # #", "# # O # #", "Rs Rs G Rs Rs"},
       {Red, Blue, Green},
       {Blue, Green}},
      {"pairs beside it and above it",
       {"# # B # #", "# # B # #", "Rs Rs O Gs Gs"},
       {Red, Blue, Green, Orange},
       {Orange}},
      // Every colour would line up: any of the level's colours is better than none.
      {"every colour taken out",
       {"# # B # #", "# # O # #", "Rs Rs G Bs Bs"},
       {Red, Blue},
       {Red, Blue}},
  };
  // The colour is drawn at random, so each board is tried with twelve seeds. Reseeding comes after
  // Build, so the draws made while building don't shift the one under test.
  for (const auto& c : cases) {
    for (int seed = 0; seed < 12; ++seed) {
      Build(c.board, 10, 5, c.colors);
      world.Reseed(seed);
      // No scarab on these boards can climb, so the true result comes from the spawn alone.
      EXPECT_TRUE(Climb());
      const auto* scarab = Board().GetTile(2, 2)->GetComponent<Common::ScarabGem>();
      ASSERT_TRUE(scarab) << c.name;
      EXPECT_NE(std::ranges::find(c.allowed, scarab->color), c.allowed.end()) << c.name;
    }
  }
}

TEST_F(ScarabsAndBombGems, ABombGemCountsDownAndRunsOutWithItsBlast) {
  Build({"R G Bb", "G B R", "B R G"});
  Common::BombGem& bomb = BombAt(2, 0);
  // Blasts are counted by what is missing from their pool, so the starting number is taken before
  // the first turn.
  const std::size_t waiting = Board().fxPool->bombGemTimerExposion->WaitingCount();
  std::vector<int> counts;
  for (int turn = 0; turn < 7; ++turn) {
    // The state is read before each turn end, so the board must not count as exploded at any value
    // from the start down to 1.
    EXPECT_FALSE(Board().isBombGemExploded()) << "at " << bomb._timerValue;
    TurnEnd();
    counts.push_back(bomb._timerValue);
  }
  EXPECT_EQ(counts, (std::vector<int>{6, 5, 4, 3, 2, 1, 0}));
  EXPECT_TRUE(Board().isBombGemExploded()) << "the end check loses the level";
  const auto& blasts = *Board().fxPool->bombGemTimerExposion;
  EXPECT_EQ(blasts.WaitingCount(), waiting - 1);
  TurnEnd();
  EXPECT_EQ(blasts.WaitingCount(), waiting - 2) << "it goes off again while it stands";
  world.Run(2);
  EXPECT_EQ(blasts.WaitingCount(), waiting) << "the blasts go back to their pool";
}

TEST_F(ScarabsAndBombGems, TheHintComesOnceALevelAndThreeTimesAGame) {
  constexpr auto key = Mechanics::BombGemGameMechanic::HelperCountKey;
  std::vector<int> shown;
  for (int level = 0; level < 4; ++level) {
    Build({"R G Bb", "G B R", "Yb R G"});
    // The second bomb is set to 4 so that four turn ends take it through 3, 2 and 1 to 0 within
    // the level.
    BombAt(0, 2)._timerValue = 4;
    for (int turn = 0; turn < 4; ++turn) TurnEnd();
    shown.push_back(hint->shown);
  }
  // These are running totals: the first three levels add one hint each and the fourth adds none.
  // The stored count stays at 3 too.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 3})) << "two gems below 3 in one level, one hint";
  EXPECT_EQ(Engine::Prefs().GetInt(key), 3);
}

}  // namespace
}  // namespace Palvenor::Game::Testing
