/*
 * Plays single blasts and turn ends on a small board and checks what collectables, rainbow
 * generators and the colour generator make of them. Setup describes a level, Build hands it to the
 * world, Hit and HitBlock deliver blasts, and EndTurn or CheckBeforeTurnEnd runs the phase in
 * which charged pieces act. What happened is read back from the same board as short text,
 * counters, element tiles and pool sizes. A board must be built before the other helpers are used,
 * and each new one starts the next case afresh.
 */
#include <gtest/gtest.h>

#include <map>

#include <fmt/format.h>

#include "../support/board_world.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/lamp_activated.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/mechanics/collectables/collectable_mechanics.hpp"
#include "game/mechanics/generators/rainbow_color_generators.hpp"
#include "game/mechanics/overlays/element_overlays.hpp"
#include "game/mechanics/shared/area_fill.hpp"
#include "game/model/goals.hpp"
#include "game/model/level_tiles.hpp"

namespace Palvenor::Game::Testing {
namespace {

namespace M = Assets::Trellowin::Common::Mechanics;
using Common::CandyColor;
using Common::CollectableType;
using Common::ElementType;
using Common::SpecialBlockType;
using enum Common::CollectableType;

// The collectable and generator mechanics in their slot order, with the elements they lay and
// read.
Common::MechanicList CollectablesAndGenerators() {
  return MechanicsOf<M::IceGameMechanic, M::MultilayerCollectableLayerGameMechanic,
                     M::MultilayerCollectableWithDropGameMechanic, M::SyrupGameMechanic,
                     M::BallGameMechanic, M::CherryGameMechanics, M::WatermelonGameMechanics,
                     M::MovableWaterlillyGameMechanic, M::RainbowTileGeneratorGameMechanic,
                     M::RainbowTileGameMechanic, M::NewMultilayerCollectableLayerGameMechanic,
                     M::ColorGeneratorGameMechanic, M::MovableRainbowTileGeneratorGameMechanic,
                     M::ColorfulDropGameMechanic>();
}

// No three in a line anywhere, and one move (the G R at the top), so the set-up keeps it.
const std::vector<std::string> kGems = {"R R G R O P R G",  //
                                        "B Y O P R G B Y",  //
                                        "O P R G B Y O P",  //
                                        "R G B Y O P R G",  //
                                        "B Y O P R G B Y",  //
                                        "O P R G B Y O P"};

// Records the goal widgets the board asks to follow a raised goal.
class RetargetSpy final : public Engine::Component, public Common::IBoardHud {
  LUMI_COMPONENT(RetargetSpy)
 public:
  std::vector<ElementType> retargeted;
  void SetLimitType(Common::LimitType) override {}
  void SetLimit(int) override {}
  void SetLevel(int) override {}
  void SetScore(int) override {}
  void SetGoals(const Common::Level&, bool) override {}
  void InitializeProgressBar(int, int, int) override {}
  void SetProgressBar(int) override {}
  void UpdateGoals(const Common::GameState&) override {}
  Engine::GameObject* GoalGroup() override { return &GetGameObject(); }
  void RetargetElementGoals(ElementType element, const Common::GameState&) override {
    retargeted.push_back(element);
  }
};

using Cell = std::pair<int, int>;

class CollectablesAndGeneratorsTest : public ::testing::Test {
 protected:
  CollectablesAndGeneratorsTest() : world(CollectablesAndGenerators) { world.Reseed(11); }

  struct Setup {
    std::vector<std::string> elements;
    std::map<Cell, CollectableType> collectables;
    std::map<Cell, SpecialBlockType> blocks;
    std::vector<Cell> holes;
    // Zero still adds a goal, one that asks for nothing yet; only a negative number leaves it out.
    int rainbowGoal = -1;  // none
    std::vector<std::string> pieces = kGems;
  };

  void Build(const Setup& setup) {
    Common::Level level = LevelFromText(setup.pieces, setup.elements);
    // Swaps a cell's tile for another kind. The drawn element is copied first, because the move
    // into the slot destroys the old tile and the element with it. The index runs row by row: on
    // this eight-wide board cell (3, 3) is 3 + 3 * 8 = 27.
    const auto place = [&](Cell cell, std::unique_ptr<Common::LevelTile> tile) {
      auto& slot = level.tiles[cell.first + cell.second * level.width];
      tile->elementType = slot->elementType;
      slot = std::move(tile);
    };
    for (const auto& [cell, type] : setup.collectables) {
      auto tile = std::make_unique<Common::CollectableTile>();
      tile->type = type;
      place(cell, std::move(tile));
    }
    for (const auto& [cell, type] : setup.blocks) {
      auto tile = std::make_unique<Common::SpecialBlockTile>();
      tile->type = type;
      place(cell, std::move(tile));
    }
    // Holes go in last, so a cell also named above ends up a hole.
    for (const Cell& cell : setup.holes) place(cell, std::make_unique<Common::HoleTile>());
    if (setup.rainbowGoal >= 0) {
      auto goal = std::make_unique<Common::CollectElementGoal>();
      goal->elementType = ElementType::RainbowTile1;
      goal->amount = setup.rainbowGoal;
      level.goals.push_back(std::move(goal));
    }
    // Fixed colours make two outcomes certain: an emptied drop collectable leaves a purple gem,
    // and a charged colour generator turns gems yellow.
    level.dropGemsColor = CandyColor::Purple;
    level.colorGeneratorCandyColor = CandyColor::Yellow;
    world.Build(std::move(level));
  }

  Common::GameBoard& Board() { return world.Board(); }
  Engine::GameObject* At(int x, int y) { return Board().GetTile(x, y); }
  ElementType ElementAt(int x, int y) { return Board().level.TileAt(x, y)->elementType; }
  // "C5" a collectable of kind 5, "B61" a block of kind 61, "Y" a yellow gem, "." none.
  std::string What(int x, int y) {
    // The first component found decides the text. A "?" means a piece is there but is none of the
    // three kinds, which keeps it apart from an empty cell.
    const auto* piece = At(x, y);
    if (!piece) return ".";
    if (const auto* c = piece->GetComponent<Common::Collectable>())
      return fmt::format("C{}", static_cast<int>(c->type));
    if (const auto* b = piece->GetComponent<Common::SpecialBlock>())
      return fmt::format("B{}", static_cast<int>(b->type));
    if (const auto* g = piece->GetComponent<Common::Candy>())
      return std::string(Engine::EnumName(g->color));
    return "?";
  }
  // A hit by the blast of the piece at `from`, or with no blast behind it.
  void Hit(int x, int y, std::optional<Cell> from = {}, bool special = false) {
    // The piece behind the blast is looked up before the hit changes the board, so from may name
    // the hit cell itself: Hit(3, 3, Cell{3, 3}, true) is a piece reached by its own special
    // blast.
    Engine::GameObject* cause = from ? At(from->first, from->second) : nullptr;
    Board().DestroyCollectablesInternal(At(x, y), special, cause);
  }
  void HitBlock(int x, int y) { Board().DestroySpecialBlocksInternal(At(x, y), false, At(0, 0)); }
  void EndTurn() {
    // Starts the turn-end work, then gives it a second of game time to finish. A failed assertion
    // only leaves this helper; the calling test runs on.
    auto done = Board().GameMechanics.TurnEndUpdate(world.board);
    world.Run(1);
    ASSERT_TRUE(done.IsDone());
  }
  bool CheckBeforeTurnEnd() {
    auto check = Board().GameMechanics.CheckBeforeTurnEnd(world.board);
    world.Run(1);
    EXPECT_TRUE(check.IsDone());
    return check.IsDone() && check.Result();
  }
  int Collected(CollectableType type) { return Board().gameState.collectedCollectables[type]; }
  int Rainbows() {
    int n = 0;
    for (int y = 0; y < Board().level.height; ++y)
      for (int x = 0; x < Board().level.width; ++x)
        n += ElementAt(x, y) == ElementType::RainbowTile1;
    return n;
  }
  Common::CollectElementGoal* RainbowGoal() {
    return M::FindElementGoal(Board(), ElementType::RainbowTile1);
  }

  BoardWorld world;
};

TEST_F(CollectablesAndGeneratorsTest, EachHitPeelsOneLayerCountsItAndTheLastEndsInItsOwnWay) {
  struct Case {
    CollectableType top;
    std::vector<std::string> after;  // what the cell holds after each hit
  };
  const Case cases[] = {
      {MultilayerCollectableLayer3, {"C4", "C3", "."}},
      {MultilayerCollectableWithDropLayer3, {"C7", "C6", "Purple"}},
      {NewMultilayerCollectableLayer3, {"C12", "C11", "."}},
      {MovableRainbowTileGeneratorLayer3, {"C15", "C14", "."}},
      {Ball, {"."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.top));
    Build({.collectables = {{{3, 3}, c.top}}});
    // Names the layer the next hit should count. Once a hit leaves C4, the counter of the layer
    // before it must be 1 and kind becomes 4, so the following hit has to raise the counter of
    // kind 4. An empty cell or a gem ends the chain.
    int kind = static_cast<int>(c.top);
    for (const std::string& next : c.after) {
      Hit(3, 3, Cell{2, 3});
      EXPECT_EQ(What(3, 3), next);
      EXPECT_EQ(Collected(static_cast<CollectableType>(kind)), 1) << "each layer counts once";
      if (next[0] == 'C') kind = std::stoi(next.substr(1));
    }
  }
}

TEST_F(CollectablesAndGeneratorsTest, AnEmptiedDropCollectableLeavesALampCandyWhenTheLevelAsks) {
  // Built by hand, since Setup has no field for the crystal drop or the colours. With green as the
  // only available colour, the new candy's colour is certain.
  Common::Level level = LevelFromText(kGems);
  auto tile = std::make_unique<Common::CollectableTile>();
  tile->type = MultilayerCollectableWithDropLayer1;
  level.tiles[3 + 3 * level.width] = std::move(tile);
  level.dropGemsWithCrystals = true;
  level.availableColors = {CandyColor::Green};
  world.Build(std::move(level));
  Hit(3, 3, Cell{2, 3});
  const auto* candy = At(3, 3) ? At(3, 3)->GetComponent<Common::Candy>() : nullptr;
  ASSERT_TRUE(candy);
  EXPECT_TRUE(candy->isFromLamp) << "a lamp candy, as a charged lamp makes them";
  EXPECT_EQ(candy->color, CandyColor::Green);
  // The flag alone doesn't say where the candy came from; the pool it belongs to shows it was
  // taken from the green lamp candies.
  EXPECT_EQ(At(3, 3)->GetComponent<Core::PooledObject>()->pool.TryGet(),
            Board().tilePool->GetCandyFromLampPool(CandyColor::Green).TryGet());
}

TEST_F(CollectablesAndGeneratorsTest, TheLastLayerAndTheBallFlyToTheGoalPanelAndReturnToTheirPool) {
  Build({.collectables = {{{3, 3}, MultilayerCollectableLayer1}, {{4, 4}, Ball}}});
  const auto& layers = Board().tilePool->multilayerCollectablePool1;
  const auto& balls = Board().tilePool->ballPool;
  // Counted after Build, as laying out the board may itself draw on these pools. The cells are
  // empty straight after the hits, but the pieces get 0.7 seconds to arrive before the sum must be
  // two higher.
  const std::size_t waiting = layers->WaitingCount() + balls->WaitingCount();
  Hit(3, 3, Cell{2, 3});
  Hit(4, 4, Cell{3, 4});
  EXPECT_EQ(At(3, 3), nullptr);
  EXPECT_EQ(At(4, 4), nullptr);
  world.Run(0.7);
  EXPECT_EQ(layers->WaitingCount() + balls->WaitingCount(), waiting + 2);
}

TEST_F(CollectablesAndGeneratorsTest, FruitIgnoresHitsAndIsNotDestructable) {
  Build({.collectables = {{{3, 3}, Cherry}, {{4, 3}, Watermelon}}});
  for (const int x : {3, 4}) {
    Engine::GameObject* fruit = At(x, 3);
    // Even a special blast changes nothing, and comparing the object also rules out a swap for an
    // equal piece.
    Hit(x, 3, Cell{2, 3}, true);
    EXPECT_EQ(At(x, 3), fruit);
    EXPECT_FALSE(fruit->GetComponent<Common::Collectable>()->destructable);
  }
  EXPECT_EQ(Collected(Cherry) + Collected(Watermelon), 0);
}

// The window starts two cells left of and above the hit piece, though not before column or row 0,
// and runs five cells from there, cut at the far edge. From (0, 0) that gives columns 0 to 4; from
// (7, 2) it gives 5 to 9, of which 5 to 7 exist.
TEST_F(CollectablesAndGeneratorsTest, TheLastRainbowLayerLightsAFiveByFiveWindowInsideTheBoard) {
  struct Case {
    Cell at;
    int left, right;  // the columns lit; rows 0 to 4
  };
  for (const Case& c : {Case{{0, 0}, 0, 4}, Case{{7, 2}, 5, 7}}) {
    SCOPED_TRACE(fmt::format("at {},{}", c.at.first, c.at.second));
    Build({.elements = {". . . . . . . .", ". i . . . . . .", ". . . . . . s .", ". . . . . . . .",
                        ". . . . . . . .", ". . . . . . . ."},
           .collectables = {{c.at, MovableRainbowTileGeneratorLayer1}},
           .blocks = {{{2, 2}, SpecialBlockType::RainbowTileGenerator},
                      {{3, 2}, SpecialBlockType::RainbowTileGeneratorActive},
                      {{6, 1}, SpecialBlockType::ColorGeneratorDisable}},
           .holes = {{6, 3}},
           .rainbowGoal = 10});
    auto& spy = world.game.world.CreateObject("Spy").AddComponent<RetargetSpy>();
    Board().gameUi = spy;
    Hit(c.at.first, c.at.second, Cell{1, 0});
    int expected = 0;
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool inside = x >= c.left && x <= c.right && y <= 4;
        // Ice at (1, 1), the element at (6, 2), the hole at (6, 3) and the first-stage generator
        // at (2, 2) keep the tile off. The blocks at (3, 2) and (6, 1) are left out on purpose of
        // this list: their cells must light up when the window covers them.
        const bool keepsOff =
            (x == 1 && y == 1) || (x == 6 && y == 2) || (x == 6 && y == 3) || (x == 2 && y == 2);
        const bool lit = inside && !keepsOff;
        // Each lit cell adds 1: the first window has 25 cells less two kept off, so 23, and the
        // second 15 less two, so 13.
        expected += lit;
        EXPECT_EQ(ElementAt(x, y) == ElementType::RainbowTile1, lit) << x << "," << y;
      }
    // The goal grows by the tiles laid, to 33 and then 23, while the panel is asked once for the
    // whole window, not once a tile.
    EXPECT_EQ(RainbowGoal()->amount, 10 + expected);
    EXPECT_EQ(spy.retargeted, std::vector<ElementType>{ElementType::RainbowTile1});
    EXPECT_EQ(ElementAt(1, 1), ElementType::Ice) << "an element already there stays";
  }
}

// Two lilies opened in one turn show both ways on. The one at (5, 3) is hit again in the next turn
// and taken; the one at (3, 3) is left alone and closes when that turn ends. The taken lily counts
// under its closed kind, though it was open when hit.
TEST_F(CollectablesAndGeneratorsTest,
       AMovableLilyOpensStaysOpenThroughItsTurnAndASecondHitTakesIt) {
  Build({.collectables = {{{3, 3}, MovableWaterlilly}, {{5, 3}, MovableWaterlilly}}});
  Hit(3, 3, Cell{2, 3});
  Hit(5, 3, Cell{4, 3});
  EXPECT_EQ(What(3, 3), "C10");
  EXPECT_EQ(Collected(MovableWaterlilly), 0) << "opening counts nothing";
  EndTurn();
  EXPECT_EQ(What(3, 3), "C10") << "open through the turn it opened in";
  Hit(5, 3, Cell{4, 3});
  EXPECT_EQ(What(5, 3), ".");
  EXPECT_EQ(Collected(MovableWaterlilly), 1);
  EXPECT_EQ(Collected(MovableWaterlillyActive), 0);
  EndTurn();
  EXPECT_EQ(What(3, 3), "C9") << "left alone a turn, it closes";
}

// A neutral drop takes the colour of the gem behind the blast, so C17 becomes C23 when that gem is
// yellow. A red drop is collected by a red blast and ignores a blue one. A red drop's own blast
// takes it only when special, and a hit with no piece behind it does nothing even then.
TEST_F(CollectablesAndGeneratorsTest, DropsTakeAndAnswerOnlyTheColourOfTheBlastThatReachesThem) {
  struct Case {
    const char* name;
    CollectableType drop;
    std::optional<Cell> cause;  // (1,4) is yellow, (2,3) blue, (0,3) red; (3,3) the drop
    bool special;
    std::string after;
    int counted;
  };
  const Case cases[] = {
      {"neutral, yellow blast", ColorfulDropNeutral, Cell{1, 4}, false, "C23", 0},
      {"red, blue blast", ColorfulDropRed, Cell{2, 3}, false, "C18", 0},
      {"red, red blast", ColorfulDropRed, Cell{0, 3}, false, ".", 1},
      {"red, its own special blast", ColorfulDropRed, Cell{3, 3}, true, ".", 1},
      {"red, its own plain blast", ColorfulDropRed, Cell{3, 3}, false, "C18", 0},
      {"neutral, no blast", ColorfulDropNeutral, std::nullopt, true, "C17", 0},
      {"red, no blast", ColorfulDropRed, std::nullopt, true, "C18", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build({.collectables = {{{3, 3}, c.drop}}});
    Hit(3, 3, c.cause, c.special);
    EXPECT_EQ(What(3, 3), c.after);
    EXPECT_EQ(Collected(ColorfulDropNeutral), c.counted);
    EXPECT_EQ(Collected(ColorfulDropRed), 0) << "every colour counts as a colourless drop";
  }
  Build({.collectables = {{{3, 3}, ColorfulDropNeutral}}});
  Hit(3, 3, Cell{3, 3}, true);
  EXPECT_NE(What(3, 3), "C17") << "its own special blast gives it a colour of the level";
}

// The goal of 5 is served in two goes: the first charge lays 3 tiles, the second only 5 - 3 = 2.
// After that both generators change to B62, even the one at (6, 5) that was never hit.
TEST_F(CollectablesAndGeneratorsTest, ARainbowGeneratorServesUpToItsGoalAndThenEveryOneGoesDark) {
  Build({.blocks = {{{3, 3}, SpecialBlockType::RainbowTileGenerator},
                    {{6, 5}, SpecialBlockType::RainbowTileGeneratorActive}},
         .rainbowGoal = 5});
  for (int hit = 0; hit < 2; ++hit) HitBlock(3, 3);
  EXPECT_EQ(What(3, 3), "B61");
  // Kept over the next hits, so the check below relies on a charge filling this same object, not
  // putting a new one in the cell.
  const auto* look = At(3, 3)->GetComponent<LampActivated>();
  ASSERT_TRUE(look);
  EXPECT_FALSE(look->IsFilled()) << "its last stage comes in empty";
  for (int hit = 0; hit < 2; ++hit) HitBlock(3, 3);
  EXPECT_TRUE(look->IsFilled()) << "charged, it shows so";
  EndTurn();
  EXPECT_EQ(Rainbows(), 3);
  EXPECT_EQ(What(3, 3), "B59") << "served, it starts again";
  EXPECT_EQ(Board().gameState.collectedSpecialBlocks[SpecialBlockType::RainbowTileGeneratorActive2],
            1);
  for (int hit = 0; hit < 3; ++hit) HitBlock(3, 3);
  EndTurn();
  EXPECT_EQ(Rainbows(), 5) << "the second charge lays only what the goal still asks for";
  EXPECT_EQ(What(3, 3), "B62");
  EXPECT_EQ(What(6, 5), "B62") << "every rainbow generator goes dark, charged or not";
}

TEST_F(CollectablesAndGeneratorsTest,
       AColourGeneratorRecoloursPlainGemsOnBareCellsAndMatchesAgain) {
  // Only (0,0) (1,0) (2,0) (3,0) are bare; (1,0) holds a striped gem.
  Build({.elements = {". . . . i i i i", "i i i i i i i i", "i i i i i i i i", "i i i i i i i i",
                      "i i i i i i i i", "i i i i i i i i"},
         .blocks = {{{7, 5}, SpecialBlockType::ColorGenerator}},
         .pieces = {"R R- G R O P R G", kGems[1], kGems[2], kGems[3], kGems[4], kGems[5]}});
  EXPECT_FALSE(CheckBeforeTurnEnd()) << "nothing charged, nothing changes";
  // A charge takes one glow from this pool and the recolouring gives it back, so the number
  // waiting drops by one and later returns to its start.
  const auto& glows = Board().fxPool->colorGeneratorCharged;
  const std::size_t waiting = glows->WaitingCount();
  for (int hit = 0; hit < 4; ++hit) Board().DestroySpecialBlocksInternal(At(7, 5), false, nullptr);
  EXPECT_EQ(What(7, 5), "B68");
  EXPECT_EQ(glows->WaitingCount(), waiting - 1) << "charged once however often it is hit";
  EXPECT_TRUE(CheckBeforeTurnEnd());
  // The row now reads yellow, striped red, yellow, yellow, so the striped gem keeps the new colour
  // from forming a line of three.
  EXPECT_EQ(What(0, 0), "Yellow");
  EXPECT_EQ(What(2, 0), "Yellow");
  EXPECT_EQ(What(3, 0), "Yellow");
  EXPECT_TRUE(At(1, 0)->GetComponent<Common::Candy>()) << "the striped gem stays";
  EXPECT_NE(What(1, 0), "Yellow");
  EXPECT_EQ(What(7, 5), "B66");
  EXPECT_EQ(glows->WaitingCount(), waiting);
}

}  // namespace
}  // namespace Palvenor::Game::Testing
