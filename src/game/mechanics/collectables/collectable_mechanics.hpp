#pragma once
// The collectables: pieces that fall like gems and are taken off the board, each family in its
// own way. Cherries and watermelons are collected at the foot of their column and ignore hits;
// a ball flies to the goal panel at one hit; three families lose one layer a hit and end by
// flying to the goal panel, turning into a gem or simply vanishing; a movable rainbow-tile
// generator lays rainbow light on the cells around it as its last layer goes; a movable water
// lily opens at a first hit and is collected by a second; a colourless drop takes the colour of
// the gem whose blast reaches it, and a coloured drop is collected by a blast of its colour.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "game/board/mechanics/game_mechanic.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Game::Common {
class Collectable;
}

namespace Assets::Trellowin::Common::Mechanics {

using Palvenor::Game::Common::CollectableType;

// What every collectable mechanic shares: the kinds it claims, whether its pieces are
// obstacles and whether the foot of the column collects them. The board asks the complex
// obstacle question of blocks only, so a collectable never is one.
class CollectableMechanic : public IGameMechanic, public ICollectableGameMechanic {
 public:
  CollectableMechanic(std::vector<CollectableType> claims, bool obstacle, bool byBottom = false);

  bool IsIce() const override { return false; }
  bool IsObstacle() const override { return obstacle_; }
  bool IsComplexObstacle(const SpecialBlock*) const override { return false; }
  bool IsCurrentMechanic(const LevelTile* levelTile) const override;
  bool IsCurrentMechanic(const Tile* tile) const override;
  void Reset() override {}
  bool isCollectableByBottom() const override { return byBottom_; }
  // Hits never reach a kind that the foot of the column collects.
  void DestroyCollectable(Tile&, int, GameBoard&, PieceObject*, bool) override {}

 protected:
  bool Claims(CollectableType type) const;
  // The hit piece as the collectable it is; none for a kind not claimed.
  Palvenor::Game::Common::Collectable* Claimed(Tile& tile) const;

 private:
  std::vector<CollectableType> claims_;
  bool obstacle_;
  bool byBottom_;
};

// The collectable layer chain: each hit counts the hit kind, scores the piece, shows its burst
// and puts the next layer in the cell; the last layer ends in the family's own way.
class LayeredCollectableMechanic : public CollectableMechanic {
 public:
  // The chain lists the kinds from the full item to its last layer.
  explicit LayeredCollectableMechanic(std::vector<CollectableType> chain);

  void DestroyCollectable(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                          bool didAnySpecialCandyExplode) override;

 protected:
  // The last layer is hit: it is counted, scored, shown and exploded; the family takes it off.
  virtual void EndLastLayer(GameBoard& gameBoard, Palvenor::Game::Common::Collectable& last,
                            int blockIdx) = 0;
  // The hit object goes back before its successor is taken (true for all but the first family).
  virtual bool ReturnsBeforeSuccessor() const { return true; }

 private:
  std::optional<CollectableType> Successor(CollectableType hit) const;

  std::vector<CollectableType> chain_;
};

class MultilayerCollectableLayerGameMechanic final : public LayeredCollectableMechanic {
 public:
  MultilayerCollectableLayerGameMechanic();
  static constexpr double kFlightSeconds = 0.5;

 protected:
  void EndLastLayer(GameBoard& gameBoard, Palvenor::Game::Common::Collectable& last,
                    int blockIdx) override;
  bool ReturnsBeforeSuccessor() const override { return false; }
};

class MultilayerCollectableWithDropGameMechanic final : public LayeredCollectableMechanic {
 public:
  MultilayerCollectableWithDropGameMechanic();

 protected:
  void EndLastLayer(GameBoard& gameBoard, Palvenor::Game::Common::Collectable& last,
                    int blockIdx) override;
};

class NewMultilayerCollectableLayerGameMechanic final : public LayeredCollectableMechanic {
 public:
  NewMultilayerCollectableLayerGameMechanic();

 protected:
  void EndLastLayer(GameBoard& gameBoard, Palvenor::Game::Common::Collectable& last,
                    int blockIdx) override;
};

class MovableRainbowTileGeneratorGameMechanic final : public LayeredCollectableMechanic {
 public:
  MovableRainbowTileGeneratorGameMechanic();
  // The window of cells that the last layer lights: five columns and five rows from two cells
  // left of and above the generator's cell, shifted inwards at the left and top edges.
  static constexpr int kReach = 2;
  static constexpr int kWindow = 5;

 protected:
  void EndLastLayer(GameBoard& gameBoard, Palvenor::Game::Common::Collectable& last,
                    int blockIdx) override;
};

class BallGameMechanic final : public CollectableMechanic {
 public:
  BallGameMechanic();
  void DestroyCollectable(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                          bool didAnySpecialCandyExplode) override;
  static constexpr double kFlightSeconds = 0.5;
};

class CherryGameMechanics final : public CollectableMechanic {
 public:
  CherryGameMechanics();
};

class WatermelonGameMechanics final : public CollectableMechanic {
 public:
  WatermelonGameMechanics();
};

class MovableWaterlillyGameMechanic final : public CollectableMechanic, public ITurnEndUpdate {
 public:
  MovableWaterlillyGameMechanic();
  void DestroyCollectable(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                          bool didAnySpecialCandyExplode) override;
  // Open lilies that were not opened in this turn close again; every lily starts the next turn
  // fresh.
  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;
  static void CreateWaterLilyTurnBackParticles(GameBoard& gameBoard, glm::vec2 position);
};

class ColorfulDropGameMechanic final : public CollectableMechanic, public ITurnEndUpdate {
 public:
  ColorfulDropGameMechanic();
  void DestroyCollectable(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                          bool didAnySpecialCandyExplode) override;
  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef) override { co_return; }
  // Takes a coloured drop off the board; every colour counts as a colourless drop.
  static void DestroyColorfulDrop(GameBoard& gameBoard, int blockIdx,
                                  Palvenor::Game::Common::Collectable& drop);
};

}  // namespace Assets::Trellowin::Common::Mechanics
