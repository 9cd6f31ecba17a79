// Match handling, explosions and the making of special pieces.

#include "game/board/game_board.hpp"

namespace Palvenor::Game::Common {

Engine::Task<bool> GameBoard::HandleMatches(bool, Engine::CancellationToken) {
  co_return false;
}
void GameBoard::ExplodeTile(Engine::GameObject*, bool) {}
void GameBoard::ExplodeTileRecursive(Engine::GameObject*, TileList&) {}
void GameBoard::ExplodeTileNonRecursive(Engine::GameObject*, const TileList&) {}
Engine::Task<> GameBoard::ExplodeGeneratedTilesAsync(TileList) {
  co_return;
}
Engine::GameObject* GameBoard::CreateColorBomb(int, int) {
  return nullptr;
}
Engine::GameObject* GameBoard::CreateHorizontalStripedTile(int, int, CandyColor) {
  return nullptr;
}
Engine::GameObject* GameBoard::CreateVerticalStripedTile(int, int, CandyColor) {
  return nullptr;
}
Engine::GameObject* GameBoard::CreateWrappedTile(int, int, CandyColor) {
  return nullptr;
}

}  // namespace Palvenor::Game::Common
