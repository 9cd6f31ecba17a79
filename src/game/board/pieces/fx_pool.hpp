#pragma once
// The board's effects, one pool per effect, looked up by the value of the kind that shows it:
// the burst of a gem of a colour, the beam of a stripe, the blast of a block kind. A lookup
// gives an empty handle where a kind has no effect (or its effect is not made yet), and users
// then show nothing.

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/object_pool.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Game::Common {

using PoolRef = Engine::Ref<Core::ObjectPool>;

inline constexpr std::size_t kColorKinds = 6;
inline constexpr std::size_t kSpecialBlockKinds = 82;
inline constexpr std::size_t kCollectableKinds = 24;
inline constexpr std::size_t kElementKinds = 11;

// One pool per gem colour, in CandyColor order.
using ColorPools = std::array<PoolRef, kColorKinds>;

// An object from the pool placed at a world position: an effect, a cell, a piece of the frame.
// None (and nothing shown) without a pool.
Engine::GameObject* PlaceFromPool(const PoolRef& pool, glm::vec2 position);
// A pool of copies of the template, made under the holder; it fills itself when initialised.
PoolRef MakePool(Engine::GameObject& holder, const std::string& templateName, int size);

class FxPool : public Engine::Component {
  LUMI_COMPONENT(FxPool)
 public:
  // Gems, by colour.
  PoolRef blueCandyExplosion, greenCandyExplosion, orangeCandyExplosion, purpleCandyExplosion,
      redCandyExplosion, yellowCandyExplosion;
  PoolRef blueBombGemExplosion, greenBombGemExplosion, orangeBombGemExplosion,
      purpleBombGemExplosion, redBombGemExplosion, yellowBombGemExplosion;
  PoolRef blueScarabGemExplosion, greenScarabGemExplosion, orangeScarabGemExplosion,
      purpleScarabGemExplosion, redScarabGemExplosion, yellowScarabGemExplosion;
  // Cell elements.
  PoolRef honeyExplosion, iceExplosion, syrupExplosion, syrup2Explosion, poisonedIceExplosion,
      rainbowTileExplosion;
  // Collectables.
  PoolRef collectableExplosion, ballExplosion, multilayerExplosionPool, multilayer2ExplosionPool,
      multilayer3ExplosionPool, multilayerWithDrop1ExplosionPool, multilayerWithDrop2ExplosionPool,
      multilayerWithDrop3ExplosionPool, movableWaterLilyExplosion, movableWaterLilyActiveExplosion,
      newMultilayerExplosionPool, newMultilayer2ExplosionPool, newMultilayer3ExplosionPool,
      movableRainbowTileGeneratorExplosion1, movableRainbowTileGeneratorExplosion2,
      movableRainbowTileGeneratorExplosion3, neutralColorfulDropExplosion, redColorfulDropExplosion,
      blueColorfulDropExplosion, greenColorfulDropExplosion, orangeColorfulDropExplosion,
      purpleColorfulDropExplosion, yellowColorfulDropExplosion;
  // Blocks.
  PoolRef marshmallowExplosion, chocolateExplosion, marshmallow2Explosion, marshmallow3Explosion,
      marshmallow4Explosion, waterLilyExplosion, waterLilyActiveExplosion, lampExplosion,
      lampActiveExplosion, lampActive2Explosion, itemsGeneratorExplosion, honeycomb4Explosion,
      honeycomb3Explosion, honeycomb2Explosion, honeycomb1Explosion, honeycombExplosion,
      bonusGeneratorExplosion, bonusGeneratorActivatedExplosion, bonusGeneratorActivated2Explosion,
      colorBoxRed, colorBoxBlue, colorBoxGreen, colorBoxYellow, colorBoxPurple, colorBoxOrange,
      colorBoxAllColors, keyPath, keyPathKey, connectedObs, connectedObsActive,
      multilayerBlockLastParticlesPool, multilayerBlockParticles7Pool,
      multilayerBlockParticles6Pool, multilayerBlockParticles5Pool, multilayerBlockParticles4Pool,
      multilayerBlockParticles3Pool, multilayerBlockParticles2Pool,
      rainbowTileGeneratorExplosionPool, rainbowTileGeneratorActiveExplosionPool,
      rainbowTileGeneratorActive2ExplosionPool, multilayerBlockParticlesPool,
      colorGeneratorExplosionPool, colorGeneratorActiveExplosionPool,
      colorGeneratorActive2ExplosionPool, linkedObsExplosion, linkedObs2Explosion,
      linkedObs3Explosion, linkedObs4Explosion, linkedObs5Explosion, layeredObstacleExposion,
      layeredObstacle2Exposion, layeredObstacle3Exposion, layeredObstacle4Exposion,
      layeredObstacle5Exposion, layeredObstacle6Exposion;
  // Effects that board steps and single mechanics read by name.
  PoolRef spawnParticles, bonusRushCounterParticles, waterLilyTurnBackParticles,
      candyChangesToCandyFromLamp, fromLampToCandy, poisonedIceSpawn, gemGeneratorEffect,
      gemGeneratorCreatingGem, fromBonusGeneratorToCandy, movableWaterLilyTurnBackParticles,
      horizontalStripedCandyExplosion, verticalStripedCandyExplosion, wrappedCandyExplosion,
      colorBombExplosion, lampCharged, bonusGeneratorCharged, collectableItemFromItemsGeneratorPool,
      complimentTextPool, collectableWaterLilyPool, bigBombExplosionPool, bigBombPieceParticlesPool,
      bigBombPreExplosionEffect, syrupGeneratorActivationParticlesPool,
      NMCollectableGeneratorActivationParticlesPool, fromNMCollectableGeneratorToCandy,
      candyChangeToNMCollectableParticlesPool, LampGeneratorActivationParticlesPool,
      fromLampGeneratorToCandy, candyChangeToLampParticlesPool, keyPathActivatePool,
      rainbowTileGeneratorCharged, fromRainbowTileGeneratorToCandy,
      rainbowTileGeneratorCreateRainbowUnderCandy, colorGeneratorCharged, fromColorGeneratorToCandy,
      colorGeneratorCreateRainbowUnderCandy, bombGemTimerExposion, multicolorBoxDestroyingPool,
      verticalProjectileExplosion, horizontalProjectileExplosion;
  std::vector<PoolRef> syrupGeneratorParticlesPool, NMCollectableGeneratorParticlesPool,
      LampGeneratorParticlesPool, multicolorBoxParticlesPool;

  // The lookup lists, filled from the fields when the component wakes.
  ColorPools candyExplosions, gemBombExplosions, gemScarabsExplosions;
  std::array<PoolRef, kElementKinds> elementExplosions;
  std::array<PoolRef, kCollectableKinds> collectableExposions;
  std::array<PoolRef, kSpecialBlockKinds> specialBlockExplosions;

  const PoolRef& GetCandyExplosionPool(CandyColor color) const;
  const PoolRef& GetBombGemExplosionPool(CandyColor color) const;
  const PoolRef& GetScarabGemExplosionPool(CandyColor color) const;
  const PoolRef& GetStripedCandyExplosionPool(StripeDirection direction) const;
  const PoolRef& GetCollectableExplosionPool(CollectableType type) const;
  const PoolRef& GetElementExplosion(ElementType element) const;
  const PoolRef& GetSpecialBlockExplosion(SpecialBlockType block) const;

  // Fills the lookup lists from the fields; runs when the component wakes.
  void BuildLookups();

 protected:
  void Awake() override { BuildLookups(); }
};

}  // namespace Palvenor::Game::Common
