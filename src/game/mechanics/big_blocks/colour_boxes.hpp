#pragma once
// The 2x2 colour boxes. A multicolour box opens one of its coloured parts to each match of that
// colour beside it (a special candy's blast opens a part of a random colour still closed) and
// leaves when every part is open. A collection box cannot be hit at all: it shows how many
// candies of its colour are still to clear, and every box of a colour leaves before the turn
// ends once the level's count for that colour is reached.

#include <vector>

#include "game/mechanics/shared/block_2x2.hpp"

namespace Assets::Trellowin::Common::Mechanics {

class MultiColorBoxGameMechanic final : public Block2x2Mechanic, public ITurnEndUpdate {
 public:
  MultiColorBoxGameMechanic();

  void OnAfterLevelReset(GameBoard& gameBoard) override;
  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;
  // Every box forgets the hits of the turn.
  Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) override;

  static constexpr double kOpenEffectDelay = 0.05;
};

class ColorUnbreakableBoxGameMechanic final : public IGameMechanic,
                                              public ISpecialBlockGameMechanic,
                                              public IMoreThanOneTileSizeGameMechanic,
                                              public IAfterLevelReset,
                                              public ICheckBeforeTurnEnd {
 public:
  bool IsIce() const override { return false; }
  bool IsObstacle() const override { return true; }
  bool IsComplexObstacle(const SpecialBlock*) const override { return false; }
  // Claims no cell: the board never sends it a hit.
  bool IsCurrentMechanic(const LevelTile*) const override { return false; }
  bool IsCurrentMechanic(const Tile*) const override { return false; }
  void Reset() override {}
  void DestroyBlock(Tile&, int, GameBoard&, PieceObject*, bool) override {}

  bool IsMoreThanOneTileSize(const PieceObject* tile) const override;
  bool IsMoreThanOneTileSize(const LevelTile* tile) const override;

  void OnAfterLevelReset(GameBoard& gameBoard) override;
  // Removes every box of each colour whose count has been reached; true when any left.
  Palvenor::Engine::Task<bool> CheckBeforeTurnEnd(BoardRef gameBoard) override;

  static SpecialBlockType GetUnbreakable4x4TypeByColor(int color);
  static bool IsCollectionBox(SpecialBlockType type);

  static constexpr double kLeaveSeconds = 0.5;

  // The level's collection boxes still standing.
  std::vector<Palvenor::Engine::Ref<GameObject>> unbreakable4x4Tiles;
};

}  // namespace Assets::Trellowin::Common::Mechanics
