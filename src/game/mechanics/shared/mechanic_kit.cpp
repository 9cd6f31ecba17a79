/*
 * Holds the pool, sound and score helpers and the replacement patterns built from them.
 * TakeFromPool and ReturnToPool are the two ends of an object's use; TakeSuccessor adds the cell
 * data a replacement needs, and PeelLayer and FlipInCell then swap it into the board's list. Both
 * take the new piece while the old one still stands, since its position and cell are read from it.
 * A missing pool, sprite or sound manager makes a helper do nothing or return none, so callers
 * need to check only the objects they get back.
 */
#include "game/mechanics/shared/mechanic_kit.hpp"

#include <array>

#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/core/object_pool.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/model/list_shuffle.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

using Palvenor::Game::Common::PieceRef;
using Palvenor::Game::Common::TileScoreType;

// Left, right, below, above: the order in which a spread looks at the neighbours of a source.
constexpr std::array<glm::ivec2, 4> kSpreadOrder{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
constexpr const char* kArrivalSound = "GoalDzinj";
// A flying object passes over the board and the HUD's panels.
constexpr int kFlyingSortingOrder = 100;

}  // namespace

void ReturnToPool(GameObject& object) {
  // An object that has a PooledObject but no pool set is switched off as well.
  if (auto* pooled = object.GetComponent<Palvenor::Core::PooledObject>(); pooled && pooled->pool)
    pooled->pool->ReturnObject(object);
  else
    object.SetActive(false);
}

GameObject* TakeFromPool(const PoolRef& pool, glm::vec2 position) {
  auto* source = pool.TryGet();
  if (!source) return nullptr;
  GameObject& object = source->GetObject();
  // Only the position is set. Sorting order, cell and look are left from the last use, and the
  // caller must set those it relies on.
  object.GetTransform().SetPosition(position);
  return &object;
}

void SetSortingOrder(GameObject& object, int order) {
  if (auto* sprite = object.GetComponent<Palvenor::Engine::SpriteRenderer>())
    sprite->SetSortingOrder(order);
}

int SortingOrderOf(const GameObject& object) {
  const auto* sprite = object.GetComponent<Palvenor::Engine::SpriteRenderer>();
  // An object without a sprite reads as 0, and SetSortingOrder ignores it, so saving and restoring
  // an order works for it too.
  return sprite ? sprite->SortingOrder() : 0;
}

void PlayMechanicSound(std::string_view name) {
  if (auto* sounds = Palvenor::Core::SoundManager::instance.TryGet()) sounds->PlaySound(name);
}

int BlockScore(const GameBoard& gameBoard) {
  return gameBoard.gameConfig.GetTileScore(TileScoreType::SpecialBlock);
}

GameObject* PieceInCell(const GameBoard& gameBoard, int index) {
  // An index off the board gives the same answer as an empty cell, so callers cannot tell the two
  // apart.
  if (index < 0 || index >= static_cast<int>(gameBoard.tiles.size())) return nullptr;
  return gameBoard.tiles[index].TryGet();
}

GameObject* TakeSuccessor(GameBoard& gameBoard, const PoolRef& pool, const Tile& old) {
  GameObject* successor = TakeFromPool(pool, old.GetGameObject().GetTransform().Position());
  if (!successor) return nullptr;
  SetSortingOrder(*successor, 0);
  if (auto* piece = successor->GetComponent<Tile>()) {
    piece->board = &gameBoard;
    piece->x = old.x;
    piece->y = old.y;
  }
  // A pooled block may come back still marked from its earlier destruction; with the mark left on,
  // it would start out as already counted.
  if (auto* block = successor->GetComponent<SpecialBlock>()) block->countedAsDestroyed = false;
  return successor;
}

GameObject* PeelLayer(GameBoard& gameBoard, SpecialBlock& hit, int blockIdx,
                      std::optional<SpecialBlockType> next, std::string_view sound,
                      const std::function<void(GameObject& successor)>& carry) {
  GameObject* successor = nullptr;
  if (next && gameBoard.tilePool)
    successor = TakeSuccessor(gameBoard, gameBoard.tilePool->GetSpecialBlockPool(*next), hit);
  // The hook runs while the hit block is still untouched in its cell, so it can read the marks it
  // copies over.
  if (successor && carry) carry(*successor);
  // The kind is read before the object goes back to its pool, and the count and the explosion both
  // use this copy.
  const SpecialBlockType kind = hit.type;
  GameObject& object = hit.GetGameObject();
  gameBoard.gameState.AddSpecialBlock(kind);
  gameBoard.UpdateScore(BlockScore(gameBoard));
  if (auto* effects = gameBoard.fxPool.TryGet())
    TakeFromPool(effects->GetSpecialBlockExplosion(kind), object.GetTransform().Position());
  ReturnToPool(object);
  // With no successor this stores an empty reference, which is how the last layer clears its cell.
  // The index is not checked here, so blockIdx must be a valid cell.
  gameBoard.tiles[blockIdx] = PieceRef(successor);
  PlayMechanicSound(sound);
  return successor;
}

void FlyToGoalPanel(GameBoard& gameBoard, GameObject& flying, double seconds) {
  // The order is saved before it is raised, so a piece at order 3 flies at 100 and goes back to
  // its pool at 3 again.
  const int order = SortingOrderOf(flying);
  SetSortingOrder(flying, kFlyingSortingOrder);
  auto* hud = gameBoard.gameUi.Get();
  GameObject* panel = hud ? hud->GoalGroup() : nullptr;
  // Without a panel the object flies to where it already is, so the completion step still runs and
  // returns it to its pool.
  const glm::vec2 target =
      panel ? panel->GetTransform().Position() : flying.GetTransform().Position();
  gameBoard.GetWorld()
      .Tweens()
      .MoveWorld(flying, target, seconds)
      .SetLink(gameBoard.LevelToken())
      .OnComplete([object = PieceRef(flying), order] {
        PlayMechanicSound(kArrivalSound);
        auto* arrived = object.TryGet();
        if (!arrived) return;
        SetSortingOrder(*arrived, order);
        ReturnToPool(*arrived);
      });
}

bool IsSpreadableNeighbour(const GameBoard& gameBoard, const GameObject& neighbour) {
  const auto* piece = neighbour.GetComponent<Tile>();
  if (!piece || neighbour.GetComponent<SpecialBlock>() ||
      neighbour.GetComponent<Palvenor::Game::Common::Collectable>())
    return false;
  // Cells are numbered row by row: on a board 9 wide, (2,3) is cell 29.
  const int index = piece->x + piece->y * gameBoard.level.width;
  return index >= 0 && index < static_cast<int>(gameBoard.tiles.size());
}

GameObject* FindSpreadTarget(const GameBoard& gameBoard, std::vector<GameObject*> sources,
                             const std::function<bool(const GameObject& neighbour)>& accepts) {
  // The list is taken by value, so the caller's order stays as it was. Every source must be
  // non-null and have a Tile, since both are used unchecked below.
  Palvenor::Core::ListShuffle::Shuffle(sources);
  for (GameObject* source : sources) {
    const auto* piece = source->GetComponent<Tile>();
    for (const glm::ivec2 step : kSpreadOrder) {
      GameObject* neighbour = gameBoard.GetTile(piece->x + step.x, piece->y + step.y);
      // Chance lies only in the order of the sources: one with accepted neighbours on the left and
      // above always gives the left one.
      if (neighbour && accepts(*neighbour)) return neighbour;
    }
  }
  return nullptr;
}

GameObject* FlipInCell(GameBoard& gameBoard, GameObject& old, const PoolRef& otherState) {
  const auto* piece = old.GetComponent<Tile>();
  if (!piece) return nullptr;
  const int index = gameBoard.CellIndex(piece->x, piece->y);
  const glm::vec2 cell = index >= 0 && index < static_cast<int>(gameBoard.tilePositions.size())
                             ? gameBoard.tilePositions[index]
                             : old.GetTransform().Position();
  GameObject* flipped = TakeSuccessor(gameBoard, otherState, *piece);
  if (!flipped) return nullptr;
  // The successor was put where the old piece stood, which may be off the cell's centre while that
  // piece is moving, so it is set to the cell's own position.
  flipped->GetTransform().SetPosition(cell);
  ReturnToPool(old);
  if (index >= 0 && index < static_cast<int>(gameBoard.tiles.size()))
    gameBoard.tiles[index] = PieceRef(flipped);
  return flipped;
}

}  // namespace Assets::Trellowin::Common::Mechanics
