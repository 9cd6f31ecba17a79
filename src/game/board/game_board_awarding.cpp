// The end-of-level awarding.

#include "game/board/game_board.hpp"

namespace Palvenor::Game::Common {

Engine::Task<> GameBoard::AwardSpecialCandies() {
  co_return;
}
void GameBoard::EndAwardingSpecialCandies() {}

}  // namespace Palvenor::Game::Common
