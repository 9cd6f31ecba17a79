/*
 * Plays the 2x2 blocks on a small board of gems: fill-up blocks, multicolour boxes and collection
 * boxes. A block is four level tiles whose cells link to one shared big object, and the tests hit
 * those cells directly instead of swapping gems. A turn ends only when a test calls EndTurn, and
 * that lets a fill-up block take its next step and a box accept the same piece again. Results are
 * read from the big object, the board's cells, the collected counts and the pause the mechanics
 * ask for.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "../support/board_world.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "game/board/pieces/big_block_templates.hpp"
#include "game/board/pieces/big_block_views.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/core/object_pool.hpp"
#include "game/mechanics/big_blocks/colour_boxes.hpp"
#include "game/mechanics/big_blocks/fill_up_blocks.hpp"
#include "game/model/level_tiles.hpp"

namespace Palvenor::Game::Testing {
namespace {

namespace M = Assets::Trellowin::Common::Mechanics;
using Common::CandyColor;
using Common::ElementType;
using Common::SpecialBlockType;
using enum Common::SpecialBlockType;

// The 2x2 mechanics in their slot order.
Common::MechanicList BigBlocks() {
  return MechanicsOf<M::SyrupGeneratorGameMechanic, M::BigBombBoxGameMechanic,
                     M::ColorUnbreakableBoxGameMechanic, M::NMCollectableGeneratorGameMechanic,
                     M::LampGeneratorGameMechanic, M::MultiColorBoxGameMechanic>();
}

// No three in a line, and a move in the bottom row.
const std::vector<std::string> kGems = {"R G B Y O P",  //
                                        "G Y O P R B",  //
                                        "B P R O Y G",  //
                                        "Y O G B P R",  //
                                        "R R B R G Y"};

// Build sets this as the board's delay; it differs from 0, so a test can tell an opened block's
// pause from no pause.
constexpr float kPause = 0.4f;

// Stands in for a collectable that a generator makes.
constexpr const char* kProductTemplate = "Test/BigBlockProduct";

// Build must run first in each test, because the other helpers work on the board it makes. A
// second Build in the same test replaces the level.
class BigBlocks2x2 : public ::testing::Test {
 protected:
  BigBlocks2x2() : world(BigBlocks) {
    // A fixed seed makes the generators' random picks the same in every run.
    world.Reseed(11);
    // The template has to be registered under this name before the pool below can make objects
    // from it.
    world.game.world.RegisterTemplate(kProductTemplate, [](Engine::GameObject& root) {
      root.AddComponent<Common::Collectable>().type = Common::CollectableType::Cherry;
    });
    auto& holder = world.game.world.CreateObject("Products");
    auto& pool = holder.AddComponent<Core::ObjectPool>();
    pool.templateName = kProductTemplate;
    pool.initialSize = 4;
    product = pool;
  }

  // The gems with a 2x2 block of each kind whose top-left cell is given.
  void Build(const std::vector<std::pair<SpecialBlockType, std::pair<int, int>>>& blocks,
             std::vector<int> boxCounts = {}) {
    Common::Level level = LevelFromText(kGems);
    for (const auto& [type, anchor] : blocks)
      for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        // Each of the four cells gets its own tile of the same kind. With the top-left cell at (2,
        // 1) and a width of 6 the indexes are 8, 9, 14 and 15.
        auto block = std::make_unique<Common::SpecialBlockTile>();
        block->type = type;
        level.tiles[(anchor.first + dx) + (anchor.second + dy) * level.width] = std::move(block);
      }
    // Part 0 and part 1 are both red, so a test can show that a second red hit opens a second
    // part.
    level.multicolorBoxColors = {CandyColor::Red, CandyColor::Red, CandyColor::Blue,
                                 CandyColor::Green};
    // Without counts the level keeps its own. In the tests below, slot 4 holds the number of red
    // candies needed.
    if (!boxCounts.empty()) level.unbreakable4x4Count = std::move(boxCounts);
    world.Build(std::move(level));
    // The delay and the pools belong to the board, so they are set after the level is built and
    // before any block can open.
    Board().gameConfig.afterTwoColorBombExplosionDelay = kPause;
    Board().tilePool->cherryPool = product;
    Board().tilePool->newMultilayerCollectablePool3 = product;
    // The big objects start before the first hit reaches them.
    world.Step();
  }

  Common::GameBoard& Board() { return world.Board(); }
  Engine::GameObject* At(int x, int y) { return Board().GetTile(x, y); }
  // The cause is the piece whose match or blast reaches the block. An empty cause cell gives a
  // null cause, and such a hit fills or opens nothing.
  void Hit(int x, int y, Engine::GameObject* cause, bool special = false) {
    Board().DestroySpecialBlocksInternal(At(x, y), special, cause);
  }
  // A hit from the gem above the block's top-left cell.
  void HitFromAbove(int x, int y) { Hit(x, y, At(x, 0)); }
  // Null for an empty cell, for a piece without a link and for a link whose big object is gone.
  Engine::GameObject* BigObjectAt(int x, int y) {
    const auto* linker = At(x, y) ? At(x, y)->GetComponent<Common::Linker4x4>() : nullptr;
    auto* block = linker ? linker->LinkToParent.TryGet() : nullptr;
    return block ? &block->GetGameObject() : nullptr;
  }
  // The mechanics must finish their turn end within one frame. A failed ASSERT leaves only this
  // helper, so the test that called it runs on.
  void EndTurn() {
    auto done = Board().GameMechanics.TurnEndUpdate(world.board);
    world.Step();
    ASSERT_TRUE(done.IsDone());
  }
  int Blocks(SpecialBlockType type) { return Board().gameState.collectedSpecialBlocks[type]; }
  // Reading the pause uses it up: after a block opens the first call returns kPause and the next
  // one 0. Call it once per check.
  float Pause() { return Board().GameMechanics.LargestDelayAfterDestroy(); }
  // Leaving boxes take several frames, so the check is stepped until it is done, for at most 120
  // frames. True means that boxes were removed; a check that never finishes fails the test and
  // returns false.
  bool CheckBoxes() {
    auto check = Board().GameMechanics.CheckBeforeTurnEnd(world.board);
    for (int frame = 0; frame < 120 && !check.IsDone(); ++frame) world.Step();
    EXPECT_TRUE(check.IsDone());
    return check.IsDone() && check.Result();
  }

  BoardWorld world;
  Common::PoolRef product;
};

TEST_F(BigBlocks2x2, AFillUpBlockTakesOneStepATurnAndOpensOnItsLastCountingOnce) {
  for (const SpecialBlockType kind :
       {SyrupGenerator, BigBombBox, NMCollectableGenerator, LampGenerator}) {
    SCOPED_TRACE(Engine::EnumName(kind));
    Build({{kind, {2, 1}}});
    auto* big = BigObjectAt(2, 1);
    ASSERT_TRUE(big);
    for (const auto& [x, y] : {std::pair{3, 1}, {2, 2}, {3, 2}})
      EXPECT_EQ(BigObjectAt(x, y), big) << "all four cells belong to one block";
    // The big object sits midway between columns 2 and 3, the two columns it covers.
    EXPECT_FLOAT_EQ(big->GetTransform().Position().x,
                    (Board().tilePositions[2].x + Board().tilePositions[3].x) / 2);
    auto* bomb = big->GetComponent<Common::BigBomb>();
    const int steps = Common::FillUpSteps(kind);
    ASSERT_EQ(static_cast<int>(bomb->ActivationPoints.size()), steps);
    EXPECT_TRUE(Board().IsMoreThanOneSizeTile(At(2, 1)));
    EXPECT_FALSE(Board().CanApplyBooster(At(3, 2))) << "no booster reaches a 2x2 cell";

    // Stops one step short of opening. For a block of 3 steps, turns 1 and 2 run here and the hit
    // after the loop is the third.
    for (int turn = 1; turn < steps; ++turn) {
      HitFromAbove(2, 1);
      HitFromAbove(3, 1);
      EXPECT_EQ(bomb->Step(), turn) << "two cells hit in one turn fill one step";
      EndTurn();
    }
    EXPECT_EQ(Pause(), 0) << "no pause before the block opens";
    HitFromAbove(2, 1);
    EXPECT_FALSE(big->ActiveSelf()) << "the big object went back to its pool";
    // A freed cell may be empty or hold another piece; it only must not link to the big object any
    // more.
    for (const auto& [x, y] : {std::pair{2, 1}, {3, 1}, {2, 2}, {3, 2}})
      EXPECT_FALSE(At(x, y) && At(x, y)->GetComponent<Common::Linker4x4>()) << x << "," << y;
    EXPECT_EQ(Blocks(kind), 1) << "an opened block counts once, a big bomb box too";
    EXPECT_FLOAT_EQ(Pause(), kPause);
    EXPECT_EQ(Pause(), 0) << "the pause is asked for once";
  }
}

TEST_F(BigBlocks2x2, HitsThatCountForNothing) {
  Build({{LampGenerator, {2, 1}}, {MultiColorBox, {0, 2}}});
  auto* bomb = BigObjectAt(2, 1)->GetComponent<Common::BigBomb>();
  auto* box = BigObjectAt(0, 2)->GetComponent<Common::MultiColorBox>();
  Hit(2, 1, nullptr);
  // The special flag alone is not enough: a special blast opens a part only when it comes with a
  // causing piece.
  Hit(0, 2, nullptr, true);
  EXPECT_EQ(bomb->Step(), 0) << "a hit without a causing piece fills nothing";
  EXPECT_EQ(box->LeftColors().size(), 4u) << "and opens no part, even as a special blast";
}

TEST_F(BigBlocks2x2, ASyrupGeneratorLaysSyrupOnItsCellsAndTheRingAroundThem) {
  Build({{SyrupGenerator, {0, 1}}});
  auto goal = std::make_unique<Common::CollectElementGoal>();
  goal->elementType = ElementType::Syrup1;
  goal->amount = 2;
  // The level takes ownership of the goal, but the object itself does not move, so this pointer
  // stays valid for the check at the end.
  auto* syrupGoal = goal.get();
  Board().level.goals.push_back(std::move(goal));
  for (int turn = 0; turn < Common::FillUpSteps(SyrupGenerator); ++turn) {
    HitFromAbove(0, 1);
    EndTurn();
  }
  // Columns -1 to 2 and rows 0 to 3, only on the board: 3 x 4 cells.
  int laid = 0;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      // The block covers columns 0 and 1 and rows 1 and 2. One cell more on each side, cut at the
      // left edge, gives columns 0 to 2 and rows 0 to 3.
      const bool inArea = x <= 2 && y <= 3;
      EXPECT_EQ(Board().level.TileAt(x, y)->elementType == ElementType::Syrup1, inArea)
          << x << "," << y;
      laid += inArea;
    }
  // Each cell laid raises the goal by one, so it grows from 2 to 2 + 12 = 14 and the player has
  // the new syrup to clear as well.
  EXPECT_EQ(syrupGoal->amount, 2 + laid);
}

TEST_F(BigBlocks2x2, ABigBombBoxSetsOffTheBoardAndStepsTheOtherBlocks) {
  Build({{BigBombBox, {0, 1}}, {LampGenerator, {3, 1}}, {UnbreakableCollectionRed, {3, 3}}},
        {0, 0, 0, 0, 5, 0});
  auto* lamp = BigObjectAt(3, 1)->GetComponent<Common::BigBomb>();
  for (int turn = 0; turn < Common::FillUpSteps(BigBombBox); ++turn) {
    Hit(0, 1, At(0, 0));
    // No turn end after the opening hit, so the checks see the board just as the blast left it.
    if (turn + 1 < Common::FillUpSteps(BigBombBox)) EndTurn();
  }
  for (int x = 0; x < 6; ++x) EXPECT_FALSE(At(x, 0)) << "every candy went, " << x;
  // No hit was aimed at the lamp generator, so this one step can only come from the blast.
  EXPECT_EQ(lamp->Step(), 1) << "the lamp generator took its step for the turn";
  for (const auto& [x, y] : {std::pair{3, 3}, {4, 3}, {3, 4}, {4, 4}})
    EXPECT_TRUE(At(x, y)) << "the collection box stands, " << x << "," << y;
}

TEST_F(BigBlocks2x2, AGeneratorConvertsItsPicksLaterButLeavesAPickClearedMeanwhile) {
  Build({{LampGenerator, {2, 2}}});
  // Rows 0 and 1 hold twelve candies; three are picked.
  for (int turn = 0; turn < Common::FillUpSteps(LampGenerator); ++turn) {
    // The cause is the gem in row 0 of the same column, though the block starts in row 2. A hit
    // needs a cause, not a neighbour.
    HitFromAbove(2, 2);
    EndTurn();
  }
  std::vector<Engine::GameObject*> picked;
  // A picked candy stays in its cell, marked with isInDescruction, until the conversion delay has
  // passed.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x)
      if (At(x, y)->GetComponent<Common::Tile>()->isInDescruction) picked.push_back(At(x, y));
  ASSERT_EQ(picked.size(), 3u);
  // The first pick is cleared and its object taken again for a new use in another cell.
  auto* cleared = picked[0]->GetComponent<Common::Tile>();
  const int clearedCell = Board().CellIndex(cleared->x, cleared->y);
  // The cell is emptied before the object goes back to the pool, so the board does not point at a
  // pooled piece.
  Board().tiles[clearedCell] = {};
  Common::GameBoard::ReturnToPool(*picked[0]);
  EXPECT_FALSE(cleared->isInDescruction) << "no mark stays on a pooled piece";
  picked[0]->SetActive(true);
  Board().tiles[Board().CellIndex(5, 4)] = picked[0];
  // The old cell is remembered before x and y are overwritten, because it is checked after the
  // conversion.
  const auto oldX = cleared->x, oldY = cleared->y;
  cleared->x = 5;
  cleared->y = 4;
  // A little longer than the delay, so the conversion is sure to have run.
  world.Run(M::PickAndConvertMechanic::kConversionDelay + 0.1);
  EXPECT_EQ(At(5, 4), picked[0]) << "the piece in its new use is not overwritten";
  // The conversion skips a cleared pick altogether: it puts no product in the old cell either.
  EXPECT_FALSE(Board().tiles[oldX + oldY * Board().level.width].TryGet());
  for (std::size_t i = 1; i < picked.size(); ++i) {
    EXPECT_FALSE(picked[i]->ActiveSelf()) << "a converted pick went back to its pool";
    EXPECT_FALSE(picked[i]->GetComponent<Common::Tile>()->isInDescruction);
  }
  int products = 0;
  for (const auto& entry : Board().tiles)
    if (entry.TryGet() && entry.TryGet()->GetComponent<Common::Collectable>()) ++products;
  // Three were picked and one was cleared meanwhile, so two products appear.
  EXPECT_EQ(products, 2);
}

// Found by autoplay on a board of every 2x2 block: the conversion came after the board was at
// rest, which went on offering the moves of the candies that had been converted, and never
// reshuffled once none was left.
TEST_F(BigBlocks2x2, AConversionAtRestGivesTheBoardTheMovesOfItsNewCells) {
  // Swapping (2, 0) with (2, 1) lines up five reds in row 0 and five greens in row 1, so the board
  // has a move before the conversion.
  const std::vector<std::string> rows = {"R R G R R G",  //
                                         "G G R G G R",  //
                                         "B Y B Y Y B",  //
                                         "Y B Y B B Y",  //
                                         "O P O P O P"};
  Common::Level level = LevelFromText(rows);
  for (const auto& [x, y] : {std::pair{2, 2}, {3, 2}, {2, 3}, {3, 3}}) {
    auto block = std::make_unique<Common::SpecialBlockTile>();
    block->type = LampGenerator;
    level.tiles[x + y * level.width] = std::move(block);
  }
  world.Build(std::move(level));
  // Build is not used here because the rows differ, so the product pool is set by hand before the
  // generator opens.
  Board().tilePool->cherryPool = product;
  world.Step();
  for (int turn = 0; turn < Common::FillUpSteps(LampGenerator); ++turn) {
    HitFromAbove(2, 2);
    EndTurn();
  }
  // Fills the list of moves while the picked candies are still in their cells. The conversion that
  // follows must replace this list.
  Board().RecheckMovesAtRest();
  ASSERT_FALSE(Board().possibleSwaps.empty());
  world.Run(M::PickAndConvertMechanic::kConversionDelay + 0.1);

  Common::HintGroups groups;
  // A fresh search of the converted board is the reference. The stored moves must match it one by
  // one and in the same order.
  const auto fresh = Board().DetectPossibleSwaps(groups);
  ASSERT_EQ(Board().possibleSwaps.size(), fresh.size());
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    EXPECT_EQ(Board().possibleSwaps[i].tileA.TryGet(), fresh[i].tileA.TryGet()) << i;
    EXPECT_EQ(Board().possibleSwaps[i].tileB.TryGet(), fresh[i].tileB.TryGet()) << i;
  }
}

TEST_F(BigBlocks2x2, AMulticolourBoxOpensAPartPerColourAndCausingPieceOfAResolution) {
  // Parts: Red, Red, Blue, Green.
  Build({{MultiColorBox, {2, 1}}});
  auto* big = BigObjectAt(2, 1);
  auto* box = big->GetComponent<Common::MultiColorBox>();
  auto* red = At(4, 1);     // R
  auto* blue = At(2, 0);    // B
  auto* yellow = At(1, 1);  // Y
  // Both hits come from one gem in one turn, through two cells of the box. Part 0 opens because it
  // is the first closed red part.
  Hit(2, 1, red);
  Hit(3, 1, red);
  EXPECT_EQ(box->ActivatedParts(), std::vector<int>{0}) << "the same piece opens one part";
  Hit(2, 1, blue);
  Hit(2, 1, yellow);
  EXPECT_EQ(box->ActivatedParts(), (std::vector<int>{0, 2})) << "no yellow part to open";
  EXPECT_EQ(Pause(), 0);
  EndTurn();
  // The turn's end makes the box forget its causes, so the same gem now opens part 1, the second
  // red one.
  Hit(2, 1, red);
  EXPECT_EQ(box->ActivatedParts(), (std::vector<int>{0, 2, 1})) << "a new turn, a new red part";
  // Only part 3, green, is left. A yellow piece could not open it with a plain hit, but a special
  // blast ignores colour.
  Hit(2, 2, yellow, true);
  EXPECT_FALSE(big->ActiveSelf()) << "a special blast opened the last, green part";
  EXPECT_EQ(Blocks(MultiColorBox), 1);
  EXPECT_FLOAT_EQ(Pause(), kPause);
  EXPECT_FALSE(At(2, 1) && At(2, 1)->GetComponent<Common::Linker4x4>());
}

TEST_F(BigBlocks2x2, AClearedGemThatFallsInAgainIsANewPieceToTheBox) {
  // Parts: Red, Red, Blue, Green.
  Build({{MultiColorBox, {2, 1}}});
  auto* box = BigObjectAt(2, 1)->GetComponent<Common::MultiColorBox>();
  auto* red = At(4, 1);  // R
  Hit(2, 1, red);
  ASSERT_EQ(box->ActivatedParts(), std::vector<int>{0});
  // Cleared, the gem's object goes back to its pool, and the refill takes it out again.
  Common::GameBoard::ReturnToPool(*red);
  // The pool must hand out the very same object, otherwise the test would prove nothing. The box
  // cannot tell pieces apart by address alone.
  auto& again = red->GetComponent<Core::PooledObject>()->pool->GetObject();
  ASSERT_EQ(&again, red);
  Board().SetTile(&again, 4, 1);
  Hit(2, 1, &again);
  EXPECT_EQ(box->ActivatedParts(), (std::vector<int>{0, 1})) << "a cascade's red match opens more";
}

TEST_F(BigBlocks2x2, ABoxStartsClosedInTheNextLevel) {
  Build({{MultiColorBox, {2, 1}}});
  // Opens one part, so that a box taken into the next level without a reset would show it.
  Hit(2, 1, At(4, 1));
  Build({{MultiColorBox, {2, 1}}});
  auto* box = BigObjectAt(2, 1)->GetComponent<Common::MultiColorBox>();
  EXPECT_TRUE(box->ActivatedParts().empty());
  for (const auto& part : box->Parts) EXPECT_TRUE(part->Enabled());
}

TEST_F(BigBlocks2x2, CollectionBoxesLeaveOnceTheirColourIsCollected) {
  // Red needs 3, Blue 0 (never).
  Build({{UnbreakableCollectionRed, {0, 1}},
         {UnbreakableCollectionRed, {4, 1}},
         {UnbreakableCollectionBlue, {2, 3}}},
        {0, 0, 0, 0, 3, 0});
  ASSERT_TRUE(At(0, 1));
  EXPECT_FALSE(At(0, 1)->GetComponent<Common::Tile>()->destructable);
  EXPECT_FALSE(Board().isDestroyableItem(At(0, 1)));
  auto& collected = Board().gameState.collectedCandies;
  // The count is set directly instead of clearing gems. 2 of 3 is not enough, so both red boxes
  // stay.
  collected[CandyColor::Red] = 2;
  EXPECT_FALSE(CheckBoxes());
  EXPECT_TRUE(At(0, 1));
  collected[CandyColor::Red] = 3;
  collected[CandyColor::Blue] = 40;
  const double start = world.game.world.Time();
  EXPECT_TRUE(CheckBoxes());
  // The boxes leave one after another, so two of them take at least twice kLeaveSeconds.
  EXPECT_GE(world.game.world.Time() - start, 2 * M::ColorUnbreakableBoxGameMechanic::kLeaveSeconds)
      << "each red box leaves half a second after the one before";
  // Two opposite corners of each red box are enough to see that the whole 2x2 block went.
  for (const auto& [x, y] : {std::pair{0, 1}, {1, 2}, {4, 1}, {5, 2}}) EXPECT_FALSE(At(x, y));
  EXPECT_TRUE(At(2, 3)) << "a colour whose count is 0 keeps its boxes";
  EXPECT_FALSE(CheckBoxes()) << "nothing left to remove";
}

TEST_F(BigBlocks2x2, TheCounterShowsTheCandiesStillToClear) {
  Build({{UnbreakableCollectionRed, {0, 1}}}, {0, 0, 0, 0, 10, 0});
  // One more frame lets the counter show its text before it is read.
  world.Step();
  auto* counter = world.game.world.FindObjectOfType<Common::Unbreakable4x4Count>();
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->color, CandyColor::Red);
  EXPECT_EQ(counter->label->GetText(), "10");
  // 12 collected of 10 needed would leave -2; the label stops at 0.
  Board().gameState.collectedCandies[CandyColor::Red] = 12;
  world.Step();
  EXPECT_EQ(counter->label->GetText(), "0");
}

}  // namespace
}  // namespace Palvenor::Game::Testing
