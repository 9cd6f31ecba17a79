// Touch input and swaps.

#include "game/board/game_board.hpp"

namespace Palvenor::Game::Common {

void GameBoard::HandleInput() {}
void GameBoard::PerformMove() {}
Engine::GameObject* GameBoard::HitTest(glm::vec2) const {
  return nullptr;
}
bool GameBoard::AreNeighbours(int, int) const {
  return false;
}
bool GameBoard::IsCellOnIce(int) const {
  return false;
}

}  // namespace Palvenor::Game::Common
