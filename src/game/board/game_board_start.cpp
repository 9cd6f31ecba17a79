// The level start.

#include "game/board/game_board.hpp"

namespace Palvenor::Game::Common {

Engine::Task<> GameBoard::StartGame() {
  co_return;
}
Engine::Task<> GameBoard::PlaceBonus(DailyBonusType) {
  co_return;
}
void GameBoard::Continue(int) {}
void GameBoard::UpdateLimitText() {}
Engine::Task<> GameBoard::WaitForApplyingGravity() {
  co_return;
}

}  // namespace Palvenor::Game::Common
