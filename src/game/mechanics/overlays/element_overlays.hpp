#pragma once
// The cell elements: ice in one or two layers, poisoned ice that spreads, syrup and rainbow tiles
// in one or two layers, and honey. An element belongs to its cell, whatever piece stands there;
// each hit on that piece takes one layer off. One mechanism and a table of layers for all five.

#include <string>
#include <vector>

#include "game/board/mechanics/game_mechanic.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/model/board_enumerations.hpp"

namespace Assets::Trellowin::Common::Mechanics {

using Palvenor::Game::Common::ElementType;
using Palvenor::Game::Common::TilePool;

// One layer of an element: the pool its object comes from, its sorting order when the level is
// set up, and the layer a hit leaves (None after the last).
struct ElementLayer {
  ElementType kind = ElementType::None;
  Palvenor::Game::Common::PoolRef TilePool::*pool = nullptr;
  int sortingOrder = 0;
  ElementType next = ElementType::None;
};

// Where the lower layer's object is put when the upper one comes off.
enum class LowerLayerPlace {
  // Where the old object stood, with its sorting order.
  AtOldElement,
  // Where the cell's piece stands, just under it.
  AtPiece,
};

class ElementOverlayMechanic : public IGameMechanic, public IElementGameMechanic {
 public:
  ElementOverlayMechanic(std::vector<ElementLayer> layers, bool ice,
                         LowerLayerPlace place = LowerLayerPlace::AtOldElement);

  bool IsIce() const override { return ice_; }
  bool IsObstacle() const override { return false; }
  bool IsComplexObstacle(const SpecialBlock*) const override { return false; }
  bool IsCurrentMechanic(const LevelTile* levelTile) const override;
  bool IsCurrentMechanic(const Tile*) const override { return false; }
  void Reset() override {}

  void DestroyElement(int idx, GameBoard& gameBoard) override;
  void CreateElement(GameBoard& gameBoard, const LevelTile& levelTile, int idx) override;

 protected:
  const ElementLayer* LayerOf(ElementType kind) const;
  // The sound of a hit: the hit kind's name.
  virtual std::string SoundOf(ElementType hit) const;

 private:
  std::vector<ElementLayer> layers_;
  bool ice_;
  LowerLayerPlace place_;
};

class IceGameMechanic final : public ElementOverlayMechanic {
 public:
  IceGameMechanic();
};

class SyrupGameMechanic final : public ElementOverlayMechanic {
 public:
  SyrupGameMechanic();
};

class HoneyGameMechanic final : public ElementOverlayMechanic {
 public:
  HoneyGameMechanic();
};

class RainbowTileGameMechanic final : public ElementOverlayMechanic {
 public:
  RainbowTileGameMechanic();
};

// Poisoned ice also grows: at the end of a turn in which none of it was cleared, it takes one
// neighbouring cell of a piece that stands on it.
class PoisonedIceGameMechanic final : public ElementOverlayMechanic, public ITurnEndUpdate {
 public:
  PoisonedIceGameMechanic();

  void Reset() override { explodedPoisonedIce = false; }
  void DestroyElement(int idx, GameBoard& gameBoard) override;
  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;
  // Lays poisoned ice on the cell, under the piece that stays there; counted and scored like a
  // cleared poisoned cell. An element that stood there gives way and goes back to its pool.
  PieceObject* CreatePoisonedIce(GameBoard& gameBoard, int x, int y);

  // Some poisoned ice was cleared since the last turn end.
  bool explodedPoisonedIce = false;

 protected:
  std::string SoundOf(ElementType) const override { return "Ice"; }

 private:
  void Spread(GameBoard& gameBoard);
};

}  // namespace Assets::Trellowin::Common::Mechanics
