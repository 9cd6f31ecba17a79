#pragma once
// The scarabs: once a turn, before it ends, every scarab on the board climbs one row by changing
// places with the piece above it, a scarab in the top row leaves the board uncounted, and new
// scarabs crawl in along the bottom row while the level's scarab goal still needs more than the
// board holds, up to the level's most scarabs at once.

#include "game/board/mechanics/game_mechanic.hpp"

namespace Assets::Trellowin::Common::Mechanics {

class ScarabGameMechanic final : public IGameMechanic,
                                 public ICheckBeforeTurnEnd,
                                 public ITurnEndUpdate {
 public:
  // How long a climb takes, and the pause the turn holds for it.
  static constexpr double kClimbSeconds = 0.25;

  bool IsIce() const override { return false; }
  bool IsObstacle() const override { return false; }
  bool IsComplexObstacle(const SpecialBlock*) const override { return false; }
  bool IsCurrentMechanic(const LevelTile* levelTile) const override;
  bool IsCurrentMechanic(const Tile* tile) const override;
  void Reset() override { updatedInCurrentTurn = false; }

  // True when a scarab climbed or a new one came in; only the turn's first call does anything.
  Palvenor::Engine::Task<bool> CheckBeforeTurnEnd(BoardRef gameBoard) override;
  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;

  // The climb has run in this turn.
  bool updatedInCurrentTurn = false;

 private:
  // Each scarab climbs one row, until the first one in the top row leaves; true when any climbed.
  static bool ClimbScarabs(GameBoard& board, int& scarabsOnBoard);
  // New scarabs on the bottom row; true when any came in.
  static bool SpawnScarabs(GameBoard& board, int scarabsOnBoard);
};

}  // namespace Assets::Trellowin::Common::Mechanics
