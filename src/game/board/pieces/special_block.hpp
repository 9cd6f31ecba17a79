#pragma once
// The blocks that stand in a cell instead of a gem (marshmallows, chocolate, generators, boxes,
// ...), and the collectables that fall like gems and are collected (cherries, balls, drops, ...).
// Their mechanics decide what a hit does; the pieces carry their kind and a few flags that only
// those mechanics read and write.

#include "game/board/pieces/tile.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Game::Common {

class SpecialBlock : public Tile {
  LUMI_COMPONENT(SpecialBlock)
 public:
  SpecialBlockType type = SpecialBlockType::Marshmallow;
  // Counted in the game state already: a block reached by two blasts counts once. Its
  // mechanics also read it as "hit in this turn".
  bool countedAsDestroyed = false;

  // Nothing: a block's blast reaches no cell.
  TileList Explode() override { return {}; }
  void ShowExplosionFx(FxPool& pool) override;
  void UpdateGameState(GameState& state) override;

 protected:
  // The next use of the object counts again.
  void OnEnable() override;
};

class Chocolate : public SpecialBlock {
  LUMI_COMPONENT(Chocolate)
};
class Marshmallow : public SpecialBlock {
  LUMI_COMPONENT(Marshmallow)
};
class Unbreakable : public SpecialBlock {
  LUMI_COMPONENT(Unbreakable)
};
class UnbreakableCollection : public SpecialBlock {
  LUMI_COMPONENT(UnbreakableCollection)
};
class Honeycomb : public SpecialBlock {
  LUMI_COMPONENT(Honeycomb)
 public:
  bool HasBlockTarget = false;
};
class WaterLily : public SpecialBlock {
  LUMI_COMPONENT(WaterLily)
 public:
  bool JustActivated = false;
};

class Collectable : public Tile {
  LUMI_COMPONENT(Collectable)
 public:
  CollectableType type = CollectableType::Cherry;

  TileList Explode() override { return {}; }
  // Only the layered kinds and the ball burst; the others fly to the goal panel.
  void ShowExplosionFx(FxPool& pool) override;
  // Counted by its mechanic when it is collected.
  void UpdateGameState(GameState&) override {}
};

class ColorfulDrop : public Collectable {
  LUMI_COMPONENT(ColorfulDrop)
 public:
  bool JustActivated = false;
  bool CanBeDestroyed = false;
};
class MovableWaterlilly : public Collectable {
  LUMI_COMPONENT(MovableWaterlilly)
 public:
  bool JustActivated = false;
  bool CanBeDestroyed = false;
};

}  // namespace Palvenor::Game::Common
