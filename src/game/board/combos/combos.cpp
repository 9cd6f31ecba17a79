/*
 * Carries out the combinations on the board. The line and square ones centre on the cell of tileB,
 * gather the pieces they hit in a list and only then destroy them through DestroyAll, with the
 * pair's own pieces as sources. A colour bomb with a gem first awaits ColorBombCombo::Resolve,
 * which removes the bomb and starts the rays, and then clears or converts the gems of that colour.
 * The cells and positions needed are read before the first piece goes, because the pair may be
 * among the pieces destroyed.
 */
#include "game/board/combos/combos.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/services.hpp"
#include "game/board/board_actions.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/color_bomb_rays.hpp"
#include "game/board/pieces/effect_templates.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Common {
namespace {

constexpr const char* kColorBombSound = "ColorBomb";
constexpr const char* kLinesSound = "LineVerticalHorizontal";
constexpr const char* kWrapSound = "CandyWrap";
// The big bomb's flash shows a moment after both colour bombs went off.
constexpr double kBigBombEffectDelay = 0.05;
// How far from the target cell the wrapped pair reaches.
constexpr int kWrappedPairReach = 2;
// The three rows or columns of a wide sweep: one either side of the target cell.
constexpr int kWideSweep[] = {-1, 0, 1};

// The centre of the piece's cell, not of the piece itself, which may still be on its way there.
// The piece's x and y must name a cell of the board.
glm::vec2 CellCentre(const GameBoard& board, const Tile& tile) {
  return board.tilePositions[board.CellIndex(tile.x, tile.y)];
}

// Where the piece is at this moment, which can differ from its cell's centre while it moves.
glm::vec2 PositionOf(const Engine::GameObject& piece) {
  return piece.GetTransform().Position();
}

// The pieces now in the cells of both pieces of the pair; a blast they cause does not set them
// off again.
TileList SourcesIn(const GameBoard& board, const Tile& first, const Tile& second) {
  return {Engine::Ref<Engine::GameObject>(board.GetTile(first.x, first.y)),
          Engine::Ref<Engine::GameObject>(board.GetTile(second.x, second.y))};
}

bool Listed(const TileList& tiles, const Engine::GameObject* piece) {
  return std::any_of(tiles.begin(), tiles.end(),
                     [&](const auto& listed) { return listed == piece; });
}

void DestroyAll(GameBoard& board, const TileList& tiles, const TileList& sources) {
  // Works from a finished list, so what one blast changes on the board does not alter which pieces
  // are chosen.
  for (const auto& piece : tiles) board.ExplodeTileNonRecursive(piece.TryGet(), sources);
}

// A row adds each of its pieces, a column only those not listed yet; every cell that holds a
// piece shows a beam either way, on the cell, so that the beam runs straight along the line's
// cells even past a piece still falling in from above the board.
void SweepRow(GameBoard& board, FxPool& fxPool, TileList& tiles, int y) {
  // A line off the board adds nothing, so a wide sweep can pass its offsets as they are: at y = 0
  // it asks for rows -1, 0 and 1, and two remain.
  if (y < 0 || y >= board.level.height) return;
  for (int x = 0; x < board.level.width; ++x)
    if (auto* piece = board.GetTile(x, y)) {
      tiles.emplace_back(piece);
      PlaceFromPool(fxPool.horizontalStripedCandyExplosion,
                    board.tilePositions[board.CellIndex(x, y)]);
    }
}

void SweepColumn(GameBoard& board, FxPool& fxPool, TileList& tiles, int x) {
  if (x < 0 || x >= board.level.width) return;
  for (int y = 0; y < board.level.height; ++y)
    if (auto* piece = board.GetTile(x, y)) {
      // A piece where this column crosses a swept row is already listed and would otherwise be
      // destroyed twice; it still gets its vertical beam. This holds only while rows are swept
      // before columns, because SweepRow does not look for repeats.
      if (!Listed(tiles, piece)) tiles.emplace_back(piece);
      PlaceFromPool(fxPool.verticalStripedCandyExplosion,
                    board.tilePositions[board.CellIndex(x, y)]);
    }
}

// Every gem of the colour, from the last cell to the first.
template <class Each>
void ForEachCandyOf(GameBoard& board, CandyColor color, Each each) {
  // The index is signed so that the loop can end below 0, also when there are no cells. Each cell
  // is read when its turn comes, so a callback may refill the cell it was given: the loop does not
  // return to it.
  for (int i = static_cast<int>(board.tiles.size()) - 1; i >= 0; --i) {
    Engine::GameObject* piece = board.tiles[i].TryGet();
    const auto* candy = piece ? piece->GetComponent<Candy>() : nullptr;
    if (candy && candy->color == color) each(*piece, i);
  }
}

// Every gem of the colour goes and a new piece takes its cell; the new pieces, in that order.
template <class Make>
TileList ConvertColour(GameBoard& board, CandyColor color, Make make) {
  TileList made;
  const int width = board.level.width;
  ForEachCandyOf(board, color, [&](Engine::GameObject& piece, int i) {
    // The old gem goes first because the new piece takes its cell. The index turns back into a
    // cell row by row: with a width of 9, i = 22 is x = 4, y = 2.
    board.ExplodeTileNonRecursive(&piece);
    made.emplace_back(make(i % width, i / width));
  });
  PlayBoardSound(kColorBombSound);
  return made;
}

template <class Kind>
const Kind* OneOf(const Engine::Ref<Tile>& a, const Engine::Ref<Tile>& b) {
  // When both pieces are of the kind the first one wins; when neither is, the result is null.
  if (const auto* first = dynamic_cast<const Kind*>(a.TryGet())) return first;
  return dynamic_cast<const Kind*>(b.TryGet());
}

}  // namespace

Engine::Task<> ColorBombCombo::Resolve(GameBoard& board, FxPool& fxPool) {
  Tile* bomb = dynamic_cast<ColorBomb*>(tileA.TryGet()) ? tileA.TryGet() : tileB.TryGet();
  const glm::vec2 target = CellCentre(board, *tileB);
  // What the bomb takes, every gem of the other piece's colour, seen before anything goes.
  const Candy* other = OneOf<Candy>(tileA, tileB);
  // Either piece may be the bomb, so the rays start from the bomb's own cell while the effect is
  // placed on tileB's; the two differ when the bomb is tileA.
  const glm::vec2 from = bomb ? CellCentre(board, *bomb) : target;
  std::vector<glm::vec2> taken;
  if (other)
    ForEachCandyOf(board, other->color,
                   [&](Engine::GameObject& piece, int) { taken.push_back(PositionOf(piece)); });
  // Only the bomb is removed here. The gems stay for the derived combination, which awaits this
  // step and then deals with them.
  if (bomb) board.ExplodeTileNonRecursive(&bomb->GetGameObject());
  Engine::GameObject* blast = PlaceFromPool(fxPool.colorBombExplosion, target);
  // The rays are optional: with no effect placed, no ray component on it or no gem in the pair,
  // the combination goes on without them.
  if (auto* rays = blast ? blast->GetComponent<ColorBombRays>() : nullptr; rays && other)
    rays->RunTo(from, taken, GlintOf(other->color));
  PlayBoardSound(kColorBombSound);
  co_return;
}

Engine::Task<> ColorBombWithCandyCombo::Resolve(GameBoard& board, FxPool& fxPool) {
  const Candy* candy = OneOf<Candy>(tileA, tileB);
  // Kept by value, since the gem it comes from is among those cleared below.
  const CandyColor color = candy->color;
  co_await ColorBombCombo::Resolve(board, fxPool);
  ForEachCandyOf(board, color,
                 [&](Engine::GameObject& piece, int) { board.ExplodeTileNonRecursive(&piece); });
  PlayBoardSound(kColorBombSound);
}

Engine::Task<> ColorBombWithStripedCandyCombo::Resolve(GameBoard& board, FxPool& fxPool) {
  const CandyColor color = OneOf<StripedCandy>(tileA, tileB)->color;
  co_await ColorBombCombo::Resolve(board, fxPool);
  // The direction is drawn for each gem separately, so one combination can mix both kinds of
  // stripe.
  TileList made = ConvertColour(board, color, [&](int x, int y) {
    const bool vertical = Engine::Rng().Range(0, 2) == 1;
    return vertical ? board.CreateVerticalStripedTile(x, y, color)
                    : board.CreateHorizontalStripedTile(x, y, color);
  });
  // The board fires the new pieces, and the combination completes only after that task has.
  co_await board.ExplodeGeneratedTilesAsync(std::move(made));
}

Engine::Task<> ColorBombWithWrappedCandyCombo::Resolve(GameBoard& board, FxPool& fxPool) {
  const CandyColor color = OneOf<WrappedCandy>(tileA, tileB)->color;
  co_await ColorBombCombo::Resolve(board, fxPool);
  // As with the striped gem, the whole colour is converted before the new pieces are handed over
  // to be fired.
  TileList made = ConvertColour(board, color,
                                [&](int x, int y) { return board.CreateWrappedTile(x, y, color); });
  co_await board.ExplodeGeneratedTilesAsync(std::move(made));
}

Engine::Task<> TwoColorBombCombo::Resolve(GameBoard& board, FxPool& fxPool) {
  const TileList sources = SourcesIn(board, *tileA, *tileB);
  const glm::vec2 start = CellCentre(board, *tileA);
  // The call comes after this method has moved on, so it captures the pool and the position by
  // value and needs neither the pieces nor the combination. The flash belongs to tileA's cell, not
  // to tileB's as in the other combinations.
  board.DelayedCall(kBigBombEffectDelay,
                    [pool = fxPool.bigBombExplosionPool, start] { PlaceFromPool(pool, start); });
  for (int i = static_cast<int>(board.tiles.size()) - 1; i >= 0; --i) {
    Engine::GameObject* piece = board.tiles[i].TryGet();
    // A piece with none of these four components stays where it is.
    if (piece && (piece->GetComponent<Candy>() || piece->GetComponent<ColorBomb>() ||
                  piece->GetComponent<SpecialBlock>() || piece->GetComponent<Collectable>()))
      board.ExplodeTileNonRecursive(piece, sources);
  }
  PlayBoardSound(kColorBombSound);
  co_return;
}

void TwoStripedCandyCombo::ExplodeRow(GameBoard& board, FxPool& fxPool, TileList& tiles, int y) {
  SweepRow(board, fxPool, tiles, y);
}

void TwoStripedCandyCombo::ExplodeColumn(GameBoard& board, FxPool& fxPool, TileList& tiles, int x) {
  SweepColumn(board, fxPool, tiles, x);
}

Engine::Task<> TwoStripedCandyCombo::Resolve(GameBoard& board, FxPool& fxPool) {
  const TileList sources = SourcesIn(board, *tileB, *tileA);
  const int x = tileB->x;
  const int y = tileB->y;
  const auto* first = dynamic_cast<const StripedCandy*>(tileA.TryGet());
  const auto* second = dynamic_cast<const StripedCandy*>(tileB.TryGet());
  TileList tiles;
  // Two stripes of one direction widen to three lines: both horizontal at y = 4 take rows 3, 4 and
  // 5. A mixed pair takes one row and one column. Both casts hold because the detector makes this
  // combination only for two striped gems.
  if (first->direction == StripeDirection::Horizontal &&
      second->direction == StripeDirection::Horizontal) {
    for (const int dy : kWideSweep) ExplodeRow(board, fxPool, tiles, y + dy);
  } else if (first->direction == StripeDirection::Vertical &&
             second->direction == StripeDirection::Vertical) {
    for (const int dx : kWideSweep) ExplodeColumn(board, fxPool, tiles, x + dx);
  } else {
    ExplodeRow(board, fxPool, tiles, y);
    ExplodeColumn(board, fxPool, tiles, x);
  }
  DestroyAll(board, tiles, sources);
  PlayBoardSound(kLinesSound);
  co_return;
}

void WrappedWithStripedCandyCombo::ExplodeRow(GameBoard& board, FxPool& fxPool, TileList& tiles,
                                              int y) {
  SweepRow(board, fxPool, tiles, y);
}

void WrappedWithStripedCandyCombo::ExplodeColumn(GameBoard& board, FxPool& fxPool, TileList& tiles,
                                                 int x) {
  SweepColumn(board, fxPool, tiles, x);
}

Engine::Task<> WrappedWithStripedCandyCombo::Resolve(GameBoard& board, FxPool& fxPool) {
  const TileList sources = SourcesIn(board, *tileB, *tileA);
  const int x = tileB->x;
  const int y = tileB->y;
  TileList tiles;
  // The stripe's direction plays no part. Rows go first so that the nine pieces of the crossing
  // are listed once: on a full 9 x 9 board, away from the edges, 27 from the rows and 18 more from
  // the columns make 45.
  for (const int dy : kWideSweep) ExplodeRow(board, fxPool, tiles, y + dy);
  for (const int dx : kWideSweep) ExplodeColumn(board, fxPool, tiles, x + dx);
  DestroyAll(board, tiles, sources);
  PlayBoardSound(kLinesSound);
  co_return;
}

Engine::Task<> TwoWrappedCandyCombo::Resolve(GameBoard& board, FxPool& fxPool) {
  const TileList sources = SourcesIn(board, *tileB, *tileA);
  const int x = tileB->x;
  const int y = tileB->y;
  // Read before DestroyAll, after which the piece may no longer be there to ask.
  const glm::vec2 target = CellCentre(board, *tileB);
  TileList tiles;
  // The loops visit a cell once, so no check for repeats is needed. Around the corner 0,0 only the
  // nine cells from 0,0 to 2,2 are on the board.
  for (int row = y - kWrappedPairReach; row <= y + kWrappedPairReach; ++row)
    for (int column = x - kWrappedPairReach; column <= x + kWrappedPairReach; ++column)
      if (auto* piece = board.GetTile(column, row)) tiles.emplace_back(piece);
  DestroyAll(board, tiles, sources);
  PlaceFromPool(fxPool.wrappedCandyExplosion, target);
  PlayBoardSound(kWrapSound);
  co_return;
}

}  // namespace Palvenor::Game::Common
