#pragma once
// Two generators that the player charges by clearing pieces next to them: each hit moves one a
// stage on, a hit on its last stage charges it (once a turn), and a charged generator then
// serves three random gems and starts again from its first stage. The rainbow-tile generator
// lays rainbow light under its gems at the end of the turn, never more than the level's rainbow
// goal asks for, and goes dark once it has laid that many; the colour generator turns its gems
// into gems of the level's generator colour before the turn ends, so that they may match.

#include "game/board/game_board.hpp"
#include "game/board/mechanics/game_mechanic.hpp"
#include "game/mechanics/blocks/block_mechanic.hpp"
#include "game/mechanics/shared/charge_and_spawn.hpp"

namespace Assets::Trellowin::Common::Mechanics {

using Palvenor::Engine::GameObject;

// A gem that stands on a cell of the board holding no element and being no hole: the gems both
// generators serve.
bool StandsOnBareCell(const GameBoard& gameBoard, const GameObject& piece);

class RainbowTileGeneratorGameMechanic final : public BlockMechanic, public ITurnEndUpdate {
 public:
  RainbowTileGeneratorGameMechanic();

  void Reset() override;
  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;

  static constexpr GeneratorStages kStages{SpecialBlockType::RainbowTileGenerator,
                                           SpecialBlockType::RainbowTileGeneratorActive,
                                           SpecialBlockType::RainbowTileGeneratorActive2};
  static constexpr int kPicksPerCharge = 3;

  // The generators charged this turn, with their glows.
  ChargedGenerators activatedRainbowTileGenerators;
  // Gems to serve at the end of the turn: three for each generator charged in it.
  int createRainbowTileFromGenerator = 0;
  // Gems served over the whole level: three a charge, however many got rainbow light.
  int totalGeneratedCount = 0;

 private:
  void DisableAll(GameBoard& gameBoard);
};

class ColorGeneratorGameMechanic final : public BlockMechanic, public ICheckBeforeTurnEnd {
 public:
  ColorGeneratorGameMechanic();

  void Reset() override;
  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  Palvenor::Engine::Task<bool> CheckBeforeTurnEnd(BoardRef gameBoard) override;

  static constexpr GeneratorStages kStages{SpecialBlockType::ColorGenerator,
                                           SpecialBlockType::ColorGeneratorActive,
                                           SpecialBlockType::ColorGeneratorActive2};
  static constexpr int kPicksPerCharge = 3;

  // The generators charged this turn, with their glows.
  ChargedGenerators activatedGenerators;
  // Gems to recolour before the turn ends: three for each generator charged in it.
  int createGemsFromGenerator = 0;
};

}  // namespace Assets::Trellowin::Common::Mechanics
