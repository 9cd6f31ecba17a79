// Gravity, refill and the turn loop.

#include "game/board/game_board.hpp"

namespace Palvenor::Game::Common {

Engine::Task<> GameBoard::ApplyGravityAsync(float, Engine::CancellationToken) {
  co_return;
}
bool GameBoard::ApplyGravityInternal() {
  return false;
}
Engine::Task<bool> GameBoard::FillEmptyTiles() {
  co_return false;
}
bool GameBoard::CheckCollectables() {
  return false;
}
float GameBoard::getGravityFallSpeed() const {
  return 0;
}

}  // namespace Palvenor::Game::Common
