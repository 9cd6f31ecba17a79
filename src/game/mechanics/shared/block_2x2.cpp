/*
 * Placement and answering are separate here. Link2x2Blocks walks the level once to set the kinds
 * of the cell parts and collect anchors, then takes one big object per anchor from the pools and
 * ties it to its cells in both directions: BigBomb lists the cells, and each Linker4x4 points back
 * at the block. ParentBlockOf follows that back link from a hit cell, and Free2x2Cells takes the
 * cell parts off the board. Block2x2Mechanic uses none of these links; it compares kinds and holds
 * a pause that can be read once.
 */
#include "game/mechanics/shared/block_2x2.hpp"

#include "game/board/pieces/big_block_views.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"
#include "game/model/level.hpp"
#include "game/model/level_tiles.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

using Palvenor::Game::Common::BigBomb;
using Palvenor::Game::Common::Linker4x4;
using Palvenor::Game::Common::PieceRef;
using Palvenor::Game::Common::SpecialBlockTile;
using Palvenor::Game::Common::Unbreakable;

const SpecialBlockTile* BlockCell(const LevelTile* cell) {
  return dynamic_cast<const SpecialBlockTile*>(cell);
}

}  // namespace

std::vector<Placed2x2Block> Link2x2Blocks(GameBoard& gameBoard, const Block2x2Linking& linking) {
  const auto& level = gameBoard.level;
  const auto is2x2 = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < level.width && y < level.height &&
           gameBoard.Is4x4LevelTile(level.TileAt(x, y));
  };
  std::vector<glm::ivec2> anchors;
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      if (!is2x2(x, y)) continue;
      const auto* cell = BlockCell(level.TileAt(x, y));
      GameObject* piece = gameBoard.GetTile(x, y);
      auto* block = piece ? piece->GetComponent<SpecialBlock>() : nullptr;
      // The kind is copied before the claim test, so cell parts of kinds this mechanic does not
      // claim get theirs too.
      if (block && cell) block->type = cell->type;
      if (!cell || !linking.claims(cell->type)) continue;
      if (block) block->destructable = linking.destructable;
      // For a square on (3,4), (4,4), (3,5) and (4,5), only (3,4) has no 2x2 cell above or to the
      // left, so it alone becomes the anchor. The neighbour test counts 2x2 cells of every kind,
      // claimed or not.
      if (!is2x2(x, y - 1) && !is2x2(x - 1, y)) anchors.emplace_back(x, y);
    }
  }
  std::vector<Placed2x2Block> placed;
  auto* pools = gameBoard.tilePool.TryGet();
  if (!pools) return placed;
  for (const glm::ivec2 anchor : anchors) {
    const int index = gameBoard.CellIndex(anchor.x, anchor.y);
    const SpecialBlockType kind = BlockCell(level.TileAt(anchor.x, anchor.y))->type;
    if (index >= static_cast<int>(gameBoard.tilePositions.size())) continue;
    // The anchor's own centre moved half a cell right and half a cell down is the corner all four
    // cells share. World y falls as the row number grows, hence the minus.
    const glm::vec2 centre =
        gameBoard.tilePositions[index] + glm::vec2(gameBoard.tileW / 2, -gameBoard.tileH / 2);
    GameObject* big = TakeFromPool(pools->GetUnbreakableCollectionPool(kind), centre);
    if (!big) continue;
    const auto* bigBlock = big->GetComponent<SpecialBlock>();
    if (!bigBlock || bigBlock->type != kind) continue;
    Placed2x2Block block{.bigObject = big};
    const std::array<glm::ivec2, 4> square{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    // The cells are recorded even when linkCells is off; a cell without a piece stays null in its
    // place.
    for (std::size_t i = 0; i < square.size(); ++i)
      block.cells[i] = gameBoard.GetTile(anchor.x + square[i].x, anchor.y + square[i].y);
    if (linking.linkCells) {
      if (auto* bomb = big->GetComponent<BigBomb>()) {
        bomb->ResetBombState();
        // A pooled bomb may still list the cells of an earlier block, so the list is emptied
        // before the four new entries go in.
        bomb->Tiles.clear();
        for (GameObject* cell : block.cells) bomb->Tiles.emplace_back(cell);
      }
      for (GameObject* cell : block.cells)
        if (auto* linker = cell ? cell->GetComponent<Linker4x4>() : nullptr)
          linker->LinkToParent = const_cast<SpecialBlock*>(bigBlock);
    }
    placed.push_back(block);
  }
  return placed;
}

SpecialBlock* ParentBlockOf(const Tile& cell) {
  const auto* linker = cell.GetGameObject().GetComponent<Linker4x4>();
  auto* parent = linker ? linker->LinkToParent.TryGet() : nullptr;
  // A big object that is no longer active does not count as a parent, even while the link still
  // points at it.
  return parent && parent->GetGameObject().ActiveInHierarchy() ? parent : nullptr;
}

void Free2x2Cells(GameBoard& gameBoard,
                  const std::vector<Palvenor::Engine::Ref<GameObject>>& cells) {
  for (const auto& entry : cells) {
    GameObject* cell = entry.TryGet();
    if (!cell) continue;
    if (const auto* piece = cell->GetComponent<Tile>()) {
      const int index = gameBoard.CellIndex(piece->x, piece->y);
      // The cell is emptied only while it still holds this very object; a different piece that has
      // since taken the cell stays.
      if (index >= 0 && index < static_cast<int>(gameBoard.tiles.size()) &&
          gameBoard.tiles[index].TryGet() == cell)
        gameBoard.tiles[index] = PieceRef();
    }
    GameBoard::ReturnToPool(*cell);
  }
}

bool Block2x2Mechanic::IsComplexObstacle(const SpecialBlock* tile) const {
  // The cast selects the overload for board pieces. A null tile gives false, because the
  // dynamic_cast there yields null.
  return IsCurrentMechanic(static_cast<const Tile*>(tile));
}

bool Block2x2Mechanic::IsCurrentMechanic(const LevelTile* levelTile) const {
  const auto* cell = BlockCell(levelTile);
  return cell && cell->type == kind_;
}

bool Block2x2Mechanic::IsCurrentMechanic(const Tile* tile) const {
  const auto* block = dynamic_cast<const SpecialBlock*>(tile);
  return block && block->type == kind_;
}

bool Block2x2Mechanic::IsMoreThanOneTileSize(const PieceObject* tile) const {
  const auto* part = tile ? tile->GetComponent<Unbreakable>() : nullptr;
  return part && part->type == kind_;
}

bool Block2x2Mechanic::IsMoreThanOneTileSize(const LevelTile* tile) const {
  return IsCurrentMechanic(tile);
}

float Block2x2Mechanic::DelayAfterDestroy() const {
  // Several blocks opened before one read give a single pause: the first call returns delay_, the
  // next returns 0. The flag is mutable because this const query clears it.
  if (!opened_) return 0;
  opened_ = false;
  return delay_;
}

void Block2x2Mechanic::MarkOpened(const GameBoard& gameBoard) {
  opened_ = true;
  delay_ = gameBoard.gameConfig.afterTwoColorBombExplosionDelay;
}

}  // namespace Assets::Trellowin::Common::Mechanics
