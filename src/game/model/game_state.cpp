/*
 * Raises the counters of the running level and sets them back to zero between levels. Reset gives
 * each of the four maps an entry for every enumeration value, and the Add methods and the goals
 * then rely on those entries through at().
 */
#include "game/model/game_state.hpp"

#include "engine/core/enum_names.hpp"

namespace Palvenor::Game::Common {
namespace {

// The clear is needed because emplace leaves an existing key alone: without it the previous
// level's counts would survive.
template <class E>
void EnterEveryValue(std::map<E, int>& counts) {
  counts.clear();
  for (const auto value : Engine::EnumValues<E>()) counts.emplace(value, 0);
}

bool IsOneLayerColorBox(SpecialBlockType block) {
  using enum SpecialBlockType;
  switch (block) {
    case ColorBoxRed:
    case ColorBoxBlue:
    case ColorBoxGreen:
    case ColorBoxYellow:
    case ColorBoxPurple:
    case ColorBoxOrange:
      return true;
    default:
      return false;
  }
}

}  // namespace

void GameState::Reset() {
  score = 0;
  collectedScarabs = 0;
  collectedCandiesFromLamp = 0;
  destroyedAllChocolates = false;
  destroyedAllPoisonedIce = false;
  EnterEveryValue(collectedCandies);
  EnterEveryValue(collectedElements);
  EnterEveryValue(collectedSpecialBlocks);
  EnterEveryValue(collectedCollectables);
}

void GameState::AddCandy(CandyColor candy) {
  ++collectedCandies.at(candy);
}

void GameState::AddCandyFromLamp(CandyColor) {
  ++collectedCandiesFromLamp;
}

void GameState::AddScarab() {
  ++collectedScarabs;
}

void GameState::AddElement(ElementType element) {
  ++collectedElements.at(element);
}

void GameState::AddSpecialBlock(SpecialBlockType block) {
  // Clearing one ColorBoxRed and one ColorBoxBlue raises ColorBoxAllColors by 2.
  ++collectedSpecialBlocks.at(IsOneLayerColorBox(block) ? SpecialBlockType::ColorBoxAllColors
                                                        : block);
}

void GameState::AddCollectable(CollectableType collectable) {
  ++collectedCollectables.at(collectable);
}

}  // namespace Palvenor::Game::Common
