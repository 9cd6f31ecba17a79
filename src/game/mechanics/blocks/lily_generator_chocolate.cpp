/*
 * Handles hits and turn ends for water lilies, items generators and chocolate. A lily needs one
 * hit to open and another to be collected, and closes again if the second does not come in time. A
 * generator gives an item on every hit and stays where it is. Chocolate is removed by a hit, and a
 * turn end that finds none destroyed since the previous one lets it spread to one more cell.
 * Lilies and chocolate therefore rely on TurnEndUpdate running once after each turn, as it also
 * resets their flags.
 */
#include "game/mechanics/blocks/lily_generator_chocolate.hpp"

#include "engine/anim/animator.hpp"
#include "engine/fx/particle_system.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

using ChocolatePiece = Palvenor::Game::Common::Chocolate;
using Palvenor::Game::Common::PieceRef;
using WaterLilyPiece = Palvenor::Game::Common::WaterLily;
using enum Palvenor::Game::Common::SpecialBlockType;

constexpr const char* kLilyOpens = "WaterLily";
constexpr const char* kLilyCloses = "WaterLilyActive";
constexpr const char* kGeneratorSound = "ItemsGenerator";
constexpr const char* kChocolateSound = "Chocolate";
constexpr const char* kGrowSound = "ChocolateExpand";

// Replaces the board's whole swap list; the hint groups are local and dropped. Needed after a
// change to the board outside a swap, since the old list may name candies that are gone.
void RefreshPossibleSwaps(GameBoard& gameBoard) {
  Palvenor::Game::Common::HintGroups hints;
  gameBoard.possibleSwaps = gameBoard.DetectPossibleSwaps(hints);
}

}  // namespace

WaterLilyGameMechanic::WaterLilyGameMechanic()
    : BlockMechanic({WaterLily, WaterLilyActive}, true, {WaterLily, WaterLilyActive}) {}

void WaterLilyGameMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                         PieceObject*, bool) {
  SpecialBlock* lily = ClaimedBlock(tile);
  if (!lily) return;
  if (lily->type == WaterLily) {
    lily->countedAsDestroyed = true;
    PeelLayer(gameBoard, *lily, blockIdx, WaterLilyActive, kLilyOpens, [](PieceObject& open) {
      // Protects the lily from the coming turn end, which closes open lilies that lack this flag.
      if (auto* active = open.GetComponent<WaterLilyPiece>()) active->JustActivated = true;
    });
    return;
  }
  GameObject& object = lily->GetGameObject();
  const glm::vec2 at = object.GetTransform().Position();
  if (auto* effects = gameBoard.fxPool.TryGet()) {
    TakeFromPool(effects->GetSpecialBlockExplosion(WaterLilyActive), at);
    if (GameObject* flying = TakeFromPool(effects->collectableWaterLilyPool, at))
      FlyToGoalPanel(gameBoard, *flying, kFlightSeconds);
  }
  lily->countedAsDestroyed = true;
  ReturnToPool(object);
  gameBoard.tiles[blockIdx] = PieceRef();
  gameBoard.gameState.AddSpecialBlock(WaterLilyActive);
  gameBoard.UpdateScore(BlockScore(gameBoard));
}

// Closes the open lilies that were not hit in time. One opened in turn 1 carries JustActivated, so
// the end of turn 1 only clears the flag; if it is not collected in turn 2, the end of that turn
// closes it.
Palvenor::Engine::Task<> WaterLilyGameMechanic::TurnEndUpdate(BoardRef gameBoard) {
  auto* board = gameBoard.TryGet();
  if (!board) co_return;
  // The lilies to close are gathered first, so that the board's cells are not changed while the
  // loop walks over them.
  std::vector<GameObject*> closing;
  for (const PieceRef& entry : board->tiles) {
    GameObject* object = entry.TryGet();
    const auto* lily = object ? object->GetComponent<WaterLilyPiece>() : nullptr;
    if (lily && lily->type == WaterLilyActive && !lily->JustActivated) closing.push_back(object);
  }
  for (GameObject* open : closing) {
    if (!board->tilePool) break;
    GameObject* closed = FlipInCell(*board, *open, board->tilePool->waterLilyPool);
    if (!closed) continue;
    CreateWaterLilyTurnBackParticles(*board, closed->GetTransform().Position());
    PlayBoardSound(kLilyCloses);
  }
  // A fresh pass after the flips, so it works on the pieces the board holds now. Clearing
  // JustActivated any earlier would close lilies opened this very turn.
  for (const PieceRef& entry : board->tiles) {
    GameObject* object = entry.TryGet();
    if (auto* lily = object ? object->GetComponent<WaterLilyPiece>() : nullptr) {
      lily->JustActivated = false;
      lily->countedAsDestroyed = false;
    }
  }
}

void WaterLilyGameMechanic::CreateWaterLilyTurnBackParticles(GameBoard& gameBoard,
                                                             glm::vec2 position) {
  auto* effects = gameBoard.fxPool.TryGet();
  GameObject* particles =
      effects ? TakeFromPool(effects->waterLilyTurnBackParticles, position) : nullptr;
  if (!particles) return;
  for (auto* system : particles->GetComponentsInChildren<Palvenor::Engine::ParticleSystem>())
    system->Play();
}

ItemsGeneratorGameMechanic::ItemsGeneratorGameMechanic()
    : BlockMechanic({ItemsGenerator}, true, {ItemsGenerator}) {}

// Neither clears nor replaces the cell, so the generator can be hit again without limit, and each
// hit adds to the count and the score. Without an effects pool no item flies, but the hit still
// counts.
void ItemsGeneratorGameMechanic::DestroyBlock(Tile& tile, int, GameBoard& gameBoard, PieceObject*,
                                              bool) {
  SpecialBlock* generator = ClaimedBlock(tile);
  if (!generator) return;
  GameObject& object = generator->GetGameObject();
  if (auto* animator = object.GetComponent<Palvenor::Engine::Animator>())
    animator->SetTrigger(kActivateTrigger);
  const glm::vec2 at = object.GetTransform().Position();
  if (auto* effects = gameBoard.fxPool.TryGet()) {
    TakeFromPool(effects->GetSpecialBlockExplosion(ItemsGenerator), at);
    if (GameObject* item = TakeFromPool(effects->collectableItemFromItemsGeneratorPool, at))
      FlyToGoalPanel(gameBoard, *item, kFlightSeconds);
  }
  gameBoard.gameState.AddSpecialBlock(ItemsGenerator);
  gameBoard.UpdateScore(BlockScore(gameBoard));
  PlayBoardSound(kGeneratorSound);
}

ChocolateGameMechanic::ChocolateGameMechanic() : BlockMechanic({Chocolate}, false, {}) {}

void ChocolateGameMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                         PieceObject*, bool) {
  auto* chocolate = dynamic_cast<ChocolatePiece*>(&tile);
  if (!chocolate) return;
  PeelLayer(gameBoard, *chocolate, blockIdx, std::nullopt, kChocolateSound);
  explodedChocolate = true;
}

// Chocolate destruction is noticed in two ways: by the flag from DestroyBlock and by a rise in the
// collected count, which also catches chocolate counted by other routes. With 4 counted at the
// last turn end and 6 now, growth is skipped; with 4 and still no flag, it goes ahead.
Palvenor::Engine::Task<> ChocolateGameMechanic::TurnEndUpdate(BoardRef gameBoard) {
  if (auto* board = gameBoard.TryGet()) {
    const int counted = board->gameState.collectedSpecialBlocks[Chocolate];
    if (counted > countedByLastTurnEnd_) explodedChocolate = true;
    countedByLastTurnEnd_ = counted;
    board->UpdateGoalsAfterDestroy();
    if (!explodedChocolate) Grow(*board);
  }
  // Reset on every turn end, grown or not, so that one destroyed chocolate holds back growth for a
  // single turn only.
  explodedChocolate = false;
  co_return;
}

// Adds at most one chocolate per call, on a neighbour of an existing one that passes the spread
// check. With no chocolate on the board or no fitting neighbour, nothing changes and no sound
// plays.
void ChocolateGameMechanic::Grow(GameBoard& gameBoard) {
  std::vector<GameObject*> sources;
  for (const PieceRef& entry : gameBoard.tiles)
    if (GameObject* object = entry.TryGet(); object && object->GetComponent<ChocolatePiece>())
      sources.push_back(object);
  if (sources.empty()) return;
  GameObject* target = FindSpreadTarget(
      gameBoard, std::move(sources),
      [&](const GameObject& neighbour) { return IsSpreadableNeighbour(gameBoard, neighbour); });
  if (!target) return;
  const auto* piece = target->GetComponent<Tile>();
  // The new chocolate takes over the neighbour's cell and coordinates, so these are read before
  // the neighbour goes back to its pool.
  CreateChocolate(gameBoard, piece->x, piece->y);
  ReturnToPool(*target);
  PlayBoardSound(kGrowSound);
  RefreshPossibleSwaps(gameBoard);
}

// Puts a pooled chocolate into the cell and overwrites its entry; returning the former piece to
// its pool is left to the caller. Gives null, with the cell untouched, when there is no tile pool,
// the index is outside the board or the pool yields nothing.
PieceObject* ChocolateGameMechanic::CreateChocolate(GameBoard& gameBoard, int x, int y) {
  const int index = gameBoard.CellIndex(x, y);
  if (!gameBoard.tilePool || index < 0 || index >= static_cast<int>(gameBoard.tiles.size()))
    return nullptr;
  const glm::vec2 at = index < static_cast<int>(gameBoard.tilePositions.size())
                           ? gameBoard.tilePositions[index]
                           : glm::vec2{};
  GameObject* chocolate = TakeFromPool(gameBoard.tilePool->chocolatePool, at);
  if (!chocolate) return nullptr;
  if (auto* piece = chocolate->GetComponent<Tile>()) {
    // A pooled piece may still hold the place of its last use, so its board and coordinates are
    // set anew.
    piece->board = &gameBoard;
    piece->x = x;
    piece->y = y;
  }
  gameBoard.tiles[index] = PieceRef(chocolate);
  gameBoard.CreateSpawnParticles(at);
  return chocolate;
}

}  // namespace Assets::Trellowin::Common::Mechanics
