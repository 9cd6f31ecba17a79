#include "game/board/pieces/candy.hpp"

#include "engine/anim/animator.hpp"
#include "game/board/board_actions.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/model/game_state.hpp"

namespace Palvenor::Game::Common {
namespace {

constexpr const char* kLineSound = "LineVerticalHorizontal";
constexpr const char* kWrapSound = "CandyWrap";
constexpr const char* kColorBombSound = "ColorBomb";
// The wrapped gem's blast reaches this far from its cell.
constexpr int kWrappedReach = 1;

}  // namespace

TileList Candy::Explode() {
  if (GetGameObject().ActiveInHierarchy())
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger(kKillTrigger);
  return {Engine::Ref<Engine::GameObject>(GetGameObject())};
}

void Candy::ShowExplosionFx(FxPool& pool) {
  ShowEffectHere(pool.GetCandyExplosionPool(color));
}

void Candy::UpdateGameState(GameState& state) {
  if (isFromLamp)
    state.AddCandyFromLamp(color);
  else
    state.AddCandy(color);
}

TileList StripedCandy::Explode() {
  TileList line;
  std::vector<glm::vec2> cells;
  const Level& level = board->level;
  if (direction == StripeDirection::Horizontal) {
    for (int column = 0; column < level.width; ++column) {
      line.emplace_back(board->GetTile(column, y));
      cells.push_back(board->tilePositions[board->CellIndex(column, y)]);
    }
  } else {
    for (int row = 0; row < level.height; ++row) {
      line.emplace_back(board->GetTile(x, row));
      cells.push_back(board->tilePositions[board->CellIndex(x, row)]);
    }
  }
  cachedTiles.clear();
  cachedCells.clear();
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i]) {
      cachedTiles.push_back(line[i]);
      cachedCells.push_back(cells[i]);
    }
  return line;
}

// The beam lies on the cells of the line, not on the pictures in them: in a cascade a piece of
// the line may still be falling into its cell, or be above the board, hidden, on its way in.
void StripedCandy::ShowExplosionFx(FxPool& pool) {
  Candy::ShowExplosionFx(pool);
  const auto& beam = pool.GetStripedCandyExplosionPool(direction);
  for (const glm::vec2 cell : cachedCells) PlaceFromPool(beam, cell);
  PlayBoardSound(kLineSound);
}

TileList WrappedCandy::Explode() {
  TileList square;
  for (int dy = -kWrappedReach; dy <= kWrappedReach; ++dy)
    for (int dx = -kWrappedReach; dx <= kWrappedReach; ++dx)
      square.emplace_back(board->GetTile(x + dx, y + dy));
  return square;
}

void WrappedCandy::ShowExplosionFx(FxPool& pool) {
  Candy::ShowExplosionFx(pool);
  ShowEffectHere(pool.wrappedCandyExplosion);
  PlayBoardSound(kWrapSound);
}

TileList ColorBomb::Explode() {
  return {Engine::Ref<Engine::GameObject>(GetGameObject())};
}

void ColorBomb::ShowExplosionFx(FxPool& pool) {
  ShowEffectHere(pool.colorBombExplosion);
  PlayBoardSound(kColorBombSound);
}

}  // namespace Palvenor::Game::Common
