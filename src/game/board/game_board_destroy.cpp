// Hits on the cell elements, blocks and collectables that an explosion reaches. Each hit goes to
// the mechanic that claims the object; a block that no mechanic claims is removed by the board
// itself, and a collectable that none claims is left alone.

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "game/board/game_board.hpp"
#include "game/board/neighbours.hpp"
#include "game/board/pieces/bomb_gem.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"

namespace Palvenor::Game::Common {

bool GameBoard::isIce(const LevelTile* levelTile) const {
  return GameMechanics.IsIce(levelTile);
}

// A null object, or one without a Tile, is no obstacle.
bool GameBoard::isObstacle(const Engine::GameObject* tile) const {
  const auto* piece = tile ? tile->GetComponent<Tile>() : nullptr;
  return piece && GameMechanics.IsObstacle(piece);
}

bool GameBoard::isComplexObstacle(const Engine::GameObject* tile) const {
  // Only blocks can be complex obstacles: the mechanics answer false for anything else.
  const auto* block = tile ? tile->GetComponent<SpecialBlock>() : nullptr;
  return block && GameMechanics.IsComplexObstacle(block);
}

// Finds the cell from the piece's own coordinates and answers false if that cell is outside the
// board or empty. Poisoned ice shields whatever stands on it; collectables and unbreakable pieces
// are refused wherever they stand.
bool GameBoard::isDestroyableItem(const Engine::GameObject* tile) const {
  const auto* piece = tile ? tile->GetComponent<Tile>() : nullptr;
  if (!piece) return false;
  // Cells are numbered row by row: on a board 9 wide, x 4 and y 2 give 4 + 2 * 9 = 22.
  const int index = piece->x + piece->y * level.width;
  if (index < 0 || index >= static_cast<int>(tiles.size()) || !tiles[index].TryGet()) return false;
  const LevelTile* cell = level.TileAt(piece->x, piece->y);
  if (cell && cell->elementType == ElementType::PoisonedIce) return false;
  return !tile->GetComponent<Collectable>() && !tile->GetComponent<Unbreakable>();
}

// An index outside the level is ignored, so callers may pass a failed lookup. An element that no
// mechanic claims stays as it is.
void GameBoard::DestroyElements(int idx) {
  if (idx < 0 || idx >= static_cast<int>(level.tiles.size())) return;
  const LevelTile* cell = level.tiles[idx].get();
  if (auto* mechanic = GameMechanics.FirstClaiming<Mechanics::IElementGameMechanic>(cell))
    mechanic->DestroyElement(idx, *this);
}

// Spreads an ordinary explosion to the blocks beside the piece, then hits the piece itself in case
// it is a block.
void GameBoard::DestroySpecialBlocks(Engine::GameObject* tile, bool didAnySpecialCandyExplode) {
  // A special blast reaches blocks only through its own blast list.
  if (didAnySpecialCandyExplode) return;
  const auto* piece = tile ? tile->GetComponent<Tile>() : nullptr;
  if (!piece) return;
  // Copied before any hit, so the neighbours are found from the original cell whatever the
  // mechanics do to the piece meanwhile.
  const int x = piece->x;
  const int y = piece->y;
  for (const glm::ivec2 step : kNeighbours)
    DestroySpecialBlocksInternal(GetTile(x + step.x, y + step.y), false, tile);
  // The piece's own hit comes last and passes null as the exploded tile, while the neighbours are
  // told which piece set them off.
  DestroySpecialBlocksInternal(tile, false, nullptr);
  UpdateGoalsAfterDestroy();
}

// Does nothing for null, for a piece that is not a block, for one that cannot be destroyed or is
// already counted as destroyed, and for one off the board. Callers can therefore pass any
// neighbour without testing it.
void GameBoard::DestroySpecialBlocksInternal(Engine::GameObject* tile,
                                             bool didAnySpecialCandyExplode,
                                             Engine::GameObject* explodedTile) {
  auto* block = tile ? tile->GetComponent<SpecialBlock>() : nullptr;
  if (!block || !block->destructable || block->countedAsDestroyed) return;
  const int index = IndexOf(tile);
  if (index < 0) return;
  if (auto* mechanic = GameMechanics.FirstClaiming<Mechanics::ISpecialBlockGameMechanic>(
          static_cast<const Tile*>(block))) {
    // A claiming mechanic takes over the whole hit: the goal count, score, effect and removal
    // below are skipped.
    mechanic->DestroyBlock(*block, index, *this, explodedTile, didAnySpecialCandyExplode);
    return;
  }
  // No mechanic claims the block: the board removes it.
  gameState.AddSpecialBlock(block->type);
  // Score and effect both read the piece, so they come before it goes back to the pool.
  UpdateScore(TileScore(tile));
  if (auto* effects = fxPool.TryGet())
    PlaceFromPool(effects->GetSpecialBlockExplosion(block->type), tile->GetTransform().Position());
  tiles[index] = PieceRef();
  ReturnToPool(*tile);
}

// Unlike blocks, the piece itself is hit first, names itself as the exploded tile, and is hit in a
// special blast too. Only an ordinary explosion goes on to the neighbours.
void GameBoard::DestroyCollectables(Engine::GameObject* tile, bool didAnySpecialCandyExplode) {
  DestroyCollectablesInternal(tile, didAnySpecialCandyExplode, tile);
  if (didAnySpecialCandyExplode) return;
  const auto* piece = tile ? tile->GetComponent<Tile>() : nullptr;
  if (!piece) return;
  const int x = piece->x;
  const int y = piece->y;
  for (const glm::ivec2 step : kNeighbours)
    DestroyCollectablesInternal(GetTile(x + step.x, y + step.y), false, tile);
}

// Gives null both for a piece that is no collectable and for a collectable that no mechanic
// claims, so one test covers both.
Mechanics::ICollectableGameMechanic* GameBoard::CollectableMechanicOf(
    const Engine::GameObject* tile) const {
  const auto* collectable = tile ? tile->GetComponent<Collectable>() : nullptr;
  if (!collectable) return nullptr;
  return GameMechanics.FirstClaiming<Mechanics::ICollectableGameMechanic>(
      static_cast<const Tile*>(collectable));
}

void GameBoard::DestroyCollectablesInternal(Engine::GameObject* tile,
                                            bool didAnySpecialCandyExplode,
                                            Engine::GameObject* explodedTile) {
  auto* collectable = tile ? tile->GetComponent<Collectable>() : nullptr;
  if (!collectable) return;
  auto* mechanic = CollectableMechanicOf(tile);
  // Items collected at the bottom are never destroyed by hits.
  if (!mechanic || mechanic->isCollectableByBottom()) return;
  // A collectable already off the board has no cell to pass to the mechanic, so the hit ends here.
  const int index = IndexOf(tile);
  if (index < 0) return;
  mechanic->DestroyCollectable(*collectable, index, *this, explodedTile, didAnySpecialCandyExplode);
}

// Goes through the pieces, not the cells: poisoned ice with no piece over it does not count.
bool GameBoard::AnyPieceOnPoisonedIce() const {
  return std::any_of(tiles.begin(), tiles.end(), [&](const PieceRef& entry) {
    const auto* object = entry.TryGet();
    const auto* piece = object ? object->GetComponent<Tile>() : nullptr;
    const LevelTile* cell = piece ? level.TileAt(piece->x, piece->y) : nullptr;
    return cell && cell->elementType == ElementType::PoisonedIce;
  });
}

// Sets the two goal flags once nothing of the kind is left and never clears them here. A level
// without chocolate gets its flag on the first call.
void GameBoard::UpdateGoalsAfterDestroy() {
  const bool chocolateLeft = std::any_of(tiles.begin(), tiles.end(), [](const PieceRef& entry) {
    const auto* object = entry.TryGet();
    return object && object->GetComponent<Chocolate>();
  });
  if (!chocolateLeft) {
    gameState.destroyedAllChocolates = true;
    if (auto* hud = gameUi.Get()) hud->UpdateGoals(gameState);
  }
  // The caller refreshes the goals.
  if (!AnyPieceOnPoisonedIce()) gameState.destroyedAllPoisonedIce = true;
}

// Counts striped candies destroyed while the event is active. Awarding is left out, so the striped
// pieces made from leftover moves add nothing to the total that EarnBonusRushProgress hands over.
void GameBoard::UpdateBonusRushCount(Engine::GameObject* tile) {
  if (currentlyAwarding || !tile || !tile->GetComponent<StripedCandy>()) return;
  const auto* rush = BonusRushManager::Instance.TryGet();
  if (!rush || !rush->IsBonusRushActive.Value()) return;
  // The count rises even without an effects pool; the particles are only for show.
  ++bonusRushCounter;
  if (auto* effects = fxPool.TryGet())
    if (auto* particles =
            PlaceFromPool(effects->bonusRushCounterParticles, tile->GetTransform().Position()))
      for (auto* system : particles->GetComponentsInChildren<Engine::ParticleSystem>())
        system->Play();
}

// Searches the whole world instead of the board's cells. One gem that is due is enough, and with
// no gems the answer is false.
bool GameBoard::isBombGemExploded() const {
  const auto gems = GetWorld().FindObjectsOfType<BombGem>();
  return std::any_of(gems.begin(), gems.end(),
                     [](const BombGem* gem) { return gem->IsBombShouldExplode(); });
}

}  // namespace Palvenor::Game::Common
