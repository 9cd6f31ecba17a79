#pragma once
// The layered blocks: marshmallows, layered obstacles, multilayer blocks, colour boxes (which
// open only to a blast of their colour or a special piece) and honeycombs (some of which release
// a honeycomb to the goal panel). Each is the layer chain with its own table.

#include "game/board/mechanics/game_mechanic.hpp"
#include "game/mechanics/blocks/block_mechanic.hpp"
#include "game/model/board_enumerations.hpp"

namespace Assets::Trellowin::Common::Mechanics {

class MarshmallowGameMechanic final : public LayeredBlockMechanic {
 public:
  MarshmallowGameMechanic();
};

// Every hit also plays the marshmallow's squelch.
class LayeredObstacleGameMechanic final : public LayeredBlockMechanic {
 public:
  LayeredObstacleGameMechanic();

 protected:
  void AfterHit() override;
};

class MultilayerBlockGameMechanic final : public LayeredBlockMechanic {
 public:
  MultilayerBlockGameMechanic();

  static int GetNextMultilayerBlockType(int type);
  // The kinds that still have a layer below them.
  static bool IsMultilayerBlockComplexType(int type);

 protected:
  std::optional<SpecialBlockType> Successor(SpecialBlockType hit) const override;
};

class ColorBoxGameMechanic final : public BlockMechanic {
 public:
  ColorBoxGameMechanic();

  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;

  // The one-layer box under a two-layer one.
  static int GetColoredBoxBaseLayer(int type);
  static Palvenor::Game::Common::CandyColor ColorOf(SpecialBlockType box);
  // Whether the blast of the exploded object opens the box: a candy of its colour, any striped
  // or wrapped candy, a big bomb box, a colour bomb, or the box itself. A hit that no object
  // caused opens nothing.
  static bool Reacts(const SpecialBlock& box, const PieceObject* explodedTile);
};

class HoneycombGameMechanic final : public BlockMechanic, public IAfterLevelReset {
 public:
  HoneycombGameMechanic();

  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  // Marks the share of the level's four- and three-layer honeycombs that will release one.
  void OnAfterLevelReset(GameBoard& gameBoard) override;

  // How long a released honeycomb flies to the goal panel.
  static constexpr double kFlightSeconds = 0.5;
};

}  // namespace Assets::Trellowin::Common::Mechanics
