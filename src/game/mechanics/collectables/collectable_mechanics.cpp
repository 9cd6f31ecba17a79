/*
 * Resolves hits on collectable pieces by changing the board's cells, score, goal counts and pooled
 * objects. A hit enters through DestroyCollectable, which asks Claimed whether the piece is one of
 * its kinds and then counts, scores, replaces or removes it. The layered families share one such
 * routine, which walks their chain and leaves only the last layer to EndLastLayer. The mechanics
 * keep just the settings from their constructors; what must last between hits sits on the pieces,
 * such as the lily's JustActivated, which TurnEndUpdate reads and clears. A piece's position, type
 * and sorting order are read before it goes back to its pool.
 */
#include "game/mechanics/collectables/collectable_mechanics.hpp"

#include <algorithm>
#include <array>

#include "engine/core/enum_names.hpp"
#include "engine/core/services.hpp"
#include "engine/fx/particle_system.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/mechanics/shared/area_fill.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"
#include "game/model/level_tiles.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

using Palvenor::Game::Common::CandyColor;
using Palvenor::Game::Common::Collectable;
using Palvenor::Game::Common::ElementType;
using Palvenor::Game::Common::PieceRef;
using Palvenor::Game::Common::TilePool;
using Palvenor::Game::Common::TileScoreType;
using WaterlillyPiece = Palvenor::Game::Common::MovableWaterlilly;
using enum Palvenor::Game::Common::CollectableType;

// Every hit on a lily or a drop ends with the ball's chime.
constexpr const char* kBallSound = "Ball";
// A gem that a collectable turns into stands over the cells' elements.
constexpr int kDroppedGemSortingOrder = 1;

// One row ties a coloured drop's kind to its gem colour and its pool. The pool is a pointer to
// member, so the table can be a compile-time constant and is applied later to whichever TilePool
// the board has.
struct DropColour {
  CollectableType kind;
  CandyColor color;
  Palvenor::Game::Common::PoolRef TilePool::*pool;
};

// Searched by kind when a coloured drop is hit and by colour when a colourless one is.
// ColorfulDropNeutral has no row, and a gem colour without a row leaves a colourless drop as it
// is.
constexpr std::array<DropColour, 6> kDropColours{{
    {ColorfulDropRed, CandyColor::Red, &TilePool::colorfulDropRed},
    {ColorfulDropBlue, CandyColor::Blue, &TilePool::colorfulDropBlue},
    {ColorfulDropGreen, CandyColor::Green, &TilePool::colorfulDropGreen},
    {ColorfulDropOrange, CandyColor::Orange, &TilePool::colorfulDropOrange},
    {ColorfulDropPurple, CandyColor::Purple, &TilePool::colorfulDropPurple},
    {ColorfulDropYellow, CandyColor::Yellow, &TilePool::colorfulDropYellow},
}};

// One configured score serves every family here, whatever the kind or layer.
int CollectableScore(const GameBoard& gameBoard) {
  return gameBoard.gameConfig.GetTileScore(TileScoreType::Collectable);
}

// An index outside tilePositions falls back to where the given object stands.
glm::vec2 CellPosition(const GameBoard& gameBoard, int index, const GameObject& fallback) {
  return index >= 0 && index < static_cast<int>(gameBoard.tilePositions.size())
             ? gameBoard.tilePositions[index]
             : fallback.GetTransform().Position();
}

// The steps every hit shares: the score, the hit kind's burst where the piece stands and the
// piece's own blast (which names no further cells).
void ScoreAndBurst(GameBoard& gameBoard, Collectable& hit) {
  // Scoring and Explode go ahead even when the board has no effects pool; only the burst is
  // skipped. The burst needs the piece's type and position, so callers run this before returning
  // the object to its pool.
  gameBoard.UpdateScore(CollectableScore(gameBoard));
  if (auto* effects = gameBoard.fxPool.TryGet())
    TakeFromPool(effects->GetCollectableExplosionPool(hit.type),
                 hit.GetGameObject().GetTransform().Position());
  hit.Explode();
}

// A piece of another kind takes the hit one's cell: at the cell's position, with the hit one's
// sorting order, cell and board.
GameObject* TakeIntoCell(GameBoard& gameBoard, const Palvenor::Game::Common::PoolRef& pool,
                         const Tile& old, int index, int sortingOrder) {
  GameObject* next = TakeFromPool(pool, CellPosition(gameBoard, index, old.GetGameObject()));
  // Callers must expect null, which means the pool gave no object.
  if (!next) return nullptr;
  SetSortingOrder(*next, sortingOrder);
  // The new piece learns its cell from the old one, but the board's tiles array is not touched;
  // PutInCell does that as a separate step.
  if (auto* piece = next->GetComponent<Tile>()) {
    piece->board = &gameBoard;
    piece->x = old.x;
    piece->y = old.y;
  }
  return next;
}

// Clears only the board's reference and ignores an index off the board. The object itself lives
// on, and the caller returns it to its pool or sends it flying.
void EmptyCell(GameBoard& gameBoard, int index) {
  if (index >= 0 && index < static_cast<int>(gameBoard.tiles.size()))
    gameBoard.tiles[index] = PieceRef();
}

// Overwrites the entry without returning the piece that was there, so the caller deals with the
// old one. A null piece leaves the cell empty.
void PutInCell(GameBoard& gameBoard, int index, GameObject* piece) {
  if (index >= 0 && index < static_cast<int>(gameBoard.tiles.size()))
    gameBoard.tiles[index] = PieceRef(piece);
}

// The pointer leads into the static table, so it stays valid and nobody frees it. Null means a
// kind with no colour of its own.
const DropColour* DropOf(CollectableType kind) {
  const auto found = std::ranges::find(kDropColours, kind, &DropColour::kind);
  return found == kDropColours.end() ? nullptr : &*found;
}

// The colour of the gem whose blast reached the cell; none for a blast without a gem.
std::optional<CandyColor> BlastColour(const PieceObject* explodedTile) {
  const auto* candy =
      explodedTile ? explodedTile->GetComponent<Palvenor::Game::Common::Candy>() : nullptr;
  if (!candy) return std::nullopt;
  return candy->color;
}

}  // namespace

CollectableMechanic::CollectableMechanic(std::vector<CollectableType> claims, bool obstacle,
                                         bool byBottom)
    : claims_(std::move(claims)), obstacle_(obstacle), byBottom_(byBottom) {}

bool CollectableMechanic::Claims(CollectableType type) const {
  return std::ranges::find(claims_, type) != claims_.end();
}

// A null tile fails the cast and gives false, as does a collectable of another family.
bool CollectableMechanic::IsCurrentMechanic(const LevelTile* levelTile) const {
  const auto* cell = dynamic_cast<const Palvenor::Game::Common::CollectableTile*>(levelTile);
  return cell && Claims(cell->type);
}

bool CollectableMechanic::IsCurrentMechanic(const Tile* tile) const {
  const auto* collectable = dynamic_cast<const Collectable*>(tile);
  return collectable && Claims(collectable->type);
}

// Each DestroyCollectable in this file that acts on a hit starts with this test and leaves the
// board untouched when it gives null.
Collectable* CollectableMechanic::Claimed(Tile& tile) const {
  auto* collectable = dynamic_cast<Collectable*>(&tile);
  return collectable && Claims(collectable->type) ? collectable : nullptr;
}

// The base is built first and takes a copy of the chain as its claims; only then is the argument
// moved into chain_. Claims and chain therefore hold the same kinds.
LayeredCollectableMechanic::LayeredCollectableMechanic(std::vector<CollectableType> chain)
    : CollectableMechanic(chain, true), chain_(std::move(chain)) {}

// With the chain Layer3, Layer2, Layer1, a hit on Layer3 gives Layer2 and a hit on Layer1 gives
// none, which marks the last layer. The test for a missing kind comes first because stepping past
// end() is not allowed.
std::optional<CollectableType> LayeredCollectableMechanic::Successor(CollectableType hit) const {
  const auto found = std::ranges::find(chain_, hit);
  if (found == chain_.end() || found + 1 == chain_.end()) return std::nullopt;
  return *(found + 1);
}

void LayeredCollectableMechanic::DestroyCollectable(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                                    PieceObject*, bool) {
  Collectable* hit = Claimed(tile);
  if (!hit) return;
  // Kept in a local because the sound at the end is named after the hit kind, and by then the
  // object may be back in its pool.
  const CollectableType kind = hit->type;
  gameBoard.gameState.AddCollectable(kind);
  ScoreAndBurst(gameBoard, *hit);
  const std::optional<CollectableType> next = Successor(kind);
  if (!next) {
    EndLastLayer(gameBoard, *hit, blockIdx);
  } else {
    GameObject& object = hit->GetGameObject();
    // Read before the object can be returned, so that the successor is drawn at the same depth.
    const int order = SortingOrderOf(object);
    if (ReturnsBeforeSuccessor()) ReturnToPool(object);
    GameObject* successor =
        gameBoard.tilePool ? TakeIntoCell(gameBoard, gameBoard.tilePool->GetCollectablePool(*next),
                                          *hit, blockIdx, order)
                           : nullptr;
    // With no tile pool, or none of the next kind to be had, successor is null and the cell ends
    // up empty.
    PutInCell(gameBoard, blockIdx, successor);
    if (!ReturnsBeforeSuccessor()) ReturnToPool(object);
  }
  PlayBoardSound(Palvenor::Engine::EnumName(kind));
}

MultilayerCollectableLayerGameMechanic::MultilayerCollectableLayerGameMechanic()
    : LayeredCollectableMechanic({MultilayerCollectableLayer3, MultilayerCollectableLayer2,
                                  MultilayerCollectableLayer1}) {}

// The object is not returned to its pool here, since the flight still needs it; the cell is
// cleared at once and does not wait for the flight.
void MultilayerCollectableLayerGameMechanic::EndLastLayer(GameBoard& gameBoard, Collectable& last,
                                                          int blockIdx) {
  EmptyCell(gameBoard, blockIdx);
  FlyToGoalPanel(gameBoard, last.GetGameObject(), kFlightSeconds);
}

MultilayerCollectableWithDropGameMechanic::MultilayerCollectableWithDropGameMechanic()
    : LayeredCollectableMechanic({MultilayerCollectableWithDropLayer3,
                                  MultilayerCollectableWithDropLayer2,
                                  MultilayerCollectableWithDropLayer1}) {}

void MultilayerCollectableWithDropGameMechanic::EndLastLayer(GameBoard& gameBoard,
                                                             Collectable& last, int blockIdx) {
  ReturnToPool(last.GetGameObject());
  EmptyCell(gameBoard, blockIdx);
  // Without a tile pool the cell just stays empty and no gem drops.
  if (!gameBoard.tilePool) return;
  const auto& level = gameBoard.level;
  // A level that drops lamp gems but lists no colours drops a plain gem of its drop colour.
  const bool lampGem = level.dropGemsWithCrystals && !level.availableColors.empty();
  const auto& pool = lampGem ? gameBoard.tilePool->GetCandyFromLampPool(
                                   level.availableColors[Palvenor::Engine::Rng().Range(
                                       0, static_cast<int>(level.availableColors.size()))])
                             : gameBoard.tilePool->GetCandyPool(level.dropGemsColor);
  // The gem gets the fixed order for dropped gems instead of the sorting order of the layer it
  // replaces.
  PutInCell(gameBoard, blockIdx,
            TakeIntoCell(gameBoard, pool, last, blockIdx, kDroppedGemSortingOrder));
}

NewMultilayerCollectableLayerGameMechanic::NewMultilayerCollectableLayerGameMechanic()
    : LayeredCollectableMechanic({NewMultilayerCollectableLayer3, NewMultilayerCollectableLayer2,
                                  NewMultilayerCollectableLayer1}) {}

// Nothing takes the last layer's place, so the cell is left empty.
void NewMultilayerCollectableLayerGameMechanic::EndLastLayer(GameBoard& gameBoard,
                                                             Collectable& last, int blockIdx) {
  ReturnToPool(last.GetGameObject());
  EmptyCell(gameBoard, blockIdx);
}

MovableRainbowTileGeneratorGameMechanic::MovableRainbowTileGeneratorGameMechanic()
    : LayeredCollectableMechanic({MovableRainbowTileGeneratorLayer3,
                                  MovableRainbowTileGeneratorLayer2,
                                  MovableRainbowTileGeneratorLayer1}) {}

void MovableRainbowTileGeneratorGameMechanic::EndLastLayer(GameBoard& gameBoard, Collectable& last,
                                                           int blockIdx) {
  // The cell's coordinates are copied out before the piece goes back to its pool, as the fill
  // below still needs them.
  const int x = last.x;
  const int y = last.y;
  ReturnToPool(last.GetGameObject());
  EmptyCell(gameBoard, blockIdx);
  if (!gameBoard.tilePool) return;
  const int left = std::max(0, x - kReach);
  const int top = std::max(0, y - kReach);
  // The bounds are inclusive, hence the minus one. For a generator at x 1, y 4, left is max(0, -1)
  // = 0 and top is 2, so right is 4 and bottom 6: the window moves inwards and keeps its five
  // columns. Only the left and top edges are clamped here.
  FillArea(gameBoard, ElementType::RainbowTile1, gameBoard.tilePool->rainbowTile1Pool,
           {.left = left, .top = top, .right = left + kWindow - 1, .bottom = top + kWindow - 1});
}

BallGameMechanic::BallGameMechanic() : CollectableMechanic({Ball}, false) {}

// A ball has no further layer, so its first hit already counts it. The burst comes before the
// flight because it is placed where the ball stands.
void BallGameMechanic::DestroyCollectable(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                          PieceObject*, bool) {
  Collectable* ball = Claimed(tile);
  if (!ball) return;
  gameBoard.gameState.AddCollectable(Ball);
  ScoreAndBurst(gameBoard, *ball);
  EmptyCell(gameBoard, blockIdx);
  FlyToGoalPanel(gameBoard, ball->GetGameObject(), kFlightSeconds);
  PlayBoardSound(kBallSound);
}

// Collected by the bottom, so it keeps the base's empty DestroyCollectable and a hit changes
// nothing.
CherryGameMechanics::CherryGameMechanics() : CollectableMechanic({Cherry}, false, true) {}

WatermelonGameMechanics::WatermelonGameMechanics()
    : CollectableMechanic({Watermelon}, false, true) {}

// Both the closed and the open kind are claimed; without the second, Claimed would turn away the
// hit that collects an open lily.
MovableWaterlillyGameMechanic::MovableWaterlillyGameMechanic()
    : CollectableMechanic({MovableWaterlilly, MovableWaterlillyActive}, true) {}

// Both hits score and burst, but only the second counts towards the goal, and it counts as the
// closed kind, MovableWaterlilly.
void MovableWaterlillyGameMechanic::DestroyCollectable(Tile& tile, int blockIdx,
                                                       GameBoard& gameBoard, PieceObject*, bool) {
  Collectable* lily = Claimed(tile);
  if (!lily) return;
  const CollectableType kind = lily->type;
  GameObject& object = lily->GetGameObject();
  if (kind == MovableWaterlilly) {
    GameObject* open =
        gameBoard.tilePool
            ? TakeIntoCell(gameBoard, gameBoard.tilePool->movableWaterlillyActivePool, *lily,
                           blockIdx, SortingOrderOf(object))
            : nullptr;
    // Marks the new piece, not the old one, so that this turn's end leaves it open. A lily opened
    // in turn 5 stays open at that turn's end, loses the mark, and closes at the end of turn 6
    // unless a hit collects it first.
    if (auto* active = open ? open->GetComponent<WaterlillyPiece>() : nullptr)
      active->JustActivated = true;
    PutInCell(gameBoard, blockIdx, open);
  } else {
    EmptyCell(gameBoard, blockIdx);
    gameBoard.gameState.AddCollectable(MovableWaterlilly);
  }
  ScoreAndBurst(gameBoard, *lily);
  // Comes after the burst, which still reads the old piece's type and position.
  ReturnToPool(object);
  PlayBoardSound(Palvenor::Engine::EnumName(kind));
  PlayBoardSound(kBallSound);
}

Palvenor::Engine::Task<> MovableWaterlillyGameMechanic::TurnEndUpdate(BoardRef gameBoard) {
  auto* board = gameBoard.TryGet();
  if (!board) co_return;
  // The lilies to close are gathered first, so the loop over tiles is finished before FlipInCell
  // starts swapping pieces.
  std::vector<GameObject*> closing;
  for (const PieceRef& entry : board->tiles) {
    GameObject* object = entry.TryGet();
    const auto* lily = object ? object->GetComponent<WaterlillyPiece>() : nullptr;
    if (lily && lily->type == MovableWaterlillyActive && !lily->JustActivated)
      closing.push_back(object);
  }
  for (GameObject* open : closing) {
    if (!board->tilePool) break;
    if (GameObject* closed = FlipInCell(*board, *open, board->tilePool->movableWaterlillyPool))
      CreateWaterLilyTurnBackParticles(*board, closed->GetTransform().Position());
  }
  // Must follow the closing pass: clearing the marks earlier would make lilies opened in this turn
  // close straight away.
  for (const PieceRef& entry : board->tiles) {
    GameObject* object = entry.TryGet();
    if (auto* lily = object ? object->GetComponent<WaterlillyPiece>() : nullptr)
      lily->JustActivated = false;
  }
}

void MovableWaterlillyGameMechanic::CreateWaterLilyTurnBackParticles(GameBoard& gameBoard,
                                                                     glm::vec2 position) {
  auto* effects = gameBoard.fxPool.TryGet();
  GameObject* particles =
      effects ? TakeFromPool(effects->movableWaterLilyTurnBackParticles, position) : nullptr;
  // A missing effects pool or particle object only costs the effect; the lily has already been
  // closed by then.
  if (!particles) return;
  for (auto* system : particles->GetComponentsInChildren<Palvenor::Engine::ParticleSystem>())
    system->Play();
}

ColorfulDropGameMechanic::ColorfulDropGameMechanic()
    : CollectableMechanic(
          {ColorfulDropNeutral, ColorfulDropRed, ColorfulDropBlue, ColorfulDropGreen,
           ColorfulDropOrange, ColorfulDropPurple, ColorfulDropYellow},
          true) {}

// A colourless drop hit by a red gem's blast becomes ColorfulDropRed and scores, but is not yet
// counted. That red drop ignores a blue gem's blast, and a red one collects it.
void ColorfulDropGameMechanic::DestroyCollectable(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                                  PieceObject* explodedTile,
                                                  bool didAnySpecialCandyExplode) {
  Collectable* drop = Claimed(tile);
  if (!drop) return;
  GameObject& object = drop->GetGameObject();
  // A special gem's blast that sets the drop off itself colours or collects it; a hit with no
  // blast behind it does nothing.
  const bool ownBlast = explodedTile == &object && didAnySpecialCandyExplode;
  const std::optional<CandyColor> blast = BlastColour(explodedTile);
  if (drop->type == ColorfulDropNeutral) {
    // The gem's colour comes first; a random colour of the level is drawn only when there is no
    // gem colour and the drop was set off by its own blast.
    std::optional<CandyColor> colour = blast;
    const auto& colours = gameBoard.level.availableColors;
    if (!colour && ownBlast && !colours.empty())
      colour = colours[Palvenor::Engine::Rng().Range(0, static_cast<int>(colours.size()))];
    const auto found =
        colour ? std::ranges::find(kDropColours, *colour, &DropColour::color) : kDropColours.end();
    if (found != kDropColours.end() && gameBoard.tilePool) {
      GameObject* coloured = TakeIntoCell(gameBoard, (*gameBoard.tilePool).*(found->pool), *drop,
                                          blockIdx, SortingOrderOf(object));
      // The old drop is given up only once a coloured piece is in hand; otherwise it stays in its
      // cell, unscored, and can be hit again.
      if (coloured) {
        PutInCell(gameBoard, blockIdx, coloured);
        ScoreAndBurst(gameBoard, *drop);
        ReturnToPool(object);
      }
    }
  } else if (const DropColour* own = DropOf(drop->type);
             own && ((blast && *blast == own->color) || ownBlast)) {
    DestroyColorfulDrop(gameBoard, blockIdx, *drop);
  }
  // Reached by every hit on a claimed drop, even one that changed nothing.
  PlayBoardSound(kBallSound);
}

// The cell is cleared first and the object returned last, because the score and burst step still
// works on the drop.
void ColorfulDropGameMechanic::DestroyColorfulDrop(GameBoard& gameBoard, int blockIdx,
                                                   Collectable& drop) {
  EmptyCell(gameBoard, blockIdx);
  gameBoard.gameState.AddCollectable(ColorfulDropNeutral);
  ScoreAndBurst(gameBoard, drop);
  ReturnToPool(drop.GetGameObject());
}

}  // namespace Assets::Trellowin::Common::Mechanics
