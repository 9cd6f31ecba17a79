// Hits on the cell elements, blocks and collectables that an explosion reaches.

#include "game/board/game_board.hpp"

namespace Palvenor::Game::Common {

bool GameBoard::isIce(const LevelTile*) const {
  return false;
}
bool GameBoard::isObstacle(const Engine::GameObject*) const {
  return false;
}
bool GameBoard::isComplexObstacle(const Engine::GameObject*) const {
  return false;
}
bool GameBoard::isDestroyableItem(const Engine::GameObject*) const {
  return false;
}
void GameBoard::DestroyElements(int) {}
void GameBoard::DestroySpecialBlocks(Engine::GameObject*, bool) {}
void GameBoard::DestroySpecialBlocksInternal(Engine::GameObject*, bool, Engine::GameObject*) {}
void GameBoard::DestroyCollectables(Engine::GameObject*, bool) {}
void GameBoard::DestroyCollectablesInternal(Engine::GameObject*, bool, Engine::GameObject*) {}
void GameBoard::UpdateGoalsAfterDestroy() {}
void GameBoard::UpdateBonusRushCount(Engine::GameObject*) {}
bool GameBoard::isBombGemExploded() const {
  return false;
}

}  // namespace Palvenor::Game::Common
