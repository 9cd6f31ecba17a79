/*
 * Answers the board's questions about its mechanics and runs their end-of-turn hooks as
 * coroutines. The yes-or-no questions stop at the first mechanic that qualifies, while the hooks
 * go through the list to its end.
 */
#include "game/board/mechanics/game_mechanics.hpp"

#include <algorithm>

#include "game/board/game_board.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Common {
namespace {

// A free function, so that the coroutine frame owns a share of the list; a member coroutine would
// hold only a pointer to a MechanicArray that may die while it is suspended.
Engine::Task<bool> AskEveryOne(std::shared_ptr<MechanicList> list,
                               Engine::Ref<GameBoard> gameBoard) {
  bool again = false;
  for (const auto& mechanic : *list)
    if (auto* check = dynamic_cast<Mechanics::ICheckBeforeTurnEnd*>(mechanic.get()))
      again = (co_await check->CheckBeforeTurnEnd(gameBoard)) || again;
  co_return again;
}

Engine::Task<> UpdateEveryOne(std::shared_ptr<MechanicList> list,
                              Engine::Ref<GameBoard> gameBoard) {
  for (const auto& mechanic : *list)
    if (auto* update = dynamic_cast<Mechanics::ITurnEndUpdate*>(mechanic.get()))
      co_await update->TurnEndUpdate(gameBoard);
}

}  // namespace

std::size_t MechanicArray::NextCapabilitySlot() {
  // Shared by all arrays, so a capability has the same slot in each of them.
  static std::size_t count = 0;
  return count++;
}

void MechanicArray::ResetAll() const {
  for (const auto& mechanic : *list_) mechanic->Reset();
}

bool MechanicArray::IsIce(const LevelTile* levelTile) const {
  // Both tests must hold for the same mechanic, so one that claims the cell without being ice does
  // not hide an ice mechanic in a later slot.
  return std::any_of(list_->begin(), list_->end(), [&](const auto& mechanic) {
    return mechanic->IsIce() && mechanic->IsCurrentMechanic(levelTile);
  });
}

bool MechanicArray::IsObstacle(const Tile* tile) const {
  return std::any_of(list_->begin(), list_->end(), [&](const auto& mechanic) {
    return mechanic->IsObstacle() && mechanic->IsCurrentMechanic(tile);
  });
}

bool MechanicArray::IsComplexObstacle(const SpecialBlock* block) const {
  // There is no separate claim test here; the mechanic judges the block itself.
  return std::any_of(list_->begin(), list_->end(),
                     [&](const auto& mechanic) { return mechanic->IsComplexObstacle(block); });
}

float MechanicArray::LargestDelayAfterDestroy() const {
  float largest = 0;
  Broadcast<Mechanics::IGameMechanicDelayAfterDestroy>(
      [&](const auto& mechanic) { largest = std::max(largest, mechanic.DelayAfterDestroy()); });
  return largest;
}

Engine::Task<bool> MechanicArray::CheckBeforeTurnEnd(Engine::Ref<GameBoard> gameBoard) const {
  return AskEveryOne(list_, std::move(gameBoard));
}

Engine::Task<> MechanicArray::TurnEndUpdate(Engine::Ref<GameBoard> gameBoard) const {
  return UpdateEveryOne(list_, std::move(gameBoard));
}

}  // namespace Palvenor::Game::Common
