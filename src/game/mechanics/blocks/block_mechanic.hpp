#pragma once
// What every block mechanic shares: it claims a set of block kinds, in the level file and on the
// board, says whether its blocks are obstacles and which of its kinds are complex obstacles (a
// hit on them is left wholly to it), and peels, removes or flips the blocks it claims when hit.

#include <optional>
#include <vector>

#include "game/board/mechanics/game_mechanic.hpp"
#include "game/model/board_enumerations.hpp"

namespace Assets::Trellowin::Common::Mechanics {

using Palvenor::Game::Common::SpecialBlockType;

class BlockMechanic : public IGameMechanic, public ISpecialBlockGameMechanic {
 public:
  BlockMechanic(std::vector<SpecialBlockType> claims, bool obstacle,
                std::vector<SpecialBlockType> complex);

  bool IsIce() const override { return false; }
  bool IsObstacle() const override { return obstacle_; }
  bool IsComplexObstacle(const SpecialBlock* tile) const override;
  bool IsCurrentMechanic(const LevelTile* levelTile) const override;
  bool IsCurrentMechanic(const Tile* tile) const override;
  void Reset() override {}

 protected:
  bool Claims(SpecialBlockType type) const;
  // The hit piece as the block it is; none for a piece of a kind not claimed.
  SpecialBlock* ClaimedBlock(Tile& tile) const;

 private:
  std::vector<SpecialBlockType> claims_;
  bool obstacle_;
  std::vector<SpecialBlockType> complex_;
};

// A block of stacked layers: each hit takes the top layer off and shows the one under it, the
// last hit empties the cell. The chain lists the kinds from the top layer to the last one.
class LayeredBlockMechanic : public BlockMechanic {
 public:
  explicit LayeredBlockMechanic(std::vector<SpecialBlockType> chain);

  void DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject* explodedTile,
                    bool didAnySpecialCandyExplode) override;

 protected:
  // The kind that takes the cell after a hit on this one; none on the last layer.
  virtual std::optional<SpecialBlockType> Successor(SpecialBlockType hit) const;
  // Runs after every hit, the last one included.
  virtual void AfterHit() {}

 private:
  std::vector<SpecialBlockType> chain_;
};

}  // namespace Assets::Trellowin::Common::Mechanics
