// The cells under the pieces: every cell that is part of the board (holes are not) gets its
// frame and a background cell, dark and light in turn, and the cell elements that no mechanic
// makes (the conveyor cells) are placed by the board itself.

#include "engine/render/renderer2d.hpp"
#include "game/board/game_board.hpp"

namespace Palvenor::Game::Common {
namespace {

// The conveyor lies under the pieces that ride it.
constexpr int kConveyorSortingOrder = -3;

bool IsHole(const LevelTile* cell) {
  return dynamic_cast<const HoleTile*>(cell) != nullptr;
}

void SetSortingOrder(Engine::GameObject& object, int order) {
  if (auto* sprite = object.GetComponent<Engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}

}  // namespace

void GameBoard::LayOutCells() {
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      const glm::vec2 centre = CellPosition(x, y);
      if (auto* piece = GetTile(x, y)) piece->GetTransform().SetPosition(centre);
      tilePositions.push_back(centre);
      if (IsHole(level.TileAt(x, y))) continue;
      const bool dark = (x + y) % 2 == 0;
      PlaceFromPool(dark ? tilePool->darkBgTilePool : tilePool->lightBgTilePool, centre);
      PlaceFromPool(tilePool->framePool, centre);
    }
  }
  ClipPiecesToBoard();
}

void GameBoard::CreateCellElements() {
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      const int index = CellIndex(x, y);
      const LevelTile* cell = level.TileAt(x, y);
      if (auto* maker = GameMechanics.FirstClaiming<Mechanics::IElementGameMechanic>(cell)) {
        maker->CreateElement(*this, *cell, index);
        continue;
      }
      const PoolRef* conveyor = nullptr;
      if (cell && cell->elementType == ElementType::TransporterClockwise)
        conveyor = &tilePool->transporterClockwise;
      if (cell && cell->elementType == ElementType::TransporterAnticlockwise)
        conveyor = &tilePool->transporterAnticlockwise;
      Engine::GameObject* element =
          conveyor ? PlaceFromPool(*conveyor, tilePositions[index]) : nullptr;
      if (element) SetSortingOrder(*element, kConveyorSortingOrder);
      tileElements.emplace_back(element);
    }
  }
}

}  // namespace Palvenor::Game::Common
