#pragma once
// The contract between the board and its mechanics: every board element other than the gems
// (overlays, blocks, generators, collectables, bomb gems, scarabs) is driven by a plain object
// that the board asks about the cells it claims and calls at fixed points of a level and of
// each turn. A mechanic implements IGameMechanic and any of the capabilities below; none of the
// capabilities derives from IGameMechanic.

#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"

namespace Palvenor::Game::Common {
class GameBoard;
class Tile;
class SpecialBlock;
struct LevelTile;
}  // namespace Palvenor::Game::Common

namespace Assets::Trellowin::Common::Mechanics {

using Palvenor::Game::Common::GameBoard;
using Palvenor::Game::Common::LevelTile;
using Palvenor::Game::Common::SpecialBlock;
using Palvenor::Game::Common::Tile;
// A board piece, or none.
using PieceObject = Palvenor::Engine::GameObject;
using BoardRef = Palvenor::Engine::Ref<GameBoard>;

class IGameMechanic {
 public:
  virtual ~IGameMechanic() = default;
  // A piece on the mechanic's cells cannot be picked up or swapped.
  virtual bool IsIce() const = 0;
  // When the mechanic's piece is hit, the cell element under it stays.
  virtual bool IsObstacle() const = 0;
  // A hit on the block is left wholly to the mechanic; false for none.
  virtual bool IsComplexObstacle(const SpecialBlock* tile) const = 0;
  // The mechanic's claims; both are false for none and for kinds it does not handle.
  virtual bool IsCurrentMechanic(const LevelTile* levelTile) const = 0;
  virtual bool IsCurrentMechanic(const Tile* tile) const = 0;
  // Clears the mechanic's state of the last level.
  virtual void Reset() = 0;
};

class IElementGameMechanic {
 public:
  virtual ~IElementGameMechanic() = default;
  virtual void DestroyElement(int idx, GameBoard& gameBoard) = 0;
  // Appends exactly one object, the element placed at the cell's position, to the board's
  // element list.
  virtual void CreateElement(GameBoard& gameBoard, const LevelTile& levelTile, int idx) = 0;
};

class ISpecialBlockGameMechanic {
 public:
  virtual ~ISpecialBlockGameMechanic() = default;
  // The whole removal or peeling of the block: count, score, effect, sound, pools, cell list.
  virtual void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                            PieceObject* explodedTile, bool didAnySpecialCandyExplode) = 0;
};

class ICollectableGameMechanic {
 public:
  virtual ~ICollectableGameMechanic() = default;
  virtual void DestroyCollectable(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                  PieceObject* explodedTile, bool didAnySpecialCandyExplode) = 0;
  // Collected when it becomes the lowest object of its column.
  virtual bool isCollectableByBottom() const = 0;
};

class IMoreThanOneTileSizeGameMechanic {
 public:
  virtual ~IMoreThanOneTileSizeGameMechanic() = default;
  virtual bool IsMoreThanOneTileSize(const PieceObject* tile) const = 0;
  virtual bool IsMoreThanOneTileSize(const LevelTile* tile) const = 0;
};

class IGameMechanicDelayAfterDestroy {
 public:
  virtual ~IGameMechanicDelayAfterDestroy() = default;
  // Seconds the mechanic needs after a destruction; 0 when it needs none.
  virtual float DelayAfterDestroy() const = 0;
};

class IBoosterAlteredGameMechanic {
 public:
  virtual ~IBoosterAlteredGameMechanic() = default;
  virtual bool IsBoosterDisabledForTile(const Tile* tile) const = 0;
};

class IBeforeHandleMatch {
 public:
  virtual ~IBeforeHandleMatch() = default;
  virtual void onBeforeHandleMatch(GameBoard& gameBoard) = 0;
};

class ICheckBeforeTurnEnd {
 public:
  virtual ~ICheckBeforeTurnEnd() = default;
  // True makes the board let pieces fall and match again before the turn ends.
  virtual Palvenor::Engine::Task<bool> CheckBeforeTurnEnd(BoardRef gameBoard) = 0;
};

class ITurnEndUpdate {
 public:
  virtual ~ITurnEndUpdate() = default;
  virtual Palvenor::Engine::Task<> TurnEndUpdate(BoardRef gameBoard) = 0;
};

class IAfterLevelReset {
 public:
  virtual ~IAfterLevelReset() = default;
  virtual void OnAfterLevelReset(GameBoard& gameBoard) = 0;
};

}  // namespace Assets::Trellowin::Common::Mechanics
