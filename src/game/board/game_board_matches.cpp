// Match handling, explosions and the making of special pieces. A pass clears every selected
// match of the board at once, makes the special piece each long match earns and hands the board
// to the turn loop; an explosion gathers the whole chain of blasts first and then clears it.

#include <algorithm>

#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "game/board/game_board.hpp"
#include "game/board/game_board_cells_view.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/core/object_pool.hpp"
#include "game/core/sound/sound_manager.hpp"

namespace Palvenor::Game::Common {
namespace {

constexpr const char* kMatchSound = "Trellowin";
constexpr const char* kSpecialCreatedSound = "BoosterCreated";
// A line of this many makes a striped gem; longer ones a colour bomb or a wrapped gem.
constexpr std::size_t kStripedMatchSize = 4;
constexpr std::size_t kBigMatchSize = 5;

// A null piece counts as not held. Without that test, an entry whose object is gone would also
// read as null and match it.
bool Holds(const TileList& list, const Engine::GameObject* piece) {
  return piece && std::any_of(list.begin(), list.end(),
                              [&](const PieceRef& entry) { return entry.TryGet() == piece; });
}

}  // namespace

// The order of the tests decides the score: a special candy that also carries a Tile must be
// caught before the plain Tile test, which would give it the normal score.
int GameBoard::TileScore(const Engine::GameObject* tile) const {
  if (!tile) return gameConfig.defaultTileScore;
  if (IsSpecialCandy(tile)) return gameConfig.GetTileScore(TileScoreType::SpecialCandy);
  if (tile->GetComponent<SpecialBlock>())
    return gameConfig.GetTileScore(TileScoreType::SpecialBlock);
  if (tile->GetComponent<Collectable>()) return gameConfig.GetTileScore(TileScoreType::Collectable);
  if (tile->GetComponent<Tile>()) return gameConfig.GetTileScore(TileScoreType::NormalCandy);
  return gameConfig.defaultTileScore;
}

// Only the object is put away here; the cell list is left alone, so the caller has to empty the
// piece's cell itself.
void GameBoard::ReturnToPool(Engine::GameObject& piece) {
  if (auto* pooled = piece.GetComponent<Core::PooledObject>(); pooled && pooled->pool)
    pooled->pool->ReturnObject(piece);
  else
    piece.SetActive(false);
}

void GameBoard::PlayBoardSound(std::string_view name) {
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(name);
}

// The turn loop's step picks the take. PerformMove sets it to 0 and each ApplyGravityAsync adds 1,
// so a swap's own match plays take 0 and its first cascade take 1.
void GameBoard::PlayMatchSound() const {
  if (auto* sounds = Core::SoundManager::instance.TryGet())
    sounds->PlayTake(kMatchSound, autoCombinationStep);
}

// Groups keep the order and sizes of the matches, so groups[m] belongs to matches[m].
// HandleMatches takes them before the first explosion, since explosions empty the very cells the
// matches name.
std::vector<TileList> GameBoard::MatchedPieces() const {
  std::vector<TileList> pieces;
  pieces.reserve(matches.size());
  for (const Match& match : matches) {
    TileList group;
    for (const TileDef cell : match.tiles) group.emplace_back(GetTile(cell.x, cell.y));
    pieces.push_back(std::move(group));
  }
  return pieces;
}

// False means nothing matched and no gravity was started, so the caller must bring the board to
// rest. True comes only after the nested turn loop has returned, which can also be because it was
// cancelled; callers therefore check their token afterwards.
Engine::Task<bool> GameBoard::HandleMatches(bool isPlayerMatch, Engine::CancellationToken token) {
  matches = SelectMatches(GameBoardCells(*this));
  if (matches.empty()) co_return false;
  const std::vector<TileList> groups = MatchedPieces();
  // Once set, this holds for the later matches of the same pass too, and it lengthens the wait
  // before gravity.
  bool anySpecialMatched = false;
  for (std::size_t m = 0; m < matches.size(); ++m) {
    const TileList& group = groups[m];
    const MatchType type = matches[m].type;
    // Drawn for every match, player move or not.
    const int pick = Engine::Rng().Range(0, static_cast<int>(group.size()));
    Engine::GameObject* randomTile = group[pick].TryGet();
    // Cell and colour are read before the explosions below, because a cleared piece no longer has
    // an index.
    const int randomIndex = IndexOf(randomTile);
    const auto* randomCandy = randomTile ? randomTile->GetComponent<Candy>() : nullptr;
    const CandyColor randomColor = randomCandy ? randomCandy->color : CandyColor::Blue;

    if (std::any_of(group.begin(), group.end(), [](const PieceRef& entry) {
          const auto* piece = entry.TryGet();
          return piece &&
                 (piece->GetComponent<StripedCandy>() || piece->GetComponent<WrappedCandy>());
        }))
      anySpecialMatched = true;
    for (const PieceRef& entry : group) {
      Engine::GameObject* piece = entry.TryGet();
      ExplodeTile(piece, anySpecialMatched && IsSpecialCandy(piece));
    }

    if (group.size() < kStripedMatchSize) continue;
    int x = 0;
    int y = 0;
    CandyColor color = CandyColor::Blue;
    if (isPlayerMatch) {
      // After a swap the special piece appears where a moved piece landed, taken from the
      // coordinates ExchangeForMove stored, as the cell itself is empty by now. On a board 9 wide,
      // a drag from cell 20 to 21 gives column 21 % 9 = 3 and row 21 / 9 = 2.
      if (Holds(group, lastSelectedTile.TryGet())) {
        x = lastSelectedTileX;
        y = lastSelectedTileY;
        color = lastSelectedCandyColor;
      } else if (Holds(group, lastOtherSelectedTile.TryGet())) {
        x = lastOtherSelectedTileX;
        y = lastOtherSelectedTileY;
        color = lastOtherSelectedCandyColor;
      } else {
        // A long match that contains neither swapped piece is cleared but earns no special piece
        // in a player's pass.
        continue;
      }
    } else {
      // An earlier match's blast may already have taken the picked piece off the board, which
      // leaves no cell for a special piece.
      if (randomIndex < 0) continue;
      x = randomIndex % level.width;
      y = randomIndex / level.width;
      color = randomColor;
    }
    if (group.size() == kStripedMatchSize) {
      // Nothing in this pass sets the direction, so a cascade's stripes follow the one
      // StartValidSwap stored last.
      if (swapDirection == SwapDirection::Horizontal)
        CreateHorizontalStripedTile(x, y, color);
      else
        CreateVerticalStripedTile(x, y, color);
    } else if (group.size() >= kBigMatchSize) {
      if (type == MatchType::TShaped || type == MatchType::LShaped)
        CreateWrappedTile(x, y, color);
      else
        CreateColorBomb(x, y);
    }
  }
  // The longer delay wins: with a special matched, a fall delay of 0.2 and a mechanic asking for
  // 0.5, gravity waits 0.5.
  const float wait = std::max(anySpecialMatched ? gameConfig.gravityFallDelay : 0.0f,
                              GameMechanics.LargestDelayAfterDestroy());
  // The nested loop calls HandleMatches again and overwrites the matches member, so nothing after
  // this may read it.
  co_await ApplyGravityAsync(wait, token);
  co_return true;
}

// Pieces are cleared in two rounds over the gathered chain: ordinary ones first, then complex
// obstacles, which also receive the tile that started it. The score is summed and added once at
// the end.
void GameBoard::ExplodeTile(Engine::GameObject* tile, bool didAnySpecialCandyExplode) {
  TileList gathered;
  ExplodeTileRecursive(tile, gathered);
  int score = 0;
  for (const PieceRef& entry : gathered) {
    Engine::GameObject* object = entry.TryGet();
    const int index = IndexOf(object);
    // A piece without a cell has already left the board, perhaps through an earlier hit in this
    // chain, and must not score twice.
    if (index >= 0 && !isComplexObstacle(object)) {
      const bool destroyable = isDestroyableItem(object);
      // Needs no null test, since ExplodeTileRecursive gathers only objects that have a Tile.
      auto* piece = object->GetComponent<Tile>();
      if (destroyable) {
        if (auto* effects = fxPool.TryGet()) piece->ShowExplosionFx(*effects);
        UpdateBonusRushCount(object);
        piece->UpdateGameState(gameState);
        score += TileScore(object);
      }
      if (!isObstacle(object)) DestroyElements(index);
      DestroySpecialBlocks(object, didAnySpecialCandyExplode);
      DestroyCollectables(object, didAnySpecialCandyExplode);
      if (destroyable) {
        // The hits above may have moved things; the cell that still holds it is emptied.
        const int cell = IndexOf(object);
        if (cell >= 0) tiles[cell] = PieceRef();
        ReturnToPool(*object);
      }
    }
    PlayMatchSound();
  }
  for (const PieceRef& entry : gathered) {
    Engine::GameObject* object = entry.TryGet();
    if (IndexOf(object) < 0 || !isComplexObstacle(object)) continue;
    DestroySpecialBlocksInternal(object, didAnySpecialCandyExplode, tile);
    DestroyCollectablesInternal(object, didAnySpecialCandyExplode, tile);
  }
  UpdateScore(score);
  if (auto* hud = gameUi.Get()) hud->UpdateGoals(gameState);
}

// Walks the chain depth first and changes no cells itself. A piece that is not destroyable has no
// blast but is still listed, so that ExplodeTile can deal it its hit.
void GameBoard::ExplodeTileRecursive(Engine::GameObject* tile, TileList& explodedTiles) {
  auto* piece = tile ? tile->GetComponent<Tile>() : nullptr;
  if (!piece) return;
  TileList blast;
  if (isDestroyableItem(tile)) blast = piece->Explode();
  // Listed before its blast is followed, which ends the recursion: if A reaches B and B's blast
  // holds A, Holds finds A and stops there.
  explodedTiles.emplace_back(tile);
  for (const PieceRef& entry : blast) {
    Engine::GameObject* reached = entry.TryGet();
    const auto* reachedPiece = reached ? reached->GetComponent<Tile>() : nullptr;
    if (!reachedPiece || !reachedPiece->destructable || Holds(explodedTiles, reached)) continue;
    ExplodeTileRecursive(reached, explodedTiles);
  }
}

// Hits a single piece on behalf of a blast. An empty explodeByTiles means no special piece caused
// the hit.
void GameBoard::ExplodeTileNonRecursive(Engine::GameObject* tile, const TileList& explodeByTiles) {
  if (!tile) return;
  // Items collected at the bottom only leave the board there.
  if (const auto* collectable = tile->GetComponent<Collectable>()) {
    for (std::size_t slot = 0; slot < GameMechanics.Size(); ++slot) {
      auto& mechanic = GameMechanics[slot];
      const auto* collecting = dynamic_cast<const Mechanics::ICollectableGameMechanic*>(&mechanic);
      if (collecting && mechanic.IsCurrentMechanic(static_cast<const Tile*>(collectable)) &&
          collecting->isCollectableByBottom())
        return;
    }
  }
  auto* piece = tile->GetComponent<Tile>();
  if (!piece || !piece->destructable) return;
  const int index = IndexOf(tile);
  if (index < 0) return;
  const bool specialHit = !explodeByTiles.empty();
  if (!isComplexObstacle(tile)) {
    const bool destroyable = isDestroyableItem(tile);
    // A special piece that is not among the causes sets off its own chain. One that is among them
    // is already going off, so it is cleared like a plain piece instead of blasting again.
    if (destroyable && IsSpecialCandy(tile) && !Holds(explodeByTiles, tile)) {
      // Its blast holds its own cell: that clears, shows, counts and scores it too.
      for (const PieceRef& entry : piece->Explode()) ExplodeTile(entry.TryGet(), true);
    } else if (destroyable) {
      if (auto* effects = fxPool.TryGet()) piece->ShowExplosionFx(*effects);
      UpdateBonusRushCount(tile);
      piece->UpdateGameState(gameState);
      UpdateScore(TileScore(tile));
    }
    if (!isObstacle(tile)) DestroyElements(index);
    DestroyCollectables(tile, specialHit);
    if (destroyable) {
      // The calls above may have emptied or refilled this cell, so it is cleared only while it
      // still holds this piece.
      if (tiles[index].TryGet() == tile) tiles[index] = PieceRef();
      // An inactive piece has already been put away, for example by the nested ExplodeTile, and
      // must not be returned twice.
      if (tile->ActiveSelf()) ReturnToPool(*tile);
    }
  } else {
    DestroySpecialBlocksInternal(
        tile, specialHit, explodeByTiles.empty() ? nullptr : explodeByTiles.front().TryGet());
    DestroyCollectables(tile, specialHit);
  }
  UpdateGoalsAfterDestroy();
  if (auto* hud = gameUi.Get()) hud->UpdateGoals(gameState);
  PlayMatchSound();
}

// The list is taken by value so that it outlives the caller during the delay. If the level ends
// first, nothing explodes; an entry that has gone meanwhile gathers nothing and adds no score.
Engine::Task<> GameBoard::ExplodeGeneratedTilesAsync(TileList genTiles) {
  try {
    co_await Engine::Delay(gameConfig.explodeGeneratedTilesDelayBefore, LevelToken());
  } catch (const Engine::OperationCancelled&) {
    co_return;
  }
  for (const PieceRef& entry : genTiles) ExplodeTile(entry.TryGet(), true);
}

// Replaces whatever the cell holds. Null means the cell lies off the board or no piece could be
// taken; in the second case the old piece is gone and the cell stays empty for gravity to fill.
Engine::GameObject* GameBoard::PlaceSpecialPiece(const PoolRef& pool, int x, int y) {
  if (x < 0 || y < 0 || x >= level.width || y >= level.height) return nullptr;
  const int index = CellIndex(x, y);
  if (Engine::GameObject* old = tiles[index].TryGet()) {
    tiles[index] = PieceRef();
    ReturnToPool(*old);
  }
  Engine::GameObject* piece = TakePiece(pool, x, y);
  if (!piece) return nullptr;
  piece->GetTransform().SetPosition(tilePositions[index]);
  SetTile(piece, x, y);
  CreateSpawnParticles(tilePositions[index]);
  PlayBoardSound(kSpecialCreatedSound);
  return piece;
}

// Takes no colour, as all colour bombs come from one pool. Like the other Create methods, it needs
// tilePool to be set.
Engine::GameObject* GameBoard::CreateColorBomb(int x, int y) {
  return PlaceSpecialPiece(tilePool->colorBombCandyPool, x, y);
}

Engine::GameObject* GameBoard::CreateHorizontalStripedTile(int x, int y, CandyColor color) {
  return PlaceSpecialPiece(tilePool->GetStripedCandyPool(StripeDirection::Horizontal, color), x, y);
}

Engine::GameObject* GameBoard::CreateVerticalStripedTile(int x, int y, CandyColor color) {
  return PlaceSpecialPiece(tilePool->GetStripedCandyPool(StripeDirection::Vertical, color), x, y);
}

Engine::GameObject* GameBoard::CreateWrappedTile(int x, int y, CandyColor color) {
  return PlaceSpecialPiece(tilePool->GetWrappedCandyPool(color), x, y);
}

}  // namespace Palvenor::Game::Common
