// Building the board for a level: the level file, the mechanics' and counters' reset, the HUD,
// the pieces in two passes (fixed pieces first, so that random gems see them), the cells and
// elements, the camera, a reshuffle when the opening board offers no move, and the conveyors.

#include <algorithm>

#include "game/board/game_board.hpp"
#include "game/core/object_pool.hpp"
#include "game/model/file_utils.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Common {

std::vector<PoolRef> GameBoard::Pools() const {
  if (!pools_.empty() &&
      std::all_of(pools_.begin(), pools_.end(), [](const PoolRef& pool) { return bool(pool); }))
    return pools_;
  std::vector<PoolRef> found;
  const auto gather = [&](const Engine::Component* holder) {
    if (!holder) return;
    for (auto* pool : holder->GetGameObject().GetComponentsInChildren<Core::ObjectPool>(true))
      found.emplace_back(*pool);
  };
  gather(tilePool.TryGet());
  gather(fxPool.TryGet());
  return found;
}

void GameBoard::InitializeObjectPools() {
  pools_ = Pools();
  for (const auto& pool : pools_) pool->Initialize();
}

void GameBoard::LoadLevel() {
  gameConfig = LoadGameConfiguration();
  ResetLevelData();
}

void GameBoard::ResetLevelData() {
  canSkipAwarding = false;
  const int selected = PuzzleMatchManager::instance->lastSelectedLevel;
  BuildLevel(Common::LoadLevel(selected));
}

void GameBoard::BuildLevel(Level newLevel) {
  EndLevelLifetime();
  canSkipAwarding = false;
  level = std::move(newLevel);
  if (auto* bar = boosterBar.Get()) bar->SetData(level);
  const auto cells = static_cast<std::size_t>(level.width) * level.height;
  tiles.clear();
  tiles.reserve(cells);
  tileElements.clear();
  tileElements.reserve(cells);
  GameMechanics.ResetAll();
  CollectEligibleCollectables();
  ResetCountersAndHud();
  ResetPools();
  tilePositions.clear();
  possibleSwaps.clear();
  tiles.assign(cells, PieceRef());
  PlaceLevelPieces(false);
  PlaceLevelPieces(true);
  LayOutCells();
  CreateCellElements();
  GameMechanics.Broadcast<Mechanics::IAfterLevelReset>(
      [&](auto& mechanic) { mechanic.OnAfterLevelReset(*this); });
  SizeCamera();
  DetectSwapsAtSetUp();
  transporterController = Transporter(level);
  transporterController.UpdateTransporterSprites(*this);
  FillAbsentLevelCells();
  bonusRushCounter = 0;
}

// Refills may bring what the level's collect goals ask for, as often as they ask.
void GameBoard::CollectEligibleCollectables() {
  using enum CollectableType;
  eligibleCollectables.clear();
  for (const auto& goal : level.goals) {
    const auto* collect = dynamic_cast<const CollectCollectableGoal*>(goal.get());
    if (!collect) continue;
    // The new layered collectable drops as its full item.
    const CollectableType kind = collect->collectableType == NewMultilayerCollectableLayer1
                                     ? NewMultilayerCollectableLayer3
                                     : collect->collectableType;
    // An amount of 0 or below is counted from the level's cells and brings nothing by refill.
    const auto times = static_cast<std::size_t>(std::max(0, collect->amount));
    eligibleCollectables.insert(eligibleCollectables.end(), times, kind);
  }
  std::erase(eligibleCollectables, MovableWaterlilly);
  if (level.dropMultilayerCollectable)
    eligibleCollectables.push_back(MultilayerCollectableWithDropLayer3);
  if (!level.dropNewMultilayerCollectable)
    std::erase(eligibleCollectables, NewMultilayerCollectableLayer3);
  if (level.stopDropCherryCollectable) std::erase(eligibleCollectables, Cherry);
}

void GameBoard::ResetCountersAndHud() {
  remainedMoves = 0;
  currentlyAwarding = false;
  currentLimit = level.limit;
  gameState.Reset();
  // A level's analytics count its own boosters only.
  ResetBoosterUsing();
  if (auto* hud = gameUi.Get()) {
    hud->SetLimitType(level.limitType);
    hud->SetLimit(level.limit);
    hud->SetLevel(level.id);
    hud->SetGoals(level, true);
    hud->InitializeProgressBar(level.score1, level.score2, level.score3);
  }
  UpdateScore(0);
}

// Every piece, element, cell and effect of the last level goes back to its pool.
void GameBoard::ResetPools() {
  for (const auto& pool : Pools()) pool->Reset();
}

void GameBoard::FillAbsentLevelCells() {
  for (auto& cell : level.tiles)
    if (!cell) cell = std::make_unique<EmptyTile>();
}

}  // namespace Palvenor::Game::Common
