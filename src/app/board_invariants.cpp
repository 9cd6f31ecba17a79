/*
 * Goes through the board cell by cell and compares each piece and element with the level's cell,
 * the piece's own Tile, its pool and its place on screen. Broken rules are gathered as text, so
 * one call reports them together; only a board whose lists do not fit its size is given up at
 * once. The tween service decides whether a piece's position can be judged yet, and PiecesInMotion
 * asks the same service about the whole board.
 */
#include "app/board_invariants.hpp"

#include <map>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "game/board/game_board.hpp"
#include "game/core/object_pool.hpp"

namespace Palvenor::App {
namespace {

using Game::Common::ElementType;
using Game::Common::GameBoard;
using Game::Common::PoolRef;
namespace Common = Game::Common;

// A picture this close to its cell centre, in world units, stands there.
constexpr float kPositionTolerance = 0.5f;

struct Cell {
  int x;
  int y;
};

std::string Named(const Cell& cell) {
  return fmt::format("({}, {})", cell.x, cell.y);
}

// Gives null for None and for a value without a case here; CheckElement then checks only that some
// element is shown. A new element type needs its case for its kind to be compared.
const PoolRef* ElementPool(const Common::TilePool& pools, ElementType element) {
  switch (element) {
    case ElementType::Honey:
      return &pools.honeyPool;
    case ElementType::Ice:
      return &pools.icePool;
    case ElementType::Ice2:
      return &pools.ice2Pool;
    case ElementType::Syrup1:
      return &pools.syrup1Pool;
    case ElementType::Syrup2:
      return &pools.syrup2Pool;
    case ElementType::PoisonedIce:
      return &pools.poisonedIcePool;
    case ElementType::TransporterClockwise:
      return &pools.transporterClockwise;
    case ElementType::TransporterAnticlockwise:
      return &pools.transporterAnticlockwise;
    case ElementType::RainbowTile1:
      return &pools.rainbowTile1Pool;
    case ElementType::RainbowTile2:
      return &pools.rainbowTile2Pool;
    case ElementType::None:
      break;
  }
  return nullptr;
}

// The pool an object came from stands for its kind when CheckElement compares elements. Null if
// the object carries no pool mark or its pool is gone.
const Core::ObjectPool* PoolOf(const Engine::GameObject& object) {
  const auto* mark = object.GetComponent<Core::PooledObject>();
  return mark ? mark->pool.TryGet() : nullptr;
}

// The element drawn in a cell, if any is shown: an entry that went back to its pool is none.
const Engine::GameObject* ShownElement(const GameBoard& board, int index) {
  // The element list is not among those whose size CheckBoardAtRest verifies, so a short list is
  // caught here and its missing entries count as no element.
  if (index >= static_cast<int>(board.tileElements.size())) return nullptr;
  const auto* element = board.tileElements[index].TryGet();
  return element && element->ActiveSelf() ? element : nullptr;
}

void CheckElement(const GameBoard& board, const Cell& cell, std::vector<std::string>& broken) {
  const Common::LevelTile* levelCell = board.level.TileAt(cell.x, cell.y);
  // A position without a level cell is treated like a cell that wants no element, so anything
  // shown there is reported.
  const ElementType wanted = levelCell ? levelCell->elementType : ElementType::None;
  const auto* shown = ShownElement(board, board.CellIndex(cell.x, cell.y));
  const auto* pools = board.tilePool.TryGet();
  if (wanted == ElementType::None) {
    if (shown)
      broken.push_back(fmt::format("cell {} shows an element '{}' but its level cell has none",
                                   Named(cell), shown->Name()));
    return;
  }
  // Kinds are compared by pool: if the level cell has Ice, an object from honeyPool is reported
  // even though an element is shown.
  const PoolRef* pool = pools ? ElementPool(*pools, wanted) : nullptr;
  if (!shown) {
    broken.push_back(fmt::format("cell {} shows no element but its level cell has {}", Named(cell),
                                 Engine::EnumName(wanted)));
  } else if (pool && pool->TryGet() && PoolOf(*shown) != pool->TryGet()) {
    broken.push_back(fmt::format("cell {} shows the element '{}' but its level cell has {}",
                                 Named(cell), shown->Name(), Engine::EnumName(wanted)));
  }
}

}  // namespace

std::vector<std::string> CheckBoardAtRest(const GameBoard& board) {
  std::vector<std::string> broken;
  const int width = board.level.width;
  const int height = board.level.height;
  const auto cells = static_cast<std::size_t>(width) * height;
  // The loop below uses cell indices to read the cell centres, so lists of the wrong length end
  // the check here with this one message.
  if (board.tiles.size() != cells || board.tilePositions.size() != cells) {
    broken.push_back(fmt::format("the board has {} cells and {} cell centres for {} x {}",
                                 board.tiles.size(), board.tilePositions.size(), width, height));
    return broken;
  }
  auto& tweens = board.GetWorld().Tweens();
  // Remembers the first cell in which each piece was met. A piece held by cells (1, 0) and (2, 0)
  // is reported at (2, 0), with (1, 0) named as the other.
  std::map<const Engine::GameObject*, Cell> seen;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Cell cell{x, y};
      CheckElement(board, cell, broken);
      const auto* piece = board.GetTile(x, y);
      if (!piece) continue;
      const std::string name = fmt::format("the piece '{}' in cell {}", piece->Name(), Named(cell));
      if (auto [first, fresh] = seen.emplace(piece, cell); !fresh)
        broken.push_back(fmt::format("{} stands in cell {} too", name, Named(first->second)));
      if (dynamic_cast<const Common::HoleTile*>(board.level.TileAt(x, y)))
        broken.push_back(fmt::format("{} stands in a hole", name));
      if (!piece->ActiveSelf()) broken.push_back(fmt::format("{} is back in its pool", name));
      const auto* tile = piece->GetComponent<Common::Tile>();
      // Without a Tile there are no coordinates to compare, so the rest of the checks are skipped
      // for this piece and the loop goes on to the next cell.
      if (!tile) {
        broken.push_back(fmt::format("{} is no board piece", name));
        continue;
      }
      if (tile->x != x || tile->y != y)
        broken.push_back(fmt::format("{} takes itself for ({}, {})", name, tile->x, tile->y));
      const glm::vec2 centre = board.tilePositions[board.CellIndex(x, y)];
      const glm::vec2 drawn = piece->GetTransform().Position();
      // An offset of (0.3, 0.3) is about 0.42 away and passes; one of (0.6, 0) is reported. A
      // tweening piece is exempt because its picture may rightly be between two cells.
      if (!tweens.IsTweening(*piece) && glm::distance(drawn, centre) > kPositionTolerance)
        broken.push_back(
            fmt::format("{} is drawn at ({:.1f}, {:.1f}), its cell centre is "
                        "({:.1f}, {:.1f})",
                        name, drawn.x, drawn.y, centre.x, centre.y));
    }
  }
  return broken;
}

// Looks at pieces only, not at elements, and passes over empty cells. The first moving piece
// settles the answer.
bool PiecesInMotion(const GameBoard& board) {
  auto& tweens = board.GetWorld().Tweens();
  for (const auto& piece : board.tiles)
    if (const auto* object = piece.TryGet(); object && tweens.IsTweening(*object)) return true;
  return false;
}

}  // namespace Palvenor::App
