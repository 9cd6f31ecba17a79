/*
 * Turns the named pool fields into lists indexed by the numeric value of a colour, block type or
 * collectable type, and answers each lookup from those lists. BuildLookups runs on waking and
 * copies the handles, so a field changed later is not seen until it runs again. The getters hand
 * out references to list entries, or to one shared empty handle when the value lies outside the
 * list. A 2x2 block kind has two lookups: GetSpecialBlockPool gives the pool of its cell parts,
 * GetUnbreakableCollectionPool the pool of its big object.
 */
#include "game/board/pieces/tile_pool.hpp"

namespace Palvenor::Game::Common {
namespace {

// Has to outlive the calls, because the getters return a reference to it; a handle made inside a
// getter would leave the caller with a dangling reference.
const PoolRef kNoPool;

// Reads a list by an enum's or integer's value without trusting its range. The cast to an unsigned
// type turns a negative value into a huge one, so the single comparison covers both ends: in a
// list of 11, value 10 gives the last entry, while 11 and -1 both give kNoPool.
template <std::size_t N, class E>
const PoolRef& Entry(const std::array<PoolRef, N>& list, E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? list[index] : kNoPool;
}

// The 2x2 kinds whose big object does not follow the collection boxes' order.
constexpr int kFirstCollectionBox = 18;
// Positions in unbreakableCollections as BuildLookups fills it: the six boxes take 0 to 5, the big
// bomb box 6, and these four follow. A change to that order has to be made here too.
constexpr std::size_t kSyrupGeneratorEntry = 7;
constexpr std::size_t kCollectableGeneratorEntry = 8;
constexpr std::size_t kLampGeneratorEntry = 9;
constexpr std::size_t kMultiColorBoxEntry = 10;

}  // namespace

// In every list the position is the key, so an entry's place must equal the value of its
// enumerator. A misplaced entry still compiles and simply yields another kind's pool. The seven
// gem lists share one colour order, with blue at 0 and yellow at 5.
void TilePool::BuildLookups() {
  candies = {blueCandyPool,   greenCandyPool, orangeCandyPool,
             purpleCandyPool, redCandyPool,   yellowCandyPool};
  bombGems = {blueBombGemPool,   greenBombGemPool, orangeBombGemPool,
              purpleBombGemPool, redBombGemPool,   yellowBombGemPool};
  scarabsGems = {blueScarabGemPool,   greenScarabGemPool, orangeScarabGemPool,
                 purpleScarabGemPool, redScarabGemPool,   yellowScarabGemPool};
  candiesFromLamp = {blueCandyFromLampPool,   greenCandyFromLampPool, orangeCandyFromLampPool,
                     purpleCandyFromLampPool, redCandyFromLampPool,   yellowCandyFromLampPool};
  horizontalStripedCandies = {blueHorizontalStripedCandyPool,   greenHorizontalStripedCandyPool,
                              orangeHorizontalStripedCandyPool, purpleHorizontalStripedCandyPool,
                              redHorizontalStripedCandyPool,    yellowHorizontalStripedCandyPool};
  verticalStripedCandies = {blueVerticalStripedCandyPool,   greenVerticalStripedCandyPool,
                            orangeVerticalStripedCandyPool, purpleVerticalStripedCandyPool,
                            redVerticalStripedCandyPool,    yellowVerticalStripedCandyPool};
  wrappedCandies = {blueWrappedCandyPool,   greenWrappedCandyPool, orangeWrappedCandyPool,
                    purpleWrappedCandyPool, redWrappedCandyPool,   yellowWrappedCandyPool};
  BuildBlockLookup();
  // A new kind belongs at the position of its value, not beside its relatives: an entry put in
  // before ballPool, now at 2, would shift it and everything after it by one.
  collectables = {{cherryPool,
                   watermelonPool,
                   ballPool,
                   multilayerCollectablePool1,
                   multilayerCollectablePool2,
                   multilayerCollectablePool3,
                   multilayerCollectableWithDropPool1,
                   multilayerCollectableWithDropPool2,
                   multilayerCollectableWithDropPool3,
                   movableWaterlillyPool,
                   movableWaterlillyActivePool,
                   newMultilayerCollectablePool1,
                   newMultilayerCollectablePool2,
                   newMultilayerCollectablePool3,
                   movableRainbowTileGeneratorPool1,
                   movableRainbowTileGeneratorPool2,
                   movableRainbowTileGeneratorPool3,
                   colorfulDropNeutral,
                   colorfulDropRed,
                   colorfulDropBlue,
                   colorfulDropGreen,
                   colorfulDropOrange,
                   colorfulDropPurple,
                   colorfulDropYellow}};
  // The boxes run red, green, yellow, blue, orange, purple, unlike the gem lists, so a CandyColor
  // value is no index here: position 0 is the red box, while in candies it is blue.
  unbreakableCollections = {{unbreakableCollectionRedPool, unbreakableCollectionGreenPool,
                             unbreakableCollectionYellowPool, unbreakableCollectionBluePool,
                             unbreakableCollectionOrangePool, unbreakableCollectionPurplePool,
                             bigBombBoxPool, syrupGeneratorPool, NMCollectableGeneratorPool,
                             lampGeneratorPool, multiColorBoxPool}};
}

// A level cell of a 2x2 kind is first made as a plain cell part; its mechanic then links the
// four parts to one big object.
void TilePool::BuildBlockLookup() {
  // Every 2x2 kind is given the same handle, so the parts of all of them come from one pool and
  // the pool alone does not tell which kind a part belongs to.
  const PoolRef& part = unbreakableCollection;
  // The ranges noted between the entries are the block types' values. The empty entry at 46 holds
  // its place so that keyPathPool lands on 47; without it every later kind would get its
  // neighbour's pool.
  specialBlocks = {{
      // 0 to 17
      marshmallowPool,
      chocolatePool,
      unbreakablePool,
      marshmallow2Pool,
      marshmallow3Pool,
      marshmallow4Pool,
      waterLilyPool,
      waterLilyActivePool,
      lampPool,
      lampActivePool,
      lampActive2Pool,
      itemsGeneratorPool,
      gemGeneratorPool,
      honeycomb4Pool,
      honeycomb3Pool,
      honeycomb2Pool,
      honeycombPool,
      honeycomb2AltPool,
      // 18 to 24
      part,
      part,
      part,
      part,
      part,
      part,
      part,
      // 25 to 33
      bonusGenerator,
      bonusGeneratorActivated,
      bonusGeneratorActivated2,
      bonusBombGenerator,
      bonusBombGeneratorActivated,
      bonusBombGeneratorActivated2,
      bonusDoubleGenerator,
      bonusDoubleGeneratorActivated,
      bonusDoubleGeneratorActivated2,
      // 34 to 45
      coloredBoxRedPool,
      coloredBoxRed2Pool,
      coloredBoxBluePool,
      coloredBoxBlue2Pool,
      coloredBoxGreenPool,
      coloredBoxGreen2Pool,
      coloredBoxYellowPool,
      coloredBoxYellow2Pool,
      coloredBoxPurplePool,
      coloredBoxPurple2Pool,
      coloredBoxOrangePool,
      coloredBoxOrange2Pool,
      // 46 to 51
      {},
      keyPathPool,
      keyPathKeyPool,
      connectedObsPool,
      connectedObsActivePool,
      part,
      // 52 to 58
      multilayerBlockPool,
      multilayerBlockPool2,
      multilayerBlockPool3,
      multilayerBlockPool4,
      multilayerBlockPool5,
      multilayerBlockPool6,
      multilayerBlockPool7,
      // 59 to 65
      rainbowTileGeneratorPool,
      rainbowTileGeneratorActivePool,
      rainbowTileGeneratorActive2Pool,
      RainbowTileGeneratorDisablePool,
      multilayerBlockPool8,
      part,
      part,
      // 66 to 69
      colorGeneratorPool,
      colorGeneratorActivePool,
      colorGeneratorActive2Pool,
      colorGeneratorDisablePool,
      // 70 to 81
      linkedObsPool,
      linkedObs2Pool,
      linkedObs3Pool,
      linkedObs4Pool,
      linkedObs5Pool,
      layeredObstaclePool,
      layeredObstacle2Pool,
      layeredObstacle3Pool,
      layeredObstacle4Pool,
      layeredObstacle5Pool,
      layeredObstacle6Pool,
      part,
  }};
}

const PoolRef& TilePool::GetCandyPool(CandyColor color) const {
  return Entry(candies, color);
}
const PoolRef& TilePool::GetBombGemPool(CandyColor color) const {
  return Entry(bombGems, color);
}
const PoolRef& TilePool::GetScarabGemPool(CandyColor color) const {
  return Entry(scarabsGems, color);
}
const PoolRef& TilePool::GetCandyFromLampPool(CandyColor color) const {
  return Entry(candiesFromLamp, color);
}
// Any direction other than Horizontal reads the vertical list.
const PoolRef& TilePool::GetStripedCandyPool(StripeDirection direction, CandyColor color) const {
  return direction == StripeDirection::Horizontal ? Entry(horizontalStripedCandies, color)
                                                  : Entry(verticalStripedCandies, color);
}
const PoolRef& TilePool::GetWrappedCandyPool(CandyColor color) const {
  return Entry(wrappedCandies, color);
}
const PoolRef& TilePool::GetSpecialBlockPool(SpecialBlockType block) const {
  return Entry(specialBlocks, block);
}
const PoolRef& TilePool::GetCollectablePool(CollectableType collectable) const {
  return Entry(collectables, collectable);
}

// Takes the block type, not a position in the list. The four kinds named in the switch have fixed
// positions, since their values do not continue the run of the boxes.
const PoolRef& TilePool::GetUnbreakableCollectionPool(SpecialBlockType specialBlockType) const {
  switch (specialBlockType) {
    case SpecialBlockType::SyrupGenerator:
      return unbreakableCollections[kSyrupGeneratorEntry];
    case SpecialBlockType::NMCollectableGenerator:
      return unbreakableCollections[kCollectableGeneratorEntry];
    case SpecialBlockType::LampGenerator:
      return unbreakableCollections[kLampGeneratorEntry];
    case SpecialBlockType::MultiColorBox:
      return unbreakableCollections[kMultiColorBoxEntry];
    default: {
      // Shifts the run of values starting at 18 down to the start of the list: 18 gives entry 0,
      // the red box, 23 gives 5, the purple one, and 24 gives 6, the big bomb box. A type below 18
      // comes out negative and gets the empty handle.
      const int entry = static_cast<int>(specialBlockType) - kFirstCollectionBox;
      if (entry < 0) return kNoPool;
      return Entry(unbreakableCollections, entry);
    }
  }
}

}  // namespace Palvenor::Game::Common
