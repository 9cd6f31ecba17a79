/*
 * Runs the 2x2 blocks that fill by one step for each counted hit and release something onto the
 * board when full. FillUpBlockMechanic::DestroyBlock is the common frame: it counts the hit, shows
 * the step and, on the filling hit, calls OnOpening, Release and AfterOpening in that order, while
 * the kinds of block supply pools, sounds and the release itself. The syrup generator fills the
 * area around it, the big bomb box hits pieces across the whole board, and the two
 * pick-and-convert generators change random candies into other pieces after a delay. The parent
 * block's countedAsDestroyed flag keeps further hits from counting until it is cleared.
 */
#include "game/mechanics/big_blocks/fill_up_blocks.hpp"

#include <algorithm>

#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/board_views.hpp"
#include "game/board/pieces/big_block_views.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/mechanics/shared/area_fill.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"
#include "game/model/level_tiles.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

namespace Engine = Palvenor::Engine;
using Palvenor::Game::Common::BigBomb;
using Palvenor::Game::Common::Candy;
using Palvenor::Game::Common::ColorBomb;
using Palvenor::Game::Common::ElementType;
using Palvenor::Game::Common::FxPool;
using Palvenor::Game::Common::PieceRef;
using Palvenor::Game::Common::TileList;
using Palvenor::Game::Common::TilePool;
using enum Palvenor::Game::Common::SpecialBlockType;

constexpr const char* kBigBombBoxSound = "BigBombBox";
constexpr const char* kCollectableGeneratorSound = "NMCollectableGenerator";
constexpr const char* kLampGeneratorSound = "LampGenerator";

// Null when the board's pool object is gone. Callers test for that and go without the effect, so
// the rules of the game do not depend on the effects being there.
const FxPool* Effects(const GameBoard& gameBoard) {
  return gameBoard.fxPool.TryGet();
}
const TilePool* Pieces(const GameBoard& gameBoard) {
  return gameBoard.tilePool.TryGet();
}

}  // namespace

// --- The common frame -----------------------------------------------------------------------

void FillUpBlockMechanic::OnAfterLevelReset(GameBoard& gameBoard) {
  // Kind() differs for each subclass, so every mechanic links only its own blocks although they
  // share this code.
  Link2x2Blocks(gameBoard, {.claims = [this](SpecialBlockType type) { return type == Kind(); },
                            .destructable = true,
                            .linkCells = true});
}

void FillUpBlockMechanic::DestroyBlock(Tile& tile, int, GameBoard& gameBoard,
                                       PieceObject* explodedTile, bool) {
  // A hit that no piece caused fills nothing.
  if (!explodedTile) return;
  if (!IsCurrentMechanic(&tile)) return;
  SpecialBlock* parent = ParentBlockOf(tile);
  // A block already counted takes no further step, yet the hit still reaches AfterAnyHit, so a
  // kind that plays its sound there is heard on uncounted hits too.
  if (!parent || parent->countedAsDestroyed) {
    AfterAnyHit();
    return;
  }
  GameObject& bigObject = parent->GetGameObject();
  // BigBomb is the step counter of every kind of block handled here, not of the bomb box alone.
  auto* bomb = bigObject.GetComponent<BigBomb>();
  if (!bomb) return;
  bomb->NextStep();
  // Set before the opening, because Release may hit pieces all over the board. A hit that came
  // back to this block in the middle of it would not be counted.
  parent->countedAsDestroyed = true;
  const bool opens = bomb->IsFull();
  ShowStep(gameBoard, bigObject, opens);
  if (opens) {
    // The big object returns to its pool further down, before the delayed effect plays, so the
    // position and the pool are copied into the call.
    const glm::vec2 at = bigObject.GetTransform().Position();
    OnOpening(gameBoard, bigObject);
    if (const PoolRef* pool = ActivationPool(gameBoard))
      gameBoard.DelayedCall(kActivationDelay, [pool = *pool, at] { TakeFromPool(pool, at); });
    // Release needs the coordinates and the place of the hit after the cells have been freed, so
    // both are read first. Entries without a live Tile are skipped, and the list can therefore be
    // short or empty.
    std::vector<glm::ivec2> cells;
    for (const auto& entry : bomb->Tiles)
      if (const auto* cell = entry.TryGet() ? entry.TryGet()->GetComponent<Tile>() : nullptr)
        cells.emplace_back(cell->x, cell->y);
    const glm::vec2 hitAt = tile.GetGameObject().GetTransform().Position();
    Free2x2Cells(gameBoard, bomb->Tiles);
    Release(gameBoard, tile, cells, hitAt);
    GameBoard::ReturnToPool(bigObject);
    MarkOpened(gameBoard);
    AfterOpening(gameBoard);
  }
  AfterCountedHit();
  AfterAnyHit();
}

// The opening hit shows no step here, since OnOpening and the activation effect mark it. Step() is
// read after NextStep has run, and a step beyond the end of the pool list shows nothing.
void FillUpBlockMechanic::ShowStep(GameBoard& gameBoard, GameObject& bigObject, bool opens) {
  const auto* pools = StepPools(gameBoard);
  const auto* bomb = bigObject.GetComponent<BigBomb>();
  if (opens || !pools || !bomb) return;
  const auto step = static_cast<std::size_t>(bomb->Step());
  if (step < pools->size()) TakeFromPool((*pools)[step], bomb->CurrentStepPosition());
}

void FillUpBlockMechanic::AfterOpening(GameBoard& gameBoard) {
  // Entered under the block's own kind, once for each opening and not for each hit.
  gameBoard.gameState.AddSpecialBlock(Kind());
}

// --- Syrup generator ------------------------------------------------------------------------

SyrupGeneratorGameMechanic::SyrupGeneratorGameMechanic() : FillUpBlockMechanic(SyrupGenerator) {}

const PoolRef* SyrupGeneratorGameMechanic::ActivationPool(const GameBoard& gameBoard) const {
  const auto* effects = Effects(gameBoard);
  return effects ? &effects->syrupGeneratorActivationParticlesPool : nullptr;
}

const std::vector<PoolRef>* SyrupGeneratorGameMechanic::StepPools(
    const GameBoard& gameBoard) const {
  const auto* effects = Effects(gameBoard);
  return effects ? &effects->syrupGeneratorParticlesPool : nullptr;
}

// Takes the rectangle around the block's cells and widens it by one on each side. Cells (3,4),
// (4,4), (3,5) and (4,5) give low (3,4) and high (4,5), so the area runs from (2,3) to (5,6) and
// includes the place of the block itself. Without cells there is no corner to start from, so
// nothing is filled.
void SyrupGeneratorGameMechanic::Release(GameBoard& gameBoard, Tile&,
                                         const std::vector<glm::ivec2>& cells, glm::vec2) {
  const auto* pieces = Pieces(gameBoard);
  if (cells.empty() || !pieces) return;
  glm::ivec2 low = cells.front(), high = cells.front();
  for (const glm::ivec2 cell : cells) {
    low = glm::min(low, cell);
    high = glm::max(high, cell);
  }
  FillArea(gameBoard, ElementType::Syrup1, pieces->syrup1Pool,
           {.left = low.x - 1, .top = low.y - 1, .right = high.x + 1, .bottom = high.y + 1});
}

// --- Big bomb box ---------------------------------------------------------------------------

BigBombBoxGameMechanic::BigBombBoxGameMechanic() : FillUpBlockMechanic(BigBombBox) {}

// Lets the blocks take a counted hit again next turn. The search goes by the BigBomb component, so
// it clears the flag on generators as well as on bomb boxes.
Palvenor::Engine::Task<> BigBombBoxGameMechanic::TurnEndUpdate(BoardRef gameBoard) {
  if (auto* board = gameBoard.TryGet())
    for (auto* bomb : board->GetWorld().FindObjectsOfType<BigBomb>())
      if (auto* block = bomb->GetGameObject().GetComponent<SpecialBlock>())
        block->countedAsDestroyed = false;
  co_return;
}

// Unlike the common version, this one plays on the opening hit too and uses a single pool for all
// steps.
void BigBombBoxGameMechanic::ShowStep(GameBoard& gameBoard, GameObject& bigObject, bool) {
  const auto* effects = Effects(gameBoard);
  const auto* bomb = bigObject.GetComponent<BigBomb>();
  if (effects && bomb)
    TakeFromPool(effects->bigBombPieceParticlesPool, bomb->CurrentStepPosition());
}

const PoolRef* BigBombBoxGameMechanic::ActivationPool(const GameBoard& gameBoard) const {
  const auto* effects = Effects(gameBoard);
  return effects ? &effects->bigBombExplosionPool : nullptr;
}

// Plays at once, while the explosion from ActivationPool follows after the activation delay.
void BigBombBoxGameMechanic::OnOpening(GameBoard& gameBoard, GameObject& bigObject) {
  if (const auto* effects = Effects(gameBoard))
    TakeFromPool(effects->bigBombPreExplosionEffect, bigObject.GetTransform().Position());
}

// Hits every candy, colour bomb and special block on the board, walking from the last cell to the
// first and naming the hit cell as the cause. Each cell is read only when its turn comes, because
// an earlier explosion may have changed what stands there.
void BigBombBoxGameMechanic::Release(GameBoard& gameBoard, Tile& hitCell,
                                     const std::vector<glm::ivec2>&, glm::vec2) {
  const TileList causedBy{PieceRef(&hitCell.GetGameObject())};
  for (int index = static_cast<int>(gameBoard.tiles.size()) - 1; index >= 0; --index) {
    GameObject* piece = PieceInCell(gameBoard, index);
    if (!piece) continue;
    if (piece->GetComponent<Candy>() || piece->GetComponent<ColorBomb>() ||
        piece->GetComponent<SpecialBlock>())
      gameBoard.ExplodeTileNonRecursive(piece, causedBy);
  }
}

void BigBombBoxGameMechanic::AfterOpening(GameBoard& gameBoard) {
  // Counted once, so that a goal on big bomb boxes can be reached.
  FillUpBlockMechanic::AfterOpening(gameBoard);
  PlayBoardSound(kBigBombBoxSound);
}

// --- Pick and convert -----------------------------------------------------------------------

void PickAndConvertMechanic::Release(GameBoard& gameBoard, Tile&, const std::vector<glm::ivec2>&,
                                     glm::vec2 hitAt) {
  // The choice is made now and the change happens later, when the sparks have had their time to
  // fly. Only plain candies that the subclass accepts through Eligible are candidates.
  std::vector<Tile*> candidates;
  for (const PieceRef& entry : gameBoard.tiles) {
    GameObject* object = entry.TryGet();
    auto* candy = object ? object->GetComponent<Candy>() : nullptr;
    if (candy && !GameBoard::IsSpecialCandy(object) && Eligible(*candy))
      candidates.push_back(candy);
  }
  std::vector<Tile*> picks;
  const auto limit = static_cast<std::size_t>(Limit());
  // A candy drawn twice is drawn again. The loop still ends, because it runs only while fewer are
  // picked than there are candidates: with a limit of 3 and 2 candidates it stops after both.
  while (picks.size() < limit && picks.size() < candidates.size()) {
    Tile* candidate = candidates[Engine::Rng().Range(0, static_cast<int>(candidates.size()))];
    if (std::ranges::find(picks, candidate) != picks.end()) continue;
    // The mark lasts from here to the conversion, which takes it off again even when the candy is
    // no longer in its cell or no product can be made.
    candidate->isInDescruction = true;
    picks.push_back(candidate);
  }
  const auto* effects = Effects(gameBoard);
  // A candy that went back to its pool can still be reached through the reference, so the
  // reference alone does not show that the pick is over. The token belongs to the use the candy
  // had when it was picked and is cancelled when that use ends.
  struct Pick {
    Engine::Ref<Tile> tile;
    Engine::CancellationToken use;
  };
  std::vector<Pick> pending;
  for (Tile* pick : picks) {
    pending.push_back({Engine::Ref<Tile>(pick), pick->UseToken()});
    // The pick is already noted, so a board without effects still converts its candies, just
    // without sparks.
    if (!effects) continue;
    if (GameObject* spark = TakeFromPool(effects->fromBonusGeneratorToCandy, hitAt))
      gameBoard.GetWorld()
          .Tweens()
          .MoveWorld(*spark, pick->GetGameObject().GetTransform().Position(), kFlightSeconds)
          .SetLink(gameBoard.LevelToken());
  }
  const PoolRef* product = ProductPool(gameBoard);
  const PoolRef* change = ChangePool(gameBoard);
  // The call outlives this method, so it holds a reference that can be tested for the board and
  // its own copies of the two pools.
  Engine::Ref<GameBoard> board(&gameBoard);
  gameBoard.DelayedCall(kConversionDelay, [board, pending = std::move(pending),
                                           product = product ? *product : PoolRef(),
                                           change = change ? *change : PoolRef()] {
    auto* live = board.TryGet();
    if (!live) return;
    bool converted = false;
    for (const Pick& pick : pending) {
      Tile* tile = pick.tile.TryGet();
      // A pick cleared meanwhile went back to its pool, and may stand elsewhere in a new use:
      // it is left alone.
      if (!tile || pick.use.IsCancelled()) continue;
      GameObject& old = tile->GetGameObject();
      // The cell is worked out from the candy's coordinates at this moment, not from those at the
      // time of the pick. If another piece stands there, the candy is not settled in that cell and
      // stays as it is.
      const int index = live->CellIndex(tile->x, tile->y);
      if (PieceInCell(*live, index) != &old) {
        tile->isInDescruction = false;
        continue;
      }
      GameObject* made = TakeFromPool(product, live->tilePositions[index]);
      tile->isInDescruction = false;
      // Without a product the candy keeps its place, which is why the new piece is taken before
      // the old one is given up.
      if (!made) continue;
      SetSortingOrder(*made, 0);
      if (auto* piece = made->GetComponent<Tile>()) {
        // The new piece must know its cell and its board before it is entered, and the coordinates
        // have to be copied while the old candy is still in use.
        piece->x = tile->x;
        piece->y = tile->y;
        piece->board = live;
      }
      // The cell is switched to the new piece first, so the board never points to a candy that is
      // already in its pool.
      live->tiles[index] = PieceRef(made);
      GameBoard::ReturnToPool(old);
      TakeFromPool(change, live->tilePositions[index]);
      converted = true;
    }
    // The board may have come to rest before the conversion: its moves are those of the changed
    // board, reshuffled when none is left. A turn still running finds them itself.
    if (converted && !live->isGravityInProgress && !live->inputLocked) live->RecheckMovesAtRest();
  });
}

// --- Collectable generator ------------------------------------------------------------------

NMCollectableGeneratorGameMechanic::NMCollectableGeneratorGameMechanic()
    : PickAndConvertMechanic(NMCollectableGenerator) {}

const PoolRef* NMCollectableGeneratorGameMechanic::ActivationPool(
    const GameBoard& gameBoard) const {
  const auto* effects = Effects(gameBoard);
  return effects ? &effects->NMCollectableGeneratorActivationParticlesPool : nullptr;
}

const std::vector<PoolRef>* NMCollectableGeneratorGameMechanic::StepPools(
    const GameBoard& gameBoard) const {
  const auto* effects = Effects(gameBoard);
  return effects ? &effects->NMCollectableGeneratorParticlesPool : nullptr;
}

// Heard on every hit that reaches the end of the frame, also when the generator has already been
// counted and takes no step.
void NMCollectableGeneratorGameMechanic::AfterAnyHit() {
  PlayBoardSound(kCollectableGeneratorSound);
}

const PoolRef* NMCollectableGeneratorGameMechanic::ProductPool(const GameBoard& gameBoard) const {
  const auto* pieces = Pieces(gameBoard);
  return pieces ? &pieces->newMultilayerCollectablePool3 : nullptr;
}

// Played once in each cell whose candy was really changed, at the moment of the change.
const PoolRef* NMCollectableGeneratorGameMechanic::ChangePool(const GameBoard& gameBoard) const {
  const auto* effects = Effects(gameBoard);
  return effects ? &effects->candyChangeToNMCollectableParticlesPool : nullptr;
}

// --- Lamp generator -------------------------------------------------------------------------

LampGeneratorGameMechanic::LampGeneratorGameMechanic() : PickAndConvertMechanic(LampGenerator) {}

const PoolRef* LampGeneratorGameMechanic::ActivationPool(const GameBoard& gameBoard) const {
  const auto* effects = Effects(gameBoard);
  return effects ? &effects->LampGeneratorActivationParticlesPool : nullptr;
}

const std::vector<PoolRef>* LampGeneratorGameMechanic::StepPools(const GameBoard& gameBoard) const {
  const auto* effects = Effects(gameBoard);
  return effects ? &effects->LampGeneratorParticlesPool : nullptr;
}

// Heard only when the hit fills a step, unlike the collectable generator's sound, which also
// answers uncounted hits.
void LampGeneratorGameMechanic::AfterCountedHit() {
  PlayBoardSound(kLampGeneratorSound);
}

// The pieces that this generator makes come from the cherry pool, although the effects around them
// are named after the lamp.
const PoolRef* LampGeneratorGameMechanic::ProductPool(const GameBoard& gameBoard) const {
  const auto* pieces = Pieces(gameBoard);
  return pieces ? &pieces->cherryPool : nullptr;
}

const PoolRef* LampGeneratorGameMechanic::ChangePool(const GameBoard& gameBoard) const {
  const auto* effects = Effects(gameBoard);
  return effects ? &effects->candyChangeToLampParticlesPool : nullptr;
}

}  // namespace Assets::Trellowin::Common::Mechanics
