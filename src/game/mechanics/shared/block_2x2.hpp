#pragma once
// The 2x2 block: four cells of one kind in a square, drawn as one big object over them. At level
// start every 2x2 cell part takes the kind of its level cell; a cell with no 2x2 cell directly
// above it or left of it anchors a block over itself and the cells right, below and diagonally
// below, and the big object of its kind is put at the centre of those four cells. A mechanic of
// a 2x2 kind claims its cells, is an obstacle, refuses boosters and asks the board for a pause
// after one of its blocks opened.

#include <array>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "game/board/game_board.hpp"
#include "game/board/mechanics/game_mechanic.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Assets::Trellowin::Common::Mechanics {

using Palvenor::Engine::GameObject;
using Palvenor::Game::Common::PoolRef;
using Palvenor::Game::Common::SpecialBlockType;

// A block placed at level start: its big object and, when linked, its four cell parts (top left,
// top right, bottom left, bottom right).
struct Placed2x2Block {
  GameObject* bigObject = nullptr;
  std::array<GameObject*, 4> cells{};
};

struct Block2x2Linking {
  // The kinds this mechanic links.
  std::function<bool(SpecialBlockType)> claims;
  // Whether the board's hits reach the cells.
  bool destructable = true;
  // Whether the cells are linked to their big object.
  bool linkCells = true;
};

// The linking at level start, for the claimed kinds: the big objects placed, in anchor order
// (row by row from the top, each row from the left). A big object of another kind than its
// anchor's is placed but left out of the list.
std::vector<Placed2x2Block> Link2x2Blocks(GameBoard& gameBoard, const Block2x2Linking& linking);

// The big object's block that a hit cell part belongs to; none for a cell without one.
SpecialBlock* ParentBlockOf(const Tile& cell);

// The cell parts go back to their pools and their cells are emptied.
void Free2x2Cells(GameBoard& gameBoard,
                  const std::vector<Palvenor::Engine::Ref<GameObject>>& cells);

// What every mechanic of one 2x2 kind answers to the board.
class Block2x2Mechanic : public IGameMechanic,
                         public ISpecialBlockGameMechanic,
                         public IMoreThanOneTileSizeGameMechanic,
                         public IGameMechanicDelayAfterDestroy,
                         public IAfterLevelReset,
                         public IBoosterAlteredGameMechanic {
 public:
  explicit Block2x2Mechanic(SpecialBlockType kind) : kind_(kind) {}

  bool IsIce() const override { return false; }
  bool IsObstacle() const override { return true; }
  bool IsComplexObstacle(const SpecialBlock* tile) const override;
  bool IsCurrentMechanic(const LevelTile* levelTile) const override;
  bool IsCurrentMechanic(const Tile* tile) const override;
  void Reset() override { opened_ = false; }

  bool IsMoreThanOneTileSize(const PieceObject* tile) const override;
  bool IsMoreThanOneTileSize(const LevelTile* tile) const override;

  // No booster reaches a 2x2 cell.
  bool IsBoosterDisabledForTile(const Tile*) const override { return true; }

  // The configured pause once after a block opened; reading it clears the request.
  float DelayAfterDestroy() const override;

  SpecialBlockType Kind() const { return kind_; }

 protected:
  // A block opened on the board: it pauses before its next gravity step.
  void MarkOpened(const GameBoard& gameBoard);

 private:
  SpecialBlockType kind_;
  mutable bool opened_ = false;
  float delay_ = 0;
};

}  // namespace Assets::Trellowin::Common::Mechanics
