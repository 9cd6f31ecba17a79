/*
 * Checks the object pools behind the board's pieces and effects, and what the pieces do once taken
 * from them. The first tests look pools up by kind, on hand-made pools and then on those of a real
 * board, and compare them with the kinds a level may place. The next ones return an object and
 * take it again, to see that nothing of its last use remains. The last ones build small boards and
 * call the pieces directly to read their blasts, their counts and the bomb gem's timer.
 */
#include <gtest/gtest.h>

#include "../support/board_world.hpp"
#include "game/board/pieces/bomb_gem.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/model/piece_kinds.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::CandyColor;
using Common::CollectableType;
using Common::ElementType;
using Common::PoolRef;
using Common::SpecialBlockType;
using Common::StripeDirection;

// Offers a bare engine world without a board, so a lookup finds just the pools that the test makes
// itself.
class PoolLookups : public ::testing::Test {
 protected:
  PoolRef MakePool(const char* name) {
    return world.CreateObject(name).AddComponent<Core::ObjectPool>();
  }
  Engine::World world;
};

TEST_F(PoolLookups, KindsFindTheirPoolsAndKindsWithoutOneFindNothing) {
  auto& pools = world.CreateObject("Tiles").AddComponent<Common::TilePool>();
  // Only a few pools are filled in, so the lookups can be asked for kinds with a pool and for
  // kinds without. The fields are set before BuildLookups runs.
  pools.bigBombBoxPool = MakePool("BigBombBox");
  pools.unbreakableCollectionBluePool = MakePool("Blue box");
  pools.unbreakableCollection = MakePool("Box part");
  pools.lampGeneratorPool = MakePool("Lamp generator");
  pools.redVerticalStripedCandyPool = MakePool("Red vertical");
  pools.BuildLookups();
  // The two lookups answer differently for one kind: BigBombBox has its own pool here, but
  // GetSpecialBlockPool gives the plain part for it.
  EXPECT_EQ(pools.GetUnbreakableCollectionPool(SpecialBlockType::BigBombBox), pools.bigBombBoxPool);
  EXPECT_EQ(pools.GetUnbreakableCollectionPool(SpecialBlockType::UnbreakableCollectionBlue),
            pools.unbreakableCollectionBluePool);
  EXPECT_EQ(pools.GetUnbreakableCollectionPool(SpecialBlockType::LampGenerator),
            pools.lampGeneratorPool);
  for (auto part : {SpecialBlockType::UnbreakableCollectionRed, SpecialBlockType::BigBombBox,
                    SpecialBlockType::SyrupGenerator, SpecialBlockType::MultiColorBox})
    EXPECT_EQ(pools.GetSpecialBlockPool(part), pools.unbreakableCollection)
        << "a 2x2 cell is first made as a plain part";
  // A kind whose pool was not set yields an empty reference, which tests as false, and not an
  // error.
  EXPECT_FALSE(pools.GetSpecialBlockPool(SpecialBlockType::ColorBoxAllColors));
  EXPECT_FALSE(pools.GetUnbreakableCollectionPool(SpecialBlockType::Marshmallow));
  EXPECT_EQ(pools.GetStripedCandyPool(StripeDirection::Vertical, CandyColor::Red),
            pools.redVerticalStripedCandyPool);
  EXPECT_FALSE(pools.GetStripedCandyPool(StripeDirection::Horizontal, CandyColor::Red));
  EXPECT_FALSE(pools.GetCollectablePool(CollectableType::Cherry));

  auto& effects = world.CreateObject("Effects").AddComponent<Common::FxPool>();
  effects.iceExplosion = MakePool("Ice");
  effects.colorBoxBlue = MakePool("Blue box burst");
  effects.colorBoxAllColors = MakePool("Two-layer box burst");
  effects.collectableExplosion = MakePool("Collectable");
  effects.BuildLookups();
  // Several kinds may share one effect: Ice2 uses the ice burst, ColorBoxOrange2 the two-layer
  // burst, and Watermelon the common collectable one.
  EXPECT_EQ(effects.GetElementExplosion(ElementType::Ice2), effects.iceExplosion);
  EXPECT_FALSE(effects.GetElementExplosion(ElementType::TransporterClockwise));
  EXPECT_FALSE(effects.GetSpecialBlockExplosion(SpecialBlockType::MultiColorBox));
  EXPECT_EQ(effects.GetSpecialBlockExplosion(SpecialBlockType::ColorBoxBlue), effects.colorBoxBlue);
  EXPECT_EQ(effects.GetSpecialBlockExplosion(SpecialBlockType::ColorBoxOrange2),
            effects.colorBoxAllColors);
  EXPECT_EQ(effects.GetCollectableExplosionPool(CollectableType::Watermelon),
            effects.collectableExplosion);
  // No chocolate effect was set above, so this passes an empty reference: PlaceFromPool has to
  // accept it and return null.
  EXPECT_EQ(
      Common::PlaceFromPool(effects.GetSpecialBlockExplosion(SpecialBlockType::Chocolate), {0, 0}),
      nullptr)
      << "an effect not made yet shows nothing";
}

TEST(BoardPools, EveryPieceAndEffectOfTheBoardHasAPoolOfItsKind) {
  BoardWorld world;
  const auto& pieces = *world.Board().tilePool;
  const auto& effects = *world.Board().fxPool;
  for (const CandyColor color : Engine::EnumValues<CandyColor>()) {
    for (const auto* pool :
         {&pieces.GetCandyPool(color), &pieces.GetWrappedCandyPool(color),
          &pieces.GetBombGemPool(color),
          &pieces.GetStripedCandyPool(StripeDirection::Horizontal, color),
          &pieces.GetStripedCandyPool(StripeDirection::Vertical, color),
          &effects.GetCandyExplosionPool(color), &effects.GetBombGemExplosionPool(color)}) {
      // An assert, because the next line reads through the reference.
      ASSERT_TRUE(*pool) << Engine::EnumName(color);
      // No level has been built yet, so objects waiting here were made with the pools and not
      // returned by a board.
      EXPECT_GT((*pool)->WaitingCount(), 0u) << "filled once when the screen starts";
    }
    auto& gem = pieces.GetCandyPool(color)->GetObject();
    EXPECT_EQ(gem.GetComponent<Common::Candy>()->color, color);
    EXPECT_EQ(gem.Tag(), Common::Tile::kTag);
  }
  // These pools do not depend on a colour, so one check outside the loop is enough.
  for (const auto* pool :
       {&pieces.colorBombCandyPool, &pieces.darkBgTilePool, &pieces.lightBgTilePool,
        &pieces.framePool, &pieces.transporterClockwise, &pieces.transporterAnticlockwise,
        &effects.horizontalStripedCandyExplosion, &effects.verticalStripedCandyExplosion,
        &effects.wrappedCandyExplosion, &effects.colorBombExplosion, &effects.bigBombExplosionPool,
        &effects.spawnParticles})
    EXPECT_TRUE(*pool);
}

// A level may place exactly the kinds the board has a piece of that kind for: a kind left out
// of the list is refused at load though it could be played, and a kind listed without a piece
// would load into a cell the board cannot fill.
TEST(BoardPools, TheKindsALevelMayPlaceAreTheKindsWithAPiece) {
  BoardWorld world;
  const auto& pieces = *world.Board().tilePool;
  const auto& placeable = Common::PieceKinds::Game();
  for (const SpecialBlockType kind : Engine::EnumValues<SpecialBlockType>()) {
    // The reference may be empty. Then made stays false, and the kind must be missing from the
    // placeable list too.
    const PoolRef& pool = pieces.GetSpecialBlockPool(kind);
    bool made = false;
    if (pool) {
      auto& piece = pool->GetObject();
      const auto* block = piece.GetComponent<Common::SpecialBlock>();
      // A 2x2 block is first made of plain cell parts that its mechanic gives their kind.
      made = block && (block->type == kind || pool == pieces.unbreakableCollection);
      // Hands the sample back, so that asking for a piece leaves the pool as it was found.
      pool->ReturnObject(piece);
    }
    // Comparing for equality covers both directions: a placeable kind without a piece fails, and
    // so does a piece whose kind is not placeable.
    EXPECT_EQ(placeable.Has(kind), made) << Engine::EnumName(kind);
  }
  for (const CollectableType kind : Engine::EnumValues<CollectableType>()) {
    const PoolRef& pool = pieces.GetCollectablePool(kind);
    bool made = false;
    if (pool) {
      auto& piece = pool->GetObject();
      const auto* item = piece.GetComponent<Common::Collectable>();
      // Collectables have no counterpart to the shared 2x2 part, so the kind of the piece must
      // match exactly.
      made = item && item->type == kind;
      pool->ReturnObject(piece);
    }
    EXPECT_EQ(placeable.Has(kind), made) << Engine::EnumName(kind);
  }
}

// The mark that keeps a block from being counted twice in a turn belongs to one use of the
// object: taken again from its pool, the block counts again.
TEST(BoardPools, ABlockCountsOnceAUseAndAgainWhenItsObjectComesBackFromThePool) {
  BoardWorld world;
  Common::GameState state;
  state.Reset();
  const auto& pool = world.Board().tilePool->GetSpecialBlockPool(SpecialBlockType::Marshmallow);
  auto& object = pool->GetObject();
  auto* block = object.GetComponent<Common::SpecialBlock>();
  block->UpdateGameState(state);
  // The second call finds the mark set by the first and adds nothing.
  block->UpdateGameState(state);
  EXPECT_EQ(state.collectedSpecialBlocks[SpecialBlockType::Marshmallow], 1)
      << "two blasts, one count";
  pool->ReturnObject(object);
  // Takes the object out again. The assert matters because block still points into the first
  // object, and the checks below would say nothing about another one.
  ASSERT_EQ(&pool->GetObject(), &object);
  EXPECT_FALSE(block->countedAsDestroyed);
  block->UpdateGameState(state);
  EXPECT_EQ(state.collectedSpecialBlocks[SpecialBlockType::Marshmallow], 2);
}

TEST(BoardPools, APieceLiftedOverTheBoardComesBackFromItsPoolDrawnAsItsKind) {
  BoardWorld world;
  const auto& pool = world.Board().tilePool->GetCandyPool(CandyColor::Red);
  auto& gem = pool->GetObject();
  auto& picture = *gem.GetComponent<Engine::SpriteRenderer>();
  // Copied before the change, since picture refers to the live component and would show the new
  // values.
  const std::string layer = picture.SortingLayer();
  const int order = picture.SortingOrder();
  // Taken off the board in mid-flight, with the flight's drawing still on it.
  picture.SetSortingLayer("Overlay");
  picture.SetSortingOrder(100);
  gem.GetTransform().SetLocalScale(0.3f);
  pool->ReturnObject(gem);
  auto& again = pool->GetObject();
  ASSERT_EQ(&again, &gem);
  EXPECT_EQ(picture.SortingLayer(), layer);
  EXPECT_EQ(picture.SortingOrder(), order);
  EXPECT_EQ(gem.GetTransform().LocalScale(), glm::vec2(1));
}

TEST(BoardPieces, BlastsReachTheirLineOrSquareWithEmptyCellsKept) {
  BoardWorld world;
  // Coordinates are column, then row: 2,1 is the striped yellow, 2,2 the striped blue, 1,1 the
  // wrapped red and 0,2 a plain green.
  world.Build({"# R G", "B R+ Y-", "G Y B|"});
  auto& board = world.Board();
  // Writes a blast as the first letter of each piece's name, with _ for an empty entry, so its
  // order and its holes are compared as well.
  auto names = [](const Common::TileList& blast) {
    std::string drawn;
    for (const auto& piece : blast) drawn += piece ? piece->Name().substr(0, 1) : std::string("_");
    return drawn;
  };
  EXPECT_EQ(names(board.GetTile(2, 1)->GetComponent<Common::Tile>()->Explode()), "BRY")
      << "a horizontal stripe clears its row";
  EXPECT_EQ(names(board.GetTile(2, 2)->GetComponent<Common::Tile>()->Explode()), "GYB");
  // The square around 1,1 is listed row by row from the top: _RG, BRY, GYB. The hole at 0,0 gives
  // the leading _.
  EXPECT_EQ(names(board.GetTile(1, 1)->GetComponent<Common::Tile>()->Explode()), "_RGBRYGYB")
      << "the hole stays an empty entry";
  // A plain gem has no reach, so its blast is just itself.
  EXPECT_EQ(names(board.GetTile(0, 2)->GetComponent<Common::Tile>()->Explode()), "G");
}

TEST(BoardPieces, AClearedGemCountsByWhatItIs) {
  BoardWorld world;
  // The striped pair behind the hole keeps the board from a reshuffle.
  world.Build({"R Rb # B- B|"});
  auto& board = world.Board();
  auto& state = board.gameState;
  auto* red = board.GetTile(0, 0)->GetComponent<Common::Candy>();
  red->UpdateGameState(state);
  // From here the same gem adds to the lamp counter instead of its colour. Red therefore stays at
  // 1 after two calls, and the lamp counter goes from 0 to 1.
  red->isFromLamp = true;
  red->UpdateGameState(state);
  board.GetTile(1, 0)->GetComponent<Common::Tile>()->UpdateGameState(state);
  EXPECT_EQ(state.collectedCandies[CandyColor::Red], 1) << "a bomb gem is not counted";
  EXPECT_EQ(state.collectedCandiesFromLamp, 1);
}

TEST(BoardPieces, ABombGemWarnsMoreUrgentlyAsItsCountRunsDown) {
  BoardWorld world;
  // The striped pair behind the hole keeps the board from a reshuffle.
  world.Build({"Rb # B- B|"});
  auto* gem = world.Board().GetTile(0, 0)->GetComponent<Common::BombGem>();
  auto& tweens = world.game.world.Tweens();
  struct Step {
    int after;
    bool red, warns, explodes;
  };
  // The count starts at 7, so the first update leaves 6. The text turns red at 2, the warning runs
  // at 3, 2 and 1, and at 0 it gives way to the explosion.
  const Step steps[] = {{6, false, false, false}, {5, false, false, false},
                        {4, false, false, false}, {3, false, true, false},
                        {2, true, true, false},   {1, true, true, false},
                        {0, true, false, true}};
  for (const auto& step : steps) {
    world.Run(3);  // the last warning ends only when the next turn cancels it
    gem->UpdateBombTimer();
    world.Step();
    EXPECT_EQ(gem->_bombTimerText->GetText(), std::to_string(step.after));
    // Black text has a red part of 0 and red text a part of 1, so this one channel tells the two
    // apart.
    EXPECT_EQ(gem->_bombTimerText->color.r, step.red ? 1 : 0) << step.after;
    EXPECT_EQ(tweens.IsTweening(gem->GetGameObject()), step.warns) << step.after;
    EXPECT_EQ(gem->IsBombShouldExplode(), step.explodes) << step.after;
  }
  // Here the count stands at 0 with the text red; the reset has to bring back the full start
  // value.
  gem->ResetBombTimer(true);
  world.Run(3);
  EXPECT_EQ(gem->_timerValue, Common::BombGem::kStartTimer);
  EXPECT_FALSE(tweens.IsTweening(gem->GetGameObject())) << "a reset stops the warning";
}

}  // namespace
}  // namespace Palvenor::Game::Testing
