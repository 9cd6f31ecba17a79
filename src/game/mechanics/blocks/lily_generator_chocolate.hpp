#pragma once
// Three blocks that are not peeled: the water lily, which a first hit opens and a second sends
// to the goal panel (an open lily left alone for a turn closes again), the items generator,
// which sends an item to the goal panel at every hit and stays, and chocolate, which one hit
// removes and which grows onto a neighbouring piece after a turn in which none was removed.

#include <glm/vec2.hpp>

#include "game/board/mechanics/game_mechanic.hpp"
#include "game/mechanics/blocks/block_mechanic.hpp"

namespace Assets::Trellowin::Common::Mechanics {

class WaterLilyGameMechanic final : public BlockMechanic, public ITurnEndUpdate {
 public:
  WaterLilyGameMechanic();

  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  // Open lilies that were not opened in this turn close; every lily starts the next turn fresh.
  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;
  static void CreateWaterLilyTurnBackParticles(GameBoard& gameBoard, glm::vec2 position);

  static constexpr double kFlightSeconds = 1;
};

class ItemsGeneratorGameMechanic final : public BlockMechanic {
 public:
  ItemsGeneratorGameMechanic();

  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;

  static constexpr const char* kActivateTrigger = "Activate";
  static constexpr double kFlightSeconds = 1;
};

class ChocolateGameMechanic final : public BlockMechanic, public ITurnEndUpdate {
 public:
  ChocolateGameMechanic();

  // The game state is zeroed right after the mechanics, so no chocolate has been counted yet.
  void Reset() override {
    explodedChocolate = false;
    countedByLastTurnEnd_ = 0;
  }
  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;
  // New chocolate in the cell, neither counted nor scored; the caller gives back what stood there.
  PieceObject* CreateChocolate(GameBoard& gameBoard, int x, int y);

  // A chocolate was removed since the last turn end.
  bool explodedChocolate = false;

 private:
  void Grow(GameBoard& gameBoard);

  // Most chocolate is not removed here: a stripe's line, a wrapped blast, a combination, a
  // booster or a big bomb box takes it as the board's own piece. Every removal counts it in the
  // game state, whoever makes it, so a count above this one says a chocolate went this turn.
  int countedByLastTurnEnd_ = 0;
};

}  // namespace Assets::Trellowin::Common::Mechanics
