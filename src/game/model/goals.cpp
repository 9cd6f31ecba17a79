/*
 * Decides whether a level's goals are met by comparing counters in GameState with a target.
 * CollectGoal holds the comparison, and the goals derived from it say which counter to read or
 * write and how to describe themselves. When a CountedGoal has no positive amount, it scans the
 * level's cells once, using matching rules that treat the layers or variants of one piece as the
 * same target, and keeps the result as its amount. The counter maps must have been filled by
 * GameState::Reset before a goal reads them, since at() throws on an absent key.
 */
#include "game/model/goals.hpp"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/enum_names.hpp"
#include "game/model/game_state.hpp"
#include "game/model/level.hpp"

namespace Palvenor::Game::Common {
namespace {

constexpr float kPercent = 100;
// SyrupGenerator, NMCollectableGenerator, LampGenerator and MultiColorBox each fill 2x2 cells,
// so a level's cells of one of them count a quarter each.
constexpr int kCellsOfA2x2Block = 4;

// Counts the cells that are of class Tile and satisfy the test. The cast gives null for an empty
// pointer or a cell of another class, so both are skipped and the test receives a real tile.
template <class Tile, class Test>
int CountCells(const Level& level, Test matches) {
  int count = 0;
  for (const auto& cell : level.tiles) {
    const auto* tile = dynamic_cast<const Tile*>(cell.get());
    if (tile && matches(*tile)) ++count;
  }
  return count;
}

// Compares the underlying numbers, both ends included. The families below therefore depend on the
// order of the enumerators: a value inserted between two ends joins that family.
bool InRange(SpecialBlockType block, SpecialBlockType first, SpecialBlockType last) {
  return block >= first && block <= last;
}

bool IsHoneycomb(SpecialBlockType block) {
  return InRange(block, SpecialBlockType::Honeycomb4, SpecialBlockType::Honeycomb2Alt);
}

bool IsColorBox(SpecialBlockType block) {
  return InRange(block, SpecialBlockType::ColorBoxRed, SpecialBlockType::ColorBoxOrange2);
}

// The colour boxes come in pairs, one layer then two layers of one colour.
int ColorBoxPair(SpecialBlockType box) {
  // Offsets 0 and 1 from ColorBoxRed give pair 0, offsets 2 and 3 give pair 1, and so on. The
  // result means something only for a colour box, so callers test IsColorBox first.
  constexpr int kLayersABox = 2;
  return (static_cast<int>(box) - static_cast<int>(SpecialBlockType::ColorBoxRed)) / kLayersABox;
}

bool Counts2x2Blocks(SpecialBlockType target) {
  using enum SpecialBlockType;
  return target == SyrupGenerator || target == NMCollectableGenerator || target == LampGenerator ||
         target == MultiColorBox;
}

// The honeycombs that hold a block target: the share is taken in single precision, as the count
// always has been, and the whole part kept.
int HoneycombTargets(int honeycombs, int filledShare) {
  // With 10 honeycombs and a share of 35, this is 10 / 100 * 35 = 3.5, floored to 3.
  const float targets =
      std::floor(static_cast<float>(honeycombs) / kPercent * static_cast<float>(filledShare));
  // A share far beyond 100 percent cannot make an int; such a goal asks for the most there is.
  if (targets >= static_cast<float>(std::numeric_limits<int>::max())) {
    // The largest int, turned into a float, rounds up to 2147483648, which no int can hold.
    // Comparing with >= therefore catches every value whose conversion below would be undefined.
    return std::numeric_limits<int>::max();
  }
  if (targets <= static_cast<float>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(targets);
}

}  // namespace

std::string CollectGoal::ToString() const {
  return fmt::format("Collect {} {}", amount, What());
}

// Collecting more than the target still completes the goal. GetCount may settle the amount on the
// way, which is why this method is not const.
bool CollectGoal::IsComplete(const GameState& state, const Level& level) {
  return Collected(state) >= GetCount(level);
}

// Writes the target into the same counter that IsComplete reads, so the goal holds afterwards. A
// counter already above the target is lowered to it.
void CollectGoal::SetComplete(GameState& state, const Level& level) {
  SetCollected(state, GetCount(level));
}

// The count is stored in amount, so the first level asked about fixes the target for later calls.
// An amount of 0 with 12 matching cells becomes 12. If nothing matches, amount stays 0 and the
// goal is complete at once, as 0 >= 0.
int CountedGoal::GetCount(const Level& level) {
  if (amount <= 0) amount = CountInLevel(level);
  return amount;
}

// Relies on a colour having the same number in CandyColor and CandyType; a number that names no
// colour becomes RandomCandy.
CandyType CollectCandyGoal::ToCandyType(CandyColor color) {
  const auto number = static_cast<int>(color);
  return Engine::IsNamedValue<CandyColor>(number) ? static_cast<CandyType>(number)
                                                  : CandyType::RandomCandy;
}

std::string CollectCandyGoal::What() const {
  return std::string(Engine::EnumName(candyType));
}
int CollectCandyGoal::Collected(const GameState& state) const {
  return state.collectedCandies.at(candyType);
}
void CollectCandyGoal::SetCollected(GameState& state, int count) const {
  state.collectedCandies.at(candyType) = count;
}
int CollectCandyGoal::CountInLevel(const Level& level) const {
  const auto wanted = ToCandyType(candyType);
  return CountCells<CandyTile>(level, [&](const CandyTile& tile) { return tile.type == wanted; });
}

// The match runs one way: a target of Ice accepts Ice2 as well, but a target of Ice2 accepts only
// Ice2.
bool CollectElementGoal::IsTheSameElementType(ElementType element, ElementType target) {
  using enum ElementType;
  switch (target) {
    case Ice:
      return element == Ice || element == Ice2;
    case Syrup1:
      return element == Syrup1 || element == Syrup2;
    case RainbowTile1:
      return element == RainbowTile1 || element == RainbowTile2;
    default:
      return element == target;
  }
}

std::string CollectElementGoal::What() const {
  return std::string(Engine::EnumName(elementType));
}
int CollectElementGoal::Collected(const GameState& state) const {
  return state.collectedElements.at(elementType);
}
void CollectElementGoal::SetCollected(GameState& state, int count) const {
  state.collectedElements.at(elementType) = count;
}
int CollectElementGoal::CountInLevel(const Level& level) const {
  return CountCells<LevelTile>(level, [&](const LevelTile& tile) {
    // The cell's element comes first and the goal's second; swapping them would change the result
    // for the layered elements.
    return IsTheSameElementType(tile.elementType, elementType);
  });
}

bool CollectSpecialBlockGoal::IsTheSameSpecialType(SpecialBlockType block,
                                                   SpecialBlockType target) {
  using enum SpecialBlockType;
  // Only the base kind widens to its layers. A target of Marshmallow2 falls through to the exact
  // comparison at the end, and the same goes for the higher MultilayerBlock kinds.
  if (target == Marshmallow) {
    return block == Marshmallow || InRange(block, Marshmallow2, Marshmallow4);
  }
  if (target == MultilayerBlock) {
    return InRange(block, MultilayerBlock, MultilayerBlock7) || block == MultilayerBlock8;
  }
  if (target == ColorBoxAllColors) return IsColorBox(block);
  // A target of either box in a pair accepts both, whatever the number of layers, but no other
  // colour.
  if (IsColorBox(target)) return IsColorBox(block) && ColorBoxPair(block) == ColorBoxPair(target);
  // Families in which every member counts every other.
  constexpr SpecialBlockType kFamilies[][2] = {
      {WaterLily, WaterLilyActive},
      {Honeycomb4, Honeycomb2Alt},
      {LinkedObs, LinkedObsLayer5},
      {LayeredObstacle, LayeredObstacle6},
  };
  // A target of WaterLilyActive therefore also counts WaterLily cells, and the reverse.
  for (const auto& [first, last] : kFamilies) {
    if (InRange(target, first, last)) return InRange(block, first, last);
  }
  return block == target;
}

std::string CollectSpecialBlockGoal::What() const {
  return std::string(Engine::EnumName(specialBlockType));
}
int CollectSpecialBlockGoal::Collected(const GameState& state) const {
  return state.collectedSpecialBlocks.at(specialBlockType);
}
void CollectSpecialBlockGoal::SetCollected(GameState& state, int count) const {
  state.collectedSpecialBlocks.at(specialBlockType) = count;
}
int CollectSpecialBlockGoal::CountInLevel(const Level& level) const {
  const int cells = CountCells<SpecialBlockTile>(level, [&](const SpecialBlockTile& tile) {
    return IsTheSameSpecialType(tile.type, specialBlockType);
  });
  // Honeycomb cells are scaled down because only the filled share of them holds something to
  // collect.
  if (IsHoneycomb(specialBlockType)) return HoneycombTargets(cells, level.honeycombFilledShare);
  // Eight LampGenerator cells make 2 blocks; the division drops any remainder.
  if (Counts2x2Blocks(specialBlockType)) return cells / kCellsOfA2x2Block;
  return cells;
}

bool CollectCollectableGoal::IsTheSameCollectableType(CollectableType collectable,
                                                      CollectableType target) {
  using enum CollectableType;
  // Each layered family, lowest layer to full item.
  constexpr CollectableType kFamilies[][2] = {
      {MultilayerCollectableLayer1, MultilayerCollectableLayer3},
      {MultilayerCollectableWithDropLayer1, MultilayerCollectableWithDropLayer3},
      {NewMultilayerCollectableLayer1, NewMultilayerCollectableLayer3},
      {MovableRainbowTileGeneratorLayer1, MovableRainbowTileGeneratorLayer3},
  };
  // Any layer of a family stands for the whole of it, and a cell counts once however many layers
  // it has.
  for (const auto& [first, last] : kFamilies) {
    if (target >= first && target <= last) return collectable >= first && collectable <= last;
  }
  return collectable == target;
}

std::string CollectCollectableGoal::What() const {
  return std::string(Engine::EnumName(collectableType));
}
int CollectCollectableGoal::Collected(const GameState& state) const {
  return state.collectedCollectables.at(collectableType);
}
void CollectCollectableGoal::SetCollected(GameState& state, int count) const {
  state.collectedCollectables.at(collectableType) = count;
}
int CollectCollectableGoal::CountInLevel(const Level& level) const {
  return CountCells<CollectableTile>(level, [&](const CollectableTile& tile) {
    return IsTheSameCollectableType(tile.type, collectableType);
  });
}

// Not held at 0: with a target of 5 and 7 collected the result is -2.
int CollectScarabsGoal::LeftCount(const GameState& state, const Level& level) {
  return GetCount(level) - state.collectedScarabs;
}
int CollectScarabsGoal::Collected(const GameState& state) const {
  return state.collectedScarabs;
}
void CollectScarabsGoal::SetCollected(GameState& state, int count) const {
  state.collectedScarabs = count;
}

// Lamp candies share one counter for all colours, so this goal cannot ask for a particular colour.
int CollectCandyFromLampGoal::Collected(const GameState& state) const {
  return state.collectedCandiesFromLamp;
}
void CollectCandyFromLampGoal::SetCollected(GameState& state, int count) const {
  state.collectedCandiesFromLamp = count;
}

std::string ReachScoreGoal::ToString() const {
  return fmt::format("Reach {} points", score);
}
// The level plays no part here, as the target is the goal's own score and is never counted from
// cells.
bool ReachScoreGoal::IsComplete(const GameState& state, const Level&) {
  return state.score >= score;
}
// Overwrites the player's score with the target, even when it was already higher.
void ReachScoreGoal::SetComplete(GameState& state, const Level&) {
  state.score = score;
}

std::string DestroyAllGoal::ToString() const {
  return fmt::format("Destroy all {}", What());
}

}  // namespace Palvenor::Game::Common
