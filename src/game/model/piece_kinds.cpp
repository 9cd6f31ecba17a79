/*
 * Keeps the placeable kinds as two bit sets, one for blocks and one for collectables, where a
 * kind's enumerator value is its bit position. The constructor turns two lists into set bits,
 * Game() hands out one shared constant table built from the lists below, and Has answers with a
 * single bit test.
 */
#include "game/model/piece_kinds.hpp"

namespace Palvenor::Game::Common {

// Each set has as many bits as its enumeration has values, so the enumerators need to run from 0
// without gaps: set throws std::out_of_range for a position at or past the size.
PieceKinds::PieceKinds(std::initializer_list<SpecialBlockType> blocks,
                       std::initializer_list<CollectableType> collectables) {
  // Both sets start clear, so a kind that is not listed stays refused; order and repeats in a list
  // make no difference.
  for (const auto type : blocks) blocks_.set(static_cast<std::size_t>(type));
  for (const auto type : collectables) collectables_.set(static_cast<std::size_t>(type));
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const PieceKinds& PieceKinds::Game() {
  // Add each kind here with its piece and its mechanic.
  using enum SpecialBlockType;
  // Every stage of a piece is a kind of its own: Has(Honeycomb3) holds because Honeycomb3 is
  // listed, not because Honeycomb is.
  static const PieceKinds kinds(
      {Marshmallow, Marshmallow2, Marshmallow3, Marshmallow4, Chocolate, WaterLily, WaterLilyActive,
       ItemsGenerator, Honeycomb4, Honeycomb3, Honeycomb2, Honeycomb, Honeycomb2Alt, ColorBoxRed,
       ColorBoxRed2, ColorBoxBlue, ColorBoxBlue2, ColorBoxGreen, ColorBoxGreen2, ColorBoxYellow,
       ColorBoxYellow2, ColorBoxPurple, ColorBoxPurple2, ColorBoxOrange, ColorBoxOrange2,
       MultilayerBlock, MultilayerBlock2, MultilayerBlock3, MultilayerBlock4, MultilayerBlock5,
       MultilayerBlock6, MultilayerBlock7, MultilayerBlock8, LayeredObstacle, LayeredObstacle2,
       LayeredObstacle3, LayeredObstacle4, LayeredObstacle5, LayeredObstacle6,
       // The rainbow-tile and colour generators.
       RainbowTileGenerator, RainbowTileGeneratorActive, RainbowTileGeneratorActive2,
       RainbowTileGeneratorDisable, ColorGenerator, ColorGeneratorActive, ColorGeneratorActive2,
       ColorGeneratorDisable},
      {CollectableType::Cherry,
       CollectableType::Watermelon,
       CollectableType::Ball,
       CollectableType::MultilayerCollectableLayer1,
       CollectableType::MultilayerCollectableLayer2,
       CollectableType::MultilayerCollectableLayer3,
       CollectableType::MultilayerCollectableWithDropLayer1,
       CollectableType::MultilayerCollectableWithDropLayer2,
       CollectableType::MultilayerCollectableWithDropLayer3,
       CollectableType::MovableWaterlilly,
       CollectableType::MovableWaterlillyActive,
       CollectableType::NewMultilayerCollectableLayer1,
       CollectableType::NewMultilayerCollectableLayer2,
       CollectableType::NewMultilayerCollectableLayer3,
       CollectableType::MovableRainbowTileGeneratorLayer1,
       CollectableType::MovableRainbowTileGeneratorLayer2,
       CollectableType::MovableRainbowTileGeneratorLayer3,
       CollectableType::ColorfulDropNeutral,
       CollectableType::ColorfulDropRed,
       CollectableType::ColorfulDropBlue,
       CollectableType::ColorfulDropGreen,
       CollectableType::ColorfulDropOrange,
       CollectableType::ColorfulDropPurple,
       CollectableType::ColorfulDropYellow});
  return kinds;
}

}  // namespace Palvenor::Game::Common
