/*
 * Plays the mechanics for floor elements and one-cell blocks on a board of five by three gems. A
 * test draws a level, hits a cell directly through the board and ends turns by hand, so nothing
 * has to be swapped or matched. Spreading, growing and closing happen at the turn's end and depend
 * on what was hit during that turn, so the order of hits and EndTurn calls matters. Results are
 * read from the cell's element, its block kind and the collected counts.
 */
#include <gtest/gtest.h>

#include <map>

#include <fmt/format.h>

#include "../support/board_world.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/mechanics/blocks/layered_blocks.hpp"
#include "game/mechanics/blocks/lily_generator_chocolate.hpp"
#include "game/mechanics/overlays/element_overlays.hpp"
#include "game/model/level_tiles.hpp"

namespace Palvenor::Game::Testing {
namespace {

namespace M = Assets::Trellowin::Common::Mechanics;
using Common::ElementType;
using Common::SpecialBlockType;
using enum Common::SpecialBlockType;

// The element and block mechanics in their slot order.
Common::MechanicList OverlaysAndBlocks() {
  return MechanicsOf<M::IceGameMechanic, M::PoisonedIceGameMechanic, M::MarshmallowGameMechanic,
                     M::ColorBoxGameMechanic, M::HoneycombGameMechanic, M::WaterLilyGameMechanic,
                     M::ItemsGeneratorGameMechanic, M::SyrupGameMechanic, M::HoneyGameMechanic,
                     M::ChocolateGameMechanic, M::MultilayerBlockGameMechanic,
                     M::RainbowTileGameMechanic, M::LayeredObstacleGameMechanic>();
}

// Every board below has a move (the R R B R row), so the set-up never reshuffles it.
const std::vector<std::string> kGems = {"R R B R G",  //
                                        "G Y O P Y",  //
                                        "B P G O B"};

// Build makes a new level with its counts at zero, so a test can call it once for each case. The
// other helpers need a built board.
class BoardMechanics : public ::testing::Test {
 protected:
  BoardMechanics() : world(OverlaysAndBlocks) { world.Reseed(7); }

  // The drawn gems and elements, with blocks of the given kinds in place of the gems at cells.
  void Build(const std::vector<std::string>& elements = {},
             const std::map<std::pair<int, int>, SpecialBlockType>& blocks = {},
             int honeycombShare = 0) {
    Common::Level level = LevelFromText(kGems, elements);
    // A block replaces the gem's tile but takes over its element, so an element drawn in that cell
    // stays under the block.
    for (const auto& [cell, type] : blocks) {
      auto block = std::make_unique<Common::SpecialBlockTile>();
      block->type = type;
      auto& slot = level.tiles[cell.first + cell.second * level.width];
      block->elementType = slot->elementType;
      slot = std::move(block);
    }
    // The share has to be in the level before it is built, since the marks are handed out while
    // the board is set up.
    level.honeycombFilledShare = honeycombShare;
    world.Build(std::move(level));
  }

  Common::GameBoard& Board() { return world.Board(); }
  Engine::GameObject* At(int x, int y) { return Board().GetTile(x, y); }
  // Read from the level, which holds the element's kind; the object that shows it comes from
  // GetTileElement.
  ElementType ElementAt(int x, int y) { return Board().level.TileAt(x, y)->elementType; }
  // The block kind in the cell; -1 for a cell without a block.
  int BlockAt(int x, int y) {
    const auto* piece = At(x, y);
    const auto* block = piece ? piece->GetComponent<Common::SpecialBlock>() : nullptr;
    return block ? static_cast<int>(block->type) : -1;
  }
  void HitElement(int x, int y) { Board().DestroyElements(Board().CellIndex(x, y)); }
  // A hit on the block by the blast of the piece at (fromX, fromY); a hit with no cause without.
  void HitBlock(int x, int y, std::optional<std::pair<int, int>> from = {}) {
    // A given cell that is empty also makes the cause null, just as when no cell is given.
    Engine::GameObject* cause = from ? At(from->first, from->second) : nullptr;
    Board().DestroySpecialBlocksInternal(At(x, y), false, cause);
  }
  // The mechanics must finish within one frame. A failed ASSERT returns from this helper only.
  void EndTurn() {
    auto done = Board().GameMechanics.TurnEndUpdate(world.board);
    world.Step();
    ASSERT_TRUE(done.IsDone());
  }
  int Elements(ElementType type) { return Board().gameState.collectedElements[type]; }
  int Blocks(SpecialBlockType type) { return Board().gameState.collectedSpecialBlocks[type]; }

  BoardWorld world;
};

TEST_F(BoardMechanics, EachHitTakesOneLayerOffAnElementAndCountsTheHitKind) {
  struct Case {
    const char* element;
    int hits;
    ElementType left;
    std::vector<std::pair<ElementType, int>> counted;
  };
  // The last case hits once more than there are layers: RainbowTile2, RainbowTile1, then a bare
  // cell. The third hit must do nothing, and each layer still counts once.
  const Case cases[] = {
      {"I", 1, ElementType::Ice, {{ElementType::Ice2, 1}}},
      {"I", 2, ElementType::None, {{ElementType::Ice2, 1}, {ElementType::Ice, 1}}},
      {"S", 1, ElementType::Syrup1, {{ElementType::Syrup2, 1}}},
      {"s", 1, ElementType::None, {{ElementType::Syrup1, 1}}},
      {"h", 1, ElementType::None, {{ElementType::Honey, 1}}},
      {"p", 1, ElementType::None, {{ElementType::PoisonedIce, 1}}},
      {"R", 1, ElementType::RainbowTile1, {{ElementType::RainbowTile2, 1}}},
      {"R", 3, ElementType::None, {{ElementType::RainbowTile2, 1}, {ElementType::RainbowTile1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} hit {} times", c.element, c.hits));
    Build({fmt::format("{} . . . .", c.element), ". . . . .", ". . . . ."});
    // Taken before the first hit, so it is the top layer's object even when a lower layer shows in
    // the cell later.
    auto* shown = Board().GetTileElement(0, 0);
    ASSERT_TRUE(shown && shown->ActiveSelf()) << "the element shows from the level's start";
    for (int hit = 0; hit < c.hits; ++hit) HitElement(0, 0);
    EXPECT_EQ(ElementAt(0, 0), c.left);
    EXPECT_EQ(Board().GetTileElement(0, 0) != nullptr, c.left != ElementType::None);
    EXPECT_FALSE(shown->ActiveSelf()) << "the hit layer's object went back to its pool";
    for (const auto& [type, count] : c.counted) EXPECT_EQ(Elements(type), count);
    EXPECT_TRUE(At(0, 0)) << "the piece stays; only the element is hit";
  }
}

TEST_F(BoardMechanics, PoisonedIceTakesTheFirstFreeNeighbourOnceATurnUnlessSomeWasCleared) {
  // Left, right, below, above: (1,1) has its left neighbour poisoned already, so the right one.
  Build({". . . . .", "p p . . .", ". . . . ."});
  // Clears one of the two poisoned cells and also keeps poisoned ice from spreading at the end of
  // this turn.
  HitElement(0, 1);
  EndTurn();
  EXPECT_EQ(ElementAt(2, 1), ElementType::None) << "a turn that cleared poisoned ice spreads none";
  // Nothing was cleared since the last turn end, so poisoned ice spreads now. (1, 1) tries its
  // left neighbour first, and that one is free again.
  EndTurn();
  EXPECT_EQ(ElementAt(0, 1), ElementType::PoisonedIce) << "(1,1) spreads to its left, freed again";
  EXPECT_EQ(ElementAt(2, 1), ElementType::None);
  // A spread raises the same count as a cleared cell, so the two cannot be told apart by it.
  EXPECT_EQ(Elements(ElementType::PoisonedIce), 2) << "one cleared, one spread";
  EXPECT_FALSE(Board().possibleSwaps.empty()) << "the swaps are found again after a spread";
}

TEST_F(BoardMechanics, PoisonedIceCoversAnotherElementAndGivesItsObjectBackButNotABelt) {
  Build({"p h . . .", ". . . . .", ". . . . ."});
  auto* honey = Board().GetTileElement(1, 0);
  ASSERT_TRUE(honey);
  EndTurn();
  EXPECT_EQ(ElementAt(1, 0), ElementType::PoisonedIce);
  EXPECT_FALSE(honey->ActiveSelf()) << "the honey it covered went back to its pool";

  // The belt lies to the right of the poisoned cell, which is tried before the one below. The
  // spread has to pass over it and take (0, 1).
  Build({"p > > . .", ". > > . .", ". . . . ."});
  auto* belt = Board().GetTileElement(1, 0);
  EndTurn();
  EXPECT_EQ(ElementAt(1, 0), ElementType::TransporterClockwise) << "a belt is never covered";
  EXPECT_EQ(ElementAt(0, 1), ElementType::PoisonedIce) << "so the spread passes on to the next";
  EXPECT_TRUE(belt && belt->ActiveSelf() && Board().GetTileElement(1, 0) == belt);
}

TEST_F(BoardMechanics, PoisonedIceNeverSpreadsOntoBlocksOrFromAnEmptyCell) {
  // (1, 0) and (0, 1) are the only neighbours of the corner cell, so with a block in each the
  // poison has nowhere to go.
  Build({"p . . . .", ". . . . .", ". . . . ."}, {{{1, 0}, Marshmallow}, {{0, 1}, Chocolate}});
  EndTurn();
  EXPECT_EQ(ElementAt(1, 0), ElementType::None);
  EXPECT_EQ(ElementAt(0, 1), ElementType::None);
  Build({"p . . . .", ". . . . .", ". . . . ."});
  // Takes only the piece away; the poisoned ice stays in the corner. Both neighbours are free now,
  // so only the missing piece stops the spread.
  Board().tiles[0] = {};
  EndTurn();
  EXPECT_EQ(ElementAt(1, 0), ElementType::None) << "a poisoned cell without a piece spreads none";
}

TEST_F(BoardMechanics, ALayeredBlockGivesWayToItsNextLayerAtEachHit) {
  struct Case {
    SpecialBlockType top;
    std::vector<int> layers;  // the kind after each hit; -1 once the cell is empty
  };
  // The numbers are values of SpecialBlockType. Marshmallow4 takes four hits: it becomes 4, 3 and
  // 0 and then leaves the cell empty.
  const Case cases[] = {
      {Marshmallow4, {4, 3, 0, -1}},    {MultilayerBlock8, {58, 57}}, {MultilayerBlock2, {52, -1}},
      {LayeredObstacle3, {76, 75, -1}}, {ColorBoxRed2, {34, -1}},     {Honeycomb4, {14, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{}", Engine::EnumName(c.top)));
    Build({}, {{{1, 1}, c.top}});
    // The kind that stands in the cell before the hit, because a hit is counted for the layer it
    // takes off and not for the one that appears.
    int kind = static_cast<int>(c.top);
    for (const int next : c.layers) {
      HitBlock(1, 1, std::pair{0, 0});  // a red gem's blast opens the red box too
      EXPECT_EQ(BlockAt(1, 1), next);
      EXPECT_EQ(Blocks(static_cast<SpecialBlockType>(kind)), kind == 34 ? 0 : 1)
          << "the hit kind is counted once (a one-layer box counts as any box)";
      // -1 comes only at the end of a list, so it is never used as a kind to count.
      kind = next;
    }
  }
}

TEST_F(BoardMechanics, AColourBoxOpensOnlyToItsColourASpecialPieceOrItself) {
  struct Case {
    const char* cause;
    bool opens;
  };
  // Row 0 holds R R B R G: (0,0) red, (2,0) blue.
  const Case cases[] = {{"red gem", true},
                        {"blue gem", false},
                        {"striped", true},
                        {"itself", true},
                        {"nothing", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    Build({}, {{{1, 1}, ColorBoxRed}});
    Engine::GameObject* cause = nullptr;
    // As a string, the name is compared by its letters and not by the address of the literal.
    const std::string what = c.cause;
    if (what == "red gem") cause = At(0, 0);
    if (what == "blue gem") cause = At(2, 0);
    if (what == "itself") cause = At(1, 1);
    if (what == "striped")
      cause = Board().CreateVerticalStripedTile(4, 2, Common::CandyColor::Blue);
    Board().DestroySpecialBlocksInternal(At(1, 1), false, cause);
    EXPECT_EQ(BlockAt(1, 1), c.opens ? -1 : static_cast<int>(ColorBoxRed));
  }
}

TEST_F(BoardMechanics, TheHoneycombShareMarksThatManyAndAShareAboveTheWholeMarksAll) {
  struct Case {
    int share;
    int marked;
  };
  // There are three honeycombs. 50 percent of them is 1.5, which marks 2; 250 percent would be 7.5
  // and stops at the 3 there are.
  for (const Case c : {Case{0, 0}, Case{50, 2}, Case{100, 3}, Case{250, 3}}) {
    SCOPED_TRACE(c.share);
    Build({}, {{{0, 1}, Honeycomb3}, {{2, 1}, Honeycomb3}, {{4, 1}, Honeycomb4}}, c.share);
    int marked = 0;
    for (const int x : {0, 2, 4})
      marked += At(x, 1)->GetComponent<Common::Honeycomb>()->HasBlockTarget ? 1 : 0;
    EXPECT_EQ(marked, c.marked);
    // Only the two Honeycomb3 blocks are hit. The one at (4, 1) may hold a mark too, so the
    // releases can be fewer than the marks.
    for (const int x : {0, 2}) HitBlock(x, 1, std::pair{0, 0});
    int released = 0;
    for (const int x : {0, 2}) {
      // A hit turns Honeycomb3 into one of two kinds. Honeycomb2 is released by the next hit;
      // Honeycomb2Alt is left as it is here.
      const bool toTheGoal = BlockAt(x, 1) == static_cast<int>(Honeycomb2);
      EXPECT_TRUE(toTheGoal || BlockAt(x, 1) == static_cast<int>(Honeycomb2Alt));
      if (toTheGoal) {
        HitBlock(x, 1, std::pair{0, 0});
        EXPECT_EQ(BlockAt(x, 1), -1);
        ++released;
      }
    }
    // The release is counted under Honeycomb, so the count for Honeycomb2 has to stay at 0.
    EXPECT_EQ(Blocks(Honeycomb), released) << "a release counts the last stage";
    EXPECT_EQ(Blocks(Honeycomb2), 0);
  }
}

// Both lilies open in the first turn. In the second turn only (3, 1) is hit, so it is collected
// while (1, 1) closes at the turn's end.
TEST_F(BoardMechanics, AWaterLilyOpensClosesAfterAQuietTurnAndIsCollectedBySecondHit) {
  Build({}, {{{1, 1}, WaterLily}, {{3, 1}, WaterLily}});
  HitBlock(1, 1, std::pair{0, 0});
  HitBlock(3, 1, std::pair{0, 0});
  EXPECT_EQ(BlockAt(1, 1), static_cast<int>(WaterLilyActive));
  EndTurn();
  EXPECT_EQ(BlockAt(1, 1), static_cast<int>(WaterLilyActive)) << "open through its own turn";
  HitBlock(3, 1, std::pair{0, 0});
  EXPECT_EQ(BlockAt(3, 1), -1) << "hit again in the next turn, it flies to the goal panel";
  EXPECT_EQ(Blocks(WaterLilyActive), 1);
  EndTurn();
  EXPECT_EQ(BlockAt(1, 1), static_cast<int>(WaterLily)) << "left alone a turn, it closes";
  // The two opening hits make this count; closing adds nothing to it.
  EXPECT_EQ(Blocks(WaterLily), 2);
}

TEST_F(BoardMechanics, AnItemsGeneratorSendsAnItemAtEveryHitAndStays) {
  Build({}, {{{1, 1}, ItemsGenerator}});
  for (int hit = 0; hit < 3; ++hit) HitBlock(1, 1, std::pair{0, 0});
  EXPECT_EQ(BlockAt(1, 1), static_cast<int>(ItemsGenerator));
  EXPECT_EQ(Blocks(ItemsGenerator), 3);
  const auto& pool = Board().fxPool->collectableItemFromItemsGeneratorPool;
  // Read after the hits, while the three items are on their way and missing from the pool. Read
  // before them, the number would not rise by 3.
  const std::size_t waiting = pool->WaitingCount();
  world.Run(1.2);
  EXPECT_EQ(pool->WaitingCount(), waiting + 3) << "each item goes back to its pool on arrival";
}

TEST_F(BoardMechanics, ChocolateGrowsOntoOneNeighbourPieceAfterAQuietTurnOnly) {
  // (1,1): left (0,1) is a block, so the right neighbour (2,1) is taken.
  Build({}, {{{1, 1}, Chocolate}, {{0, 1}, Marshmallow}, {{4, 2}, Chocolate}});
  // Removing this far chocolate stops the growth of the other one too: the rule holds for the
  // whole board, not for a single block.
  HitBlock(4, 2, std::pair{4, 1});
  EXPECT_EQ(BlockAt(4, 2), -1);
  EndTurn();
  EXPECT_EQ(BlockAt(2, 1), -1) << "no growth in a turn that removed chocolate";
  // The piece is kept before the turn ends, because the cell holds chocolate afterwards.
  auto* eaten = At(2, 1);
  EndTurn();
  EXPECT_EQ(BlockAt(2, 1), static_cast<int>(Chocolate));
  EXPECT_FALSE(eaten->ActiveSelf()) << "the piece it grew over went back to its pool";
  EXPECT_EQ(Blocks(Chocolate), 1) << "growth counts nothing";
  EndTurn();
  int chocolates = 0;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) chocolates += BlockAt(x, y) == static_cast<int>(Chocolate);
  // (1, 1), (2, 1) and one more from the last turn. The chocolate at (4, 2) was removed at the
  // start, and both grown cells could have spread further if growth were not limited.
  EXPECT_EQ(chocolates, 3) << "one cell a turn";
}

}  // namespace
}  // namespace Palvenor::Game::Testing
