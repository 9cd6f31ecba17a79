#pragma once
// The pools of everything that stands in or decorates a board cell: gems of each colour and
// form, blocks, collectables, cell elements, background cells and the frame. The board asks for
// the pool of a kind by its value alone; a kind without a piece (yet) gives an empty handle.

#include <array>

#include "game/board/pieces/fx_pool.hpp"

namespace Palvenor::Game::Common {

// The big objects of the 2x2 blocks: the six collection boxes, then the big bomb box, the syrup,
// collectable and lamp generators and the multicolour box.
inline constexpr std::size_t kUnbreakableCollectionKinds = 11;

class TilePool : public Engine::Component {
  LUMI_COMPONENT(TilePool)
 public:
  // Gems, by colour and form.
  PoolRef blueCandyPool, greenCandyPool, orangeCandyPool, purpleCandyPool, redCandyPool,
      yellowCandyPool;
  PoolRef blueBombGemPool, greenBombGemPool, orangeBombGemPool, purpleBombGemPool, redBombGemPool,
      yellowBombGemPool;
  PoolRef blueScarabGemPool, greenScarabGemPool, orangeScarabGemPool, purpleScarabGemPool,
      redScarabGemPool, yellowScarabGemPool;
  PoolRef blueCandyFromLampPool, greenCandyFromLampPool, orangeCandyFromLampPool,
      purpleCandyFromLampPool, redCandyFromLampPool, yellowCandyFromLampPool;
  PoolRef blueHorizontalStripedCandyPool, greenHorizontalStripedCandyPool,
      orangeHorizontalStripedCandyPool, purpleHorizontalStripedCandyPool,
      redHorizontalStripedCandyPool, yellowHorizontalStripedCandyPool;
  PoolRef blueVerticalStripedCandyPool, greenVerticalStripedCandyPool,
      orangeVerticalStripedCandyPool, purpleVerticalStripedCandyPool, redVerticalStripedCandyPool,
      yellowVerticalStripedCandyPool;
  PoolRef blueWrappedCandyPool, greenWrappedCandyPool, orangeWrappedCandyPool,
      purpleWrappedCandyPool, redWrappedCandyPool, yellowWrappedCandyPool;
  // Blocks.
  PoolRef marshmallowPool, marshmallow2Pool, marshmallow3Pool, marshmallow4Pool, linkedObsPool,
      linkedObs2Pool, linkedObs3Pool, linkedObs4Pool, linkedObs5Pool, lampPool, lampActivePool,
      lampActive2Pool, waterLilyPool, waterLilyActivePool, unbreakableCollection,
      unbreakableCollectionRedPool, unbreakableCollectionGreenPool, unbreakableCollectionYellowPool,
      unbreakableCollectionBluePool, unbreakableCollectionOrangePool,
      unbreakableCollectionPurplePool, bonusGenerator, bonusGeneratorActivated,
      bonusGeneratorActivated2, bonusBombGenerator, bonusBombGeneratorActivated,
      bonusBombGeneratorActivated2, bonusDoubleGenerator, bonusDoubleGeneratorActivated,
      bonusDoubleGeneratorActivated2, coloredBoxRedPool, coloredBoxRed2Pool, coloredBoxBluePool,
      coloredBoxBlue2Pool, coloredBoxGreenPool, coloredBoxGreen2Pool, coloredBoxYellowPool,
      coloredBoxYellow2Pool, coloredBoxPurplePool, coloredBoxPurple2Pool, coloredBoxOrangePool,
      coloredBoxOrange2Pool, keyPathPool, keyPathKeyPool, connectedObsPool, connectedObsActivePool,
      honeycombPool, honeycomb2Pool, honeycomb3Pool, honeycomb4Pool, honeycomb2AltPool,
      multilayerBlockPool, multilayerBlockPool2, multilayerBlockPool3, multilayerBlockPool4,
      multilayerBlockPool5, multilayerBlockPool6, multilayerBlockPool7, multilayerBlockPool8,
      rainbowTileGeneratorPool, rainbowTileGeneratorActivePool, rainbowTileGeneratorActive2Pool,
      RainbowTileGeneratorDisablePool, colorGeneratorPool, colorGeneratorActivePool,
      colorGeneratorActive2Pool, colorGeneratorDisablePool, layeredObstaclePool,
      layeredObstacle2Pool, layeredObstacle3Pool, layeredObstacle4Pool, layeredObstacle5Pool,
      layeredObstacle6Pool, chocolatePool, unbreakablePool, itemsGeneratorPool, gemGeneratorPool,
      bigBombBoxPool, syrupGeneratorPool, NMCollectableGeneratorPool, lampGeneratorPool,
      multiColorBoxPool;
  // Collectables.
  PoolRef cherryPool, watermelonPool, ballPool, multilayerCollectablePool1,
      multilayerCollectablePool2, multilayerCollectablePool3, multilayerCollectableWithDropPool1,
      multilayerCollectableWithDropPool2, multilayerCollectableWithDropPool3, movableWaterlillyPool,
      movableWaterlillyActivePool, newMultilayerCollectablePool1, newMultilayerCollectablePool2,
      newMultilayerCollectablePool3, movableRainbowTileGeneratorPool1,
      movableRainbowTileGeneratorPool2, movableRainbowTileGeneratorPool3, colorfulDropNeutral,
      colorfulDropRed, colorfulDropBlue, colorfulDropGreen, colorfulDropOrange, colorfulDropPurple,
      colorfulDropYellow;
  // Cell elements and board dressing, read by name where they are placed.
  PoolRef icePool, ice2Pool, syrup1Pool, syrup2Pool, honeyPool, poisonedIcePool, rainbowTile1Pool,
      rainbowTile2Pool, transporterClockwise, transporterAnticlockwise, lightBgTilePool,
      darkBgTilePool, colorBombCandyPool;
  // The gold frame drawn under every cell that is part of the board.
  PoolRef framePool;

  // The lookup lists, filled from the fields when the component wakes.
  ColorPools candies, bombGems, scarabsGems, candiesFromLamp, horizontalStripedCandies,
      verticalStripedCandies, wrappedCandies;
  std::array<PoolRef, kSpecialBlockKinds> specialBlocks;
  std::array<PoolRef, kCollectableKinds> collectables;
  std::array<PoolRef, kUnbreakableCollectionKinds> unbreakableCollections;

  const PoolRef& GetCandyPool(CandyColor color) const;
  const PoolRef& GetBombGemPool(CandyColor color) const;
  const PoolRef& GetScarabGemPool(CandyColor color) const;
  const PoolRef& GetCandyFromLampPool(CandyColor color) const;
  const PoolRef& GetStripedCandyPool(StripeDirection direction, CandyColor color) const;
  const PoolRef& GetWrappedCandyPool(CandyColor color) const;
  const PoolRef& GetSpecialBlockPool(SpecialBlockType block) const;
  const PoolRef& GetCollectablePool(CollectableType collectable) const;
  // The big object of a 2x2 block kind.
  const PoolRef& GetUnbreakableCollectionPool(SpecialBlockType specialBlockType) const;

  // Fills the lookup lists from the fields; runs when the component wakes.
  void BuildLookups();

 protected:
  void Awake() override { BuildLookups(); }

 private:
  void BuildBlockLookup();
};

}  // namespace Palvenor::Game::Common
