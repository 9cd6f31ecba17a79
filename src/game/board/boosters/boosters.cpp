/*
 * Clears or replaces pieces around the one the player tapped. The boosters that need the tapped
 * cell copy its coordinates before they remove anything, since the piece may be gone by the time
 * they are used. The square and the cross pass each cell through ExplodeCell, which filters it,
 * while the other two act on the tapped piece directly.
 */
#include "game/board/boosters/boosters.hpp"

#include "game/board/game_board.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/tile.hpp"

namespace Palvenor::Game::Common {
namespace {

// The bomb's square reaches one cell each way.
constexpr int kBombReach = 1;

// Cells off the board, empty cells and pieces that explosions may not take are passed over.
void ExplodeCell(GameBoard& board, int x, int y) {
  Engine::GameObject* piece = board.GetTile(x, y);
  const auto* tile = piece ? piece->GetComponent<Tile>() : nullptr;
  if (tile && tile->destructable) board.ExplodeTileViaBooster(piece);
}

}  // namespace

void LollipopBooster::Resolve(GameBoard& board, Engine::GameObject& tile) {
  board.ExplodeTileViaBooster(&tile);
}

void BombBooster::Resolve(GameBoard& board, Engine::GameObject& tile) {
  const auto* piece = tile.GetComponent<Tile>();
  const int x = piece->x;
  const int y = piece->y;
  // Near an edge the square shrinks: a tap on cell 0,0 tries nine cells, of which four lie on the
  // board.
  for (int row = y - kBombReach; row <= y + kBombReach; ++row)
    for (int column = x - kBombReach; column <= x + kBombReach; ++column)
      ExplodeCell(board, column, row);
}

void CrossBooster::Resolve(GameBoard& board, Engine::GameObject& tile) {
  const auto* piece = tile.GetComponent<Tile>();
  const int x = piece->x;
  const int y = piece->y;
  if (auto* effects = board.fxPool.TryGet()) {
    const glm::vec2 at = tile.GetTransform().Position();
    PlaceFromPool(effects->verticalProjectileExplosion, at);
    PlaceFromPool(effects->horizontalProjectileExplosion, at);
  }
  // Both sweeps leave out the tapped cell, which goes last and is asked for once: 8 + 8 + 1 cells
  // on a 9 x 9 board.
  for (int column = 0; column < board.level.width; ++column)
    if (column != x) ExplodeCell(board, column, y);
  for (int row = 0; row < board.level.height; ++row)
    if (row != y) ExplodeCell(board, x, row);
  ExplodeCell(board, x, y);
}

void ColorBombBooster::Resolve(GameBoard& board, Engine::GameObject& tile) {
  const auto* piece = tile.GetComponent<Tile>();
  const int x = piece->x;
  const int y = piece->y;
  // The old piece goes first, as the colour bomb takes the same cell.
  board.ExplodeTile(&tile, false);
  board.CreateColorBomb(x, y);
}

}  // namespace Palvenor::Game::Common
