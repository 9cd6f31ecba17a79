// Boosters.

#include "game/board/game_board.hpp"

namespace Palvenor::Game::Common {

void GameBoard::HandleBoosterInput(IBoosterButton&) {}
void GameBoard::HandleSwitchBoosterInput(IBoosterButton&) {}
bool GameBoard::CanApplyBooster(Engine::GameObject*) const {
  return false;
}
void GameBoard::ConsumeBooster(IBoosterButton&) {}
void GameBoard::ExplodeTileViaBooster(Engine::GameObject*) {}

}  // namespace Palvenor::Game::Common
