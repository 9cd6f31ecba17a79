/*
 * Takes objects out of the board's pools and checks that each pool is filled, holds the right
 * thing and gets its objects back. Two tables tie a name to a member of FxPool, one for single
 * pools and one for lists of pools, and the first test sends them through PlaysAndComesBack, which
 * plays an effect for three seconds and compares the count of waiting objects before and after.
 * The second test walks the enums of block and collectable kinds and compares the type of each
 * piece with the kind its pool was asked for. What is taken out goes back before the next pool's
 * turn, so one world can serve a whole test.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "../support/board_world.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/board/pieces/tile.hpp"
#include "game/board/pieces/tile_pool.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::CollectableType;
using Common::FxPool;
using Common::PoolRef;
using Common::SpecialBlockType;

// Ties a name to a pool without needing an FxPool: the pointer to member is applied later to the
// pools of the running board. The names view string literals, which live as long as the program. A
// name also decides how its effect is treated, since kHandedBack and the exception for
// complimentTextPool are matched by text.
struct NamedEffect {
  std::string_view name;
  PoolRef FxPool::*pool;
};

// Every effect the board shows, by the name its users read it under.
const NamedEffect kEffects[] = {
    {"blueCandyExplosion", &FxPool::blueCandyExplosion},
    {"greenCandyExplosion", &FxPool::greenCandyExplosion},
    {"orangeCandyExplosion", &FxPool::orangeCandyExplosion},
    {"purpleCandyExplosion", &FxPool::purpleCandyExplosion},
    {"redCandyExplosion", &FxPool::redCandyExplosion},
    {"yellowCandyExplosion", &FxPool::yellowCandyExplosion},
    {"blueBombGemExplosion", &FxPool::blueBombGemExplosion},
    {"greenBombGemExplosion", &FxPool::greenBombGemExplosion},
    {"orangeBombGemExplosion", &FxPool::orangeBombGemExplosion},
    {"purpleBombGemExplosion", &FxPool::purpleBombGemExplosion},
    {"redBombGemExplosion", &FxPool::redBombGemExplosion},
    {"yellowBombGemExplosion", &FxPool::yellowBombGemExplosion},
    {"blueScarabGemExplosion", &FxPool::blueScarabGemExplosion},
    {"greenScarabGemExplosion", &FxPool::greenScarabGemExplosion},
    {"orangeScarabGemExplosion", &FxPool::orangeScarabGemExplosion},
    {"purpleScarabGemExplosion", &FxPool::purpleScarabGemExplosion},
    {"redScarabGemExplosion", &FxPool::redScarabGemExplosion},
    {"yellowScarabGemExplosion", &FxPool::yellowScarabGemExplosion},
    {"honeyExplosion", &FxPool::honeyExplosion},
    {"iceExplosion", &FxPool::iceExplosion},
    {"syrupExplosion", &FxPool::syrupExplosion},
    {"syrup2Explosion", &FxPool::syrup2Explosion},
    {"poisonedIceExplosion", &FxPool::poisonedIceExplosion},
    {"rainbowTileExplosion", &FxPool::rainbowTileExplosion},
    {"collectableExplosion", &FxPool::collectableExplosion},
    {"ballExplosion", &FxPool::ballExplosion},
    {"multilayerExplosionPool", &FxPool::multilayerExplosionPool},
    {"multilayer2ExplosionPool", &FxPool::multilayer2ExplosionPool},
    {"multilayer3ExplosionPool", &FxPool::multilayer3ExplosionPool},
    {"multilayerWithDrop1ExplosionPool", &FxPool::multilayerWithDrop1ExplosionPool},
    {"multilayerWithDrop2ExplosionPool", &FxPool::multilayerWithDrop2ExplosionPool},
    {"multilayerWithDrop3ExplosionPool", &FxPool::multilayerWithDrop3ExplosionPool},
    {"movableWaterLilyExplosion", &FxPool::movableWaterLilyExplosion},
    {"movableWaterLilyActiveExplosion", &FxPool::movableWaterLilyActiveExplosion},
    {"newMultilayerExplosionPool", &FxPool::newMultilayerExplosionPool},
    {"newMultilayer2ExplosionPool", &FxPool::newMultilayer2ExplosionPool},
    {"newMultilayer3ExplosionPool", &FxPool::newMultilayer3ExplosionPool},
    {"movableRainbowTileGeneratorExplosion1", &FxPool::movableRainbowTileGeneratorExplosion1},
    {"movableRainbowTileGeneratorExplosion2", &FxPool::movableRainbowTileGeneratorExplosion2},
    {"movableRainbowTileGeneratorExplosion3", &FxPool::movableRainbowTileGeneratorExplosion3},
    {"neutralColorfulDropExplosion", &FxPool::neutralColorfulDropExplosion},
    {"redColorfulDropExplosion", &FxPool::redColorfulDropExplosion},
    {"blueColorfulDropExplosion", &FxPool::blueColorfulDropExplosion},
    {"greenColorfulDropExplosion", &FxPool::greenColorfulDropExplosion},
    {"orangeColorfulDropExplosion", &FxPool::orangeColorfulDropExplosion},
    {"purpleColorfulDropExplosion", &FxPool::purpleColorfulDropExplosion},
    {"yellowColorfulDropExplosion", &FxPool::yellowColorfulDropExplosion},
    {"marshmallowExplosion", &FxPool::marshmallowExplosion},
    {"chocolateExplosion", &FxPool::chocolateExplosion},
    {"marshmallow2Explosion", &FxPool::marshmallow2Explosion},
    {"marshmallow3Explosion", &FxPool::marshmallow3Explosion},
    {"marshmallow4Explosion", &FxPool::marshmallow4Explosion},
    {"waterLilyExplosion", &FxPool::waterLilyExplosion},
    {"waterLilyActiveExplosion", &FxPool::waterLilyActiveExplosion},
    {"lampExplosion", &FxPool::lampExplosion},
    {"lampActiveExplosion", &FxPool::lampActiveExplosion},
    {"lampActive2Explosion", &FxPool::lampActive2Explosion},
    {"itemsGeneratorExplosion", &FxPool::itemsGeneratorExplosion},
    {"honeycomb4Explosion", &FxPool::honeycomb4Explosion},
    {"honeycomb3Explosion", &FxPool::honeycomb3Explosion},
    {"honeycomb2Explosion", &FxPool::honeycomb2Explosion},
    {"honeycomb1Explosion", &FxPool::honeycomb1Explosion},
    {"honeycombExplosion", &FxPool::honeycombExplosion},
    {"bonusGeneratorExplosion", &FxPool::bonusGeneratorExplosion},
    {"bonusGeneratorActivatedExplosion", &FxPool::bonusGeneratorActivatedExplosion},
    {"bonusGeneratorActivated2Explosion", &FxPool::bonusGeneratorActivated2Explosion},
    {"colorBoxRed", &FxPool::colorBoxRed},
    {"colorBoxBlue", &FxPool::colorBoxBlue},
    {"colorBoxGreen", &FxPool::colorBoxGreen},
    {"colorBoxYellow", &FxPool::colorBoxYellow},
    {"colorBoxPurple", &FxPool::colorBoxPurple},
    {"colorBoxOrange", &FxPool::colorBoxOrange},
    {"colorBoxAllColors", &FxPool::colorBoxAllColors},
    {"keyPath", &FxPool::keyPath},
    {"keyPathKey", &FxPool::keyPathKey},
    {"connectedObs", &FxPool::connectedObs},
    {"connectedObsActive", &FxPool::connectedObsActive},
    {"multilayerBlockLastParticlesPool", &FxPool::multilayerBlockLastParticlesPool},
    {"multilayerBlockParticles7Pool", &FxPool::multilayerBlockParticles7Pool},
    {"multilayerBlockParticles6Pool", &FxPool::multilayerBlockParticles6Pool},
    {"multilayerBlockParticles5Pool", &FxPool::multilayerBlockParticles5Pool},
    {"multilayerBlockParticles4Pool", &FxPool::multilayerBlockParticles4Pool},
    {"multilayerBlockParticles3Pool", &FxPool::multilayerBlockParticles3Pool},
    {"multilayerBlockParticles2Pool", &FxPool::multilayerBlockParticles2Pool},
    {"rainbowTileGeneratorExplosionPool", &FxPool::rainbowTileGeneratorExplosionPool},
    {"rainbowTileGeneratorActiveExplosionPool", &FxPool::rainbowTileGeneratorActiveExplosionPool},
    {"rainbowTileGeneratorActive2ExplosionPool", &FxPool::rainbowTileGeneratorActive2ExplosionPool},
    {"multilayerBlockParticlesPool", &FxPool::multilayerBlockParticlesPool},
    {"colorGeneratorExplosionPool", &FxPool::colorGeneratorExplosionPool},
    {"colorGeneratorActiveExplosionPool", &FxPool::colorGeneratorActiveExplosionPool},
    {"colorGeneratorActive2ExplosionPool", &FxPool::colorGeneratorActive2ExplosionPool},
    {"linkedObsExplosion", &FxPool::linkedObsExplosion},
    {"linkedObs2Explosion", &FxPool::linkedObs2Explosion},
    {"linkedObs3Explosion", &FxPool::linkedObs3Explosion},
    {"linkedObs4Explosion", &FxPool::linkedObs4Explosion},
    {"linkedObs5Explosion", &FxPool::linkedObs5Explosion},
    {"layeredObstacleExposion", &FxPool::layeredObstacleExposion},
    {"layeredObstacle2Exposion", &FxPool::layeredObstacle2Exposion},
    {"layeredObstacle3Exposion", &FxPool::layeredObstacle3Exposion},
    {"layeredObstacle4Exposion", &FxPool::layeredObstacle4Exposion},
    {"layeredObstacle5Exposion", &FxPool::layeredObstacle5Exposion},
    {"layeredObstacle6Exposion", &FxPool::layeredObstacle6Exposion},
    {"spawnParticles", &FxPool::spawnParticles},
    {"bonusRushCounterParticles", &FxPool::bonusRushCounterParticles},
    {"waterLilyTurnBackParticles", &FxPool::waterLilyTurnBackParticles},
    {"candyChangesToCandyFromLamp", &FxPool::candyChangesToCandyFromLamp},
    {"fromLampToCandy", &FxPool::fromLampToCandy},
    {"poisonedIceSpawn", &FxPool::poisonedIceSpawn},
    {"gemGeneratorEffect", &FxPool::gemGeneratorEffect},
    {"gemGeneratorCreatingGem", &FxPool::gemGeneratorCreatingGem},
    {"fromBonusGeneratorToCandy", &FxPool::fromBonusGeneratorToCandy},
    {"movableWaterLilyTurnBackParticles", &FxPool::movableWaterLilyTurnBackParticles},
    {"horizontalStripedCandyExplosion", &FxPool::horizontalStripedCandyExplosion},
    {"verticalStripedCandyExplosion", &FxPool::verticalStripedCandyExplosion},
    {"wrappedCandyExplosion", &FxPool::wrappedCandyExplosion},
    {"colorBombExplosion", &FxPool::colorBombExplosion},
    {"lampCharged", &FxPool::lampCharged},
    {"bonusGeneratorCharged", &FxPool::bonusGeneratorCharged},
    {"collectableItemFromItemsGeneratorPool", &FxPool::collectableItemFromItemsGeneratorPool},
    {"complimentTextPool", &FxPool::complimentTextPool},
    {"collectableWaterLilyPool", &FxPool::collectableWaterLilyPool},
    {"bigBombExplosionPool", &FxPool::bigBombExplosionPool},
    {"bigBombPieceParticlesPool", &FxPool::bigBombPieceParticlesPool},
    {"bigBombPreExplosionEffect", &FxPool::bigBombPreExplosionEffect},
    {"syrupGeneratorActivationParticlesPool", &FxPool::syrupGeneratorActivationParticlesPool},
    {"NMCollectableGeneratorActivationParticlesPool",
     &FxPool::NMCollectableGeneratorActivationParticlesPool},
    {"fromNMCollectableGeneratorToCandy", &FxPool::fromNMCollectableGeneratorToCandy},
    {"candyChangeToNMCollectableParticlesPool", &FxPool::candyChangeToNMCollectableParticlesPool},
    {"LampGeneratorActivationParticlesPool", &FxPool::LampGeneratorActivationParticlesPool},
    {"fromLampGeneratorToCandy", &FxPool::fromLampGeneratorToCandy},
    {"candyChangeToLampParticlesPool", &FxPool::candyChangeToLampParticlesPool},
    {"keyPathActivatePool", &FxPool::keyPathActivatePool},
    {"rainbowTileGeneratorCharged", &FxPool::rainbowTileGeneratorCharged},
    {"fromRainbowTileGeneratorToCandy", &FxPool::fromRainbowTileGeneratorToCandy},
    {"rainbowTileGeneratorCreateRainbowUnderCandy",
     &FxPool::rainbowTileGeneratorCreateRainbowUnderCandy},
    {"colorGeneratorCharged", &FxPool::colorGeneratorCharged},
    {"fromColorGeneratorToCandy", &FxPool::fromColorGeneratorToCandy},
    {"colorGeneratorCreateRainbowUnderCandy", &FxPool::colorGeneratorCreateRainbowUnderCandy},
    {"bombGemTimerExposion", &FxPool::bombGemTimerExposion},
    {"multicolorBoxDestroyingPool", &FxPool::multicolorBoxDestroyingPool},
    {"verticalProjectileExplosion", &FxPool::verticalProjectileExplosion},
    {"horizontalProjectileExplosion", &FxPool::horizontalProjectileExplosion},
};

// The same pairing for members that hold several pools. It needs a type of its own, because a
// pointer to a PoolRef member cannot point to a vector of them.
struct NamedEffectList {
  std::string_view name;
  std::vector<PoolRef> FxPool::*pools;
};

// A name here stands for every pool of its list, so a failure report gives the list but not the
// index of the pool.
const NamedEffectList kEffectLists[] = {
    {"syrupGeneratorParticlesPool", &FxPool::syrupGeneratorParticlesPool},
    {"NMCollectableGeneratorParticlesPool", &FxPool::NMCollectableGeneratorParticlesPool},
    {"LampGeneratorParticlesPool", &FxPool::LampGeneratorParticlesPool},
    {"multicolorBoxParticlesPool", &FxPool::multicolorBoxParticlesPool},
};

// The effects that stay until their user hands them back: the glow of a charged generator
// lasts until the turn ends, and the flying collectables go back when they reach the panel.
constexpr std::string_view kHandedBack[] = {
    "lampCharged",
    "bonusGeneratorCharged",
    "rainbowTileGeneratorCharged",
    "colorGeneratorCharged",
    "collectableItemFromItemsGeneratorPool",
    "collectableWaterLilyPool",
};

// The text must match the table's spelling exactly. An effect missing from kHandedBack is expected
// to return by itself, so one that waits for its user would fail the last check of
// PlaysAndComesBack.
bool IsHandedBack(std::string_view name) {
  return std::ranges::find(kHandedBack, name) != std::end(kHandedBack);
}

// Plays one effect of the pool where the board's middle is; it must be a real effect (it
// carries something to show) and come back to its pool by itself unless its user hands it back.
void PlaysAndComesBack(BoardWorld& world, std::string_view name, const PoolRef& pool) {
  // Adds the name to each failure below. The checks are the same lines for every effect, so
  // without it a report would not tell which one failed.
  SCOPED_TRACE(std::string(name));
  // An ASSERT leaves only this function: an unset pool is reported and not used, and the caller
  // goes on with the next effect.
  ASSERT_TRUE(pool) << "the effect has a pool";
  // Taken before the effect is placed, as the measure for both later counts. With 4 waiting, an
  // effect that stays out must leave 3, and after its return there must be 4 again.
  const std::size_t waiting = pool->WaitingCount();
  // Also keeps the subtraction below in range: the count is unsigned, and 0 - 1 would wrap to a
  // huge number.
  ASSERT_GT(waiting, 0u) << "the pool is filled when the board starts";
  Engine::GameObject* effect = Common::PlaceFromPool(pool, {0, 0});
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->ActiveSelf());
  // The search takes in the children, since an effect may be a bare parent whose parts do the
  // drawing.
  EXPECT_FALSE(effect->GetComponentsInChildren<Engine::Renderer2D>().empty())
      << "it shows something";
  // One span for all effects: those that return by themselves must be done within three seconds of
  // world time, and the others must still be out after it. An effect made longer than this would
  // fail the last check.
  world.Run(3);
  if (IsHandedBack(name)) {
    // Exactly one fewer shows that the effect neither came back early nor took a second object out
    // of the pool.
    EXPECT_EQ(pool->WaitingCount(), waiting - 1) << "it waits for its user";
    // The test acts as the user here, so that the last check holds for both sorts of effect and
    // the pool is left as it was found.
    pool->ReturnObject(*effect);
  }
  // Equality catches both directions: an object that stayed out and one that was put back twice.
  EXPECT_EQ(pool->WaitingCount(), waiting) << "back in its pool";
}

// All effects share one world and play one after another. That works because each leaves its
// pool's count as it was, so the order of the tables does not matter.
TEST(EffectPools, EveryEffectOfTheBoardIsPlayedAndComesBackToItsPool) {
  BoardWorld world;
  const FxPool& effects = *world.Board().fxPool;
  // The pointer to member picks the pool out of this board's FxPool.
  for (const NamedEffect& effect : kEffects)
    // The praise banners belong to the level screen, which makes their pool.
    if (effect.name != "complimentTextPool")
      PlaysAndComesBack(world, effect.name, effects.*(effect.pool));
  for (const NamedEffectList& list : kEffectLists) {
    // An empty list would give the loop below nothing to do, and the test would pass without
    // playing anything.
    EXPECT_FALSE((effects.*(list.pools)).empty()) << list.name;
    // A list by step number: entry 0, the step before the first, is never shown. The
    // multicolour box's list is by colour.
    const auto& pools = effects.*(list.pools);
    // For a list of 4 pools by step, entries 1, 2 and 3 are played; for the one by colour, entries
    // 0 to 3.
    const std::size_t first = list.name == "multicolorBoxParticlesPool" ? 0 : 1;
    for (std::size_t step = first; step < pools.size(); ++step)
      PlaysAndComesBack(world, list.name, pools[step]);
  }
}

// Asks the pools for every value the enums give, so a kind added later is covered without a change
// here and fails until it has a pool that yields pieces of its type. Exceptions have to be written
// into the loop.
TEST(PiecePools, EveryBlockAndCollectableKindComesFromAPoolOfItsOwnKind) {
  BoardWorld world;
  const auto& pieces = *world.Board().tilePool;
  for (const SpecialBlockType kind : Engine::EnumValues<SpecialBlockType>()) {
    SCOPED_TRACE(std::string(Engine::EnumName(kind)));
    const PoolRef& pool = pieces.GetSpecialBlockPool(kind);
    // Must come before the check that a pool exists, as this is the one kind that is expected to
    // have none.
    if (kind == SpecialBlockType::ColorBoxAllColors) {
      EXPECT_FALSE(pool) << "no level places it";
      continue;
    }
    // This ASSERT stands in the test body, so the first kind without a pool ends the whole test,
    // unlike those in PlaysAndComesBack.
    ASSERT_TRUE(pool);
    // Compared by pool and not by kind, so whatever kind is served from this collection is skipped
    // before a piece is taken, and its type is not compared.
    if (pool == pieces.unbreakableCollection) continue;  // the cell part of a 2x2 block
    Engine::GameObject& piece = pool->GetObject();
    const auto* block = piece.GetComponent<Common::SpecialBlock>();
    // The pointer is null when the piece carries no SpecialBlock, so this must hold before type is
    // read.
    ASSERT_TRUE(block);
    // Finds a pool wired to the wrong kind: if two kinds had their pools swapped, both would yield
    // a good piece, but of the other's type.
    EXPECT_EQ(block->type, kind);
    // These two kinds must carry the Unbreakable component besides their SpecialBlock, and have
    // the destructable flag off. The other kinds are not checked for either.
    if (kind == SpecialBlockType::Unbreakable || kind == SpecialBlockType::GemGenerator) {
      EXPECT_TRUE(piece.GetComponent<Common::Unbreakable>());
      EXPECT_FALSE(block->destructable) << "no blast moves it";
    }
    // GetObject took the piece out of the pool, so it goes back before the next kind is tried.
    pool->ReturnObject(piece);
  }
  // Collectables have no exception: each kind needs a pool, and the piece from it must name that
  // same kind.
  for (const CollectableType kind : Engine::EnumValues<CollectableType>()) {
    SCOPED_TRACE(std::string(Engine::EnumName(kind)));
    const PoolRef& pool = pieces.GetCollectablePool(kind);
    ASSERT_TRUE(pool);
    Engine::GameObject& piece = pool->GetObject();
    const auto* collectable = piece.GetComponent<Common::Collectable>();
    ASSERT_TRUE(collectable);
    EXPECT_EQ(collectable->type, kind);
    pool->ReturnObject(piece);
  }
}

}  // namespace
}  // namespace Palvenor::Game::Testing
