#pragma once
// The counters of the level being played: the score and what the player has cleared or
// collected, by kind, plus the flags that no chocolate and no poisoned ice is left. The board
// owns one for its life and resets it at every level start; goals and the HUD read it.

#include <map>

#include "game/model/board_enumerations.hpp"

namespace Palvenor::Game::Common {

struct GameState {
  int score = 0;
  // Plain, striped and wrapped candies; lamp candies, bomb gems and scarab gems are not counted.
  std::map<CandyColor, int> collectedCandies;
  int collectedCandiesFromLamp = 0;  // all colours together
  std::map<ElementType, int> collectedElements;
  std::map<SpecialBlockType, int> collectedSpecialBlocks;
  std::map<CollectableType, int> collectedCollectables;
  bool destroyedAllChocolates = false;
  bool destroyedAllPoisonedIce = false;
  int collectedScarabs = 0;

  // Zeroes everything and enters every value of the four enumerations with 0. The maps start
  // empty, and an add before the first reset throws std::out_of_range: it has no entry to raise.
  void Reset();

  void AddCandy(CandyColor candy);
  void AddCandyFromLamp(CandyColor candy);  // the colour is not kept
  void AddScarab();
  void AddElement(ElementType element);
  // A one-layer colour box counts towards ColorBoxAllColors; every other kind, the two-layer
  // boxes included, counts itself.
  void AddSpecialBlock(SpecialBlockType block);
  void AddCollectable(CollectableType collectable);
};

}  // namespace Palvenor::Game::Common
