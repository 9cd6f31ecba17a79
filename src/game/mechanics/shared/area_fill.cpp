/*
 * Lays elements over a rectangle of cells and raises the matching goal to suit. `FillArea` walks
 * the cells, asks `IsEligible` about each and hands the accepted ones to `LayElement`, which
 * writes the kind into the level cell and the object into `tileElements`. The goal grows only
 * after an element was really laid, and the widgets are updated once at the end.
 */
#include "game/mechanics/shared/area_fill.hpp"

#include "game/board/pieces/special_block.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"
#include "game/model/goals.hpp"
#include "game/model/level_tiles.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

using Palvenor::Game::Common::CollectElementGoal;
using Palvenor::Game::Common::ElementType;
using Palvenor::Game::Common::HoleTile;
using Palvenor::Game::Common::PieceRef;
using enum Palvenor::Game::Common::SpecialBlockType;

// Laid elements lie under the cell's piece.
constexpr int kElementSortingOrder = -1;

// Both ends count. The test compares numeric values, so it depends on the order of the
// enumerators: one inserted between two bounds joins that range.
bool InRange(SpecialBlockType type, SpecialBlockType first, SpecialBlockType last) {
  return static_cast<int>(type) >= static_cast<int>(first) &&
         static_cast<int>(type) <= static_cast<int>(last);
}

bool IsEligible(const GameBoard& gameBoard, int x, int y) {
  const auto& level = gameBoard.level;
  // Checked before the index is formed: with cells numbered row by row, x = 9 on a board 9 wide
  // would otherwise land on the first cell of the next row.
  if (x < 0 || y < 0 || x >= level.width || y >= level.height) return false;
  const int index = gameBoard.CellIndex(x, y);
  if (index >= static_cast<int>(level.tiles.size())) return false;
  const auto* cell = level.tiles[index].get();
  if (!cell || cell->elementType != ElementType::None || dynamic_cast<const HoleTile*>(cell))
    return false;
  const GameObject* piece = PieceInCell(gameBoard, index);
  const auto* block = piece ? piece->GetComponent<SpecialBlock>() : nullptr;
  // A cell without a piece, or with a piece that is no special block, can take the element.
  return !block || !KeepsAreaFillOff(block->type);
}

}  // namespace

CollectElementGoal* FindElementGoal(const GameBoard& gameBoard, ElementType element) {
  for (const auto& goal : gameBoard.level.goals)
    if (auto* collect = dynamic_cast<CollectElementGoal*>(goal.get());
        collect && collect->elementType == element)
      return collect;
  return nullptr;
}

bool KeepsAreaFillOff(SpecialBlockType type) {
  return InRange(type, Lamp, GemGenerator) ||
         InRange(type, BonusGenerator, BonusDoubleGeneratorActivated2) ||
         type == RainbowTileGenerator || type == LampGenerator ||
         InRange(type, ColorGenerator, ColorGeneratorActive2);
}

// The index must belong to an existing level cell without an element: the cell is written
// directly, and an object already in the entry would be replaced without going back to its pool.
// `IsEligible` ensures both for `FillArea`.
PieceObject* LayElement(GameBoard& gameBoard, int index, ElementType element,
                        const Palvenor::Game::Common::PoolRef& pool) {
  if (index < 0 || index >= static_cast<int>(gameBoard.tilePositions.size())) return nullptr;
  GameObject* laid = TakeFromPool(pool, gameBoard.tilePositions[index]);
  // Leaving before any write keeps the cell's kind and its entry in step when the pool yields
  // nothing.
  if (!laid) return nullptr;
  SetSortingOrder(*laid, kElementSortingOrder);
  gameBoard.level.tiles[index]->elementType = element;
  if (index >= static_cast<int>(gameBoard.tileElements.size()))
    gameBoard.tileElements.resize(index + 1);
  gameBoard.tileElements[index] = PieceRef(laid);
  return laid;
}

// A 3 by 3 area with one hole and eight free cells lays 8, and a goal of 10 becomes 18. An area
// whose right is less than its left, or bottom less than its top, lays nothing.
int FillArea(GameBoard& gameBoard, ElementType element, const Palvenor::Game::Common::PoolRef& pool,
             CellArea area) {
  CollectElementGoal* goal = FindElementGoal(gameBoard, element);
  int laid = 0;
  for (int x = area.left; x <= area.right; ++x)
    for (int y = area.top; y <= area.bottom; ++y) {
      if (!IsEligible(gameBoard, x, y)) continue;
      if (!LayElement(gameBoard, gameBoard.CellIndex(x, y), element, pool)) continue;
      ++laid;
      if (goal) ++goal->amount;
    }
  if (auto* hud = gameBoard.gameUi.Get()) hud->RetargetElementGoals(element, gameBoard.gameState);
  return laid;
}

}  // namespace Assets::Trellowin::Common::Mechanics
