/*
 * Keeps two records of each cell's element in step: the kind in the level cell and the object
 * shown for it in `tileElements`, both found by the cell's index. A hit looks the kind up in the
 * mechanic's table of layers, puts the next layer's object in place of the old one, writes the
 * next kind into the cell, and then counts, scores, shows and sounds the kind that was hit. The
 * derived mechanics mostly supply just a table. Poisoned ice also raises a flag when hit, and the
 * turn's end reads that flag to decide whether it spreads.
 */
#include "game/mechanics/overlays/element_overlays.hpp"

#include <algorithm>

#include "engine/core/enum_names.hpp"
#include "game/board/game_board.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

using Palvenor::Game::Common::PieceRef;
using enum Palvenor::Game::Common::ElementType;

// Ice and poisoned ice lie over the piece; syrup and rainbow tiles under it, honey between.
constexpr int kOverPiece = 1;
constexpr int kHoney = 0;
constexpr int kUnderPiece = -2;
// A lower layer that replaces an upper one under the piece.
constexpr int kLowerUnderPiece = -1;
constexpr const char* kSpreadSound = "ChocolateExpand";

// Null both for an index off the board and for a cell that holds nothing, so one test by the
// caller covers both.
LevelTile* CellAt(GameBoard& gameBoard, int index) {
  auto& cells = gameBoard.level.tiles;
  return index >= 0 && index < static_cast<int>(cells.size()) ? cells[index].get() : nullptr;
}

glm::vec2 CellPosition(const GameBoard& gameBoard, int index) {
  return index >= 0 && index < static_cast<int>(gameBoard.tilePositions.size())
             ? gameBoard.tilePositions[index]
             : glm::vec2{};
}

// The element's entry of the cell, grown to the cell when the list is still short.
PieceRef& ElementEntry(GameBoard& gameBoard, int index) {
  // A negative index would slip past this comparison, so callers first get a cell from `CellAt`.
  // The reference returned lasts only until the list grows again.
  if (static_cast<int>(gameBoard.tileElements.size()) <= index)
    gameBoard.tileElements.resize(index + 1);
  return gameBoard.tileElements[index];
}

bool IsConveyor(ElementType kind) {
  return kind == TransporterClockwise || kind == TransporterAnticlockwise;
}

}  // namespace

ElementOverlayMechanic::ElementOverlayMechanic(std::vector<ElementLayer> layers, bool ice,
                                               LowerLayerPlace place)
    : layers_(std::move(layers)), ice_(ice), place_(place) {}

// `None` has no entry in the tables, so looking up the `next` of a last layer gives null, which is
// how a hit knows that nothing lies below.
const ElementLayer* ElementOverlayMechanic::LayerOf(ElementType kind) const {
  const auto found = std::ranges::find(layers_, kind, &ElementLayer::kind);
  return found == layers_.end() ? nullptr : &*found;
}

bool ElementOverlayMechanic::IsCurrentMechanic(const LevelTile* levelTile) const {
  return levelTile && LayerOf(levelTile->elementType) != nullptr;
}

std::string ElementOverlayMechanic::SoundOf(ElementType hit) const {
  return std::string(Palvenor::Engine::EnumName(hit));
}

// The entry is appended, not written at `idx`, so calls must come in cell order. An empty entry
// goes in even when no object was made; otherwise every later element would sit one index too low.
void ElementOverlayMechanic::CreateElement(GameBoard& gameBoard, const LevelTile& levelTile,
                                           int idx) {
  const ElementLayer* layer = LayerOf(levelTile.elementType);
  GameObject* element = nullptr;
  if (layer && gameBoard.tilePool)
    element = TakeFromPool((*gameBoard.tilePool).*(layer->pool), CellPosition(gameBoard, idx));
  if (element) SetSortingOrder(*element, layer->sortingOrder);
  gameBoard.tileElements.emplace_back(element);
}

// Takes one layer off. A cell of `Ice2` gets an `Ice` object and becomes `Ice`; the next hit finds
// no layer after it, so the entry is emptied and the cell becomes `None`. A cell whose kind is not
// in the table is left alone.
void ElementOverlayMechanic::DestroyElement(int idx, GameBoard& gameBoard) {
  LevelTile* cell = CellAt(gameBoard, idx);
  const ElementLayer* layer = cell ? LayerOf(cell->elementType) : nullptr;
  if (!layer) return;
  const ElementType hit = layer->kind;
  PieceRef& entry = ElementEntry(gameBoard, idx);
  GameObject* old = entry.TryGet();
  GameObject* lower = nullptr;
  if (const ElementLayer* next = LayerOf(layer->next); next && gameBoard.tilePool) {
    const GameObject* piece = PieceInCell(gameBoard, idx);
    const bool atPiece = place_ == LowerLayerPlace::AtPiece;
    // The cell's own position serves when there is no piece, or no old object, to take a position
    // from.
    glm::vec2 position = CellPosition(gameBoard, idx);
    if (atPiece && piece) position = piece->GetTransform().Position();
    if (!atPiece && old) position = old->GetTransform().Position();
    lower = TakeFromPool((*gameBoard.tilePool).*(next->pool), position);
    if (lower)
      SetSortingOrder(*lower, atPiece ? kLowerUnderPiece
                              : old   ? SortingOrderOf(*old)
                                      : next->sortingOrder);
  }
  // The old object goes back only now because its position and sorting order are read above.
  if (old) ReturnToPool(*old);
  cell->elementType = layer->next;
  entry = PieceRef(lower);
  // The layer hit is what counts, not the one left, so two-layer ice adds one `Ice2` and later one
  // `Ice`, each with its own score.
  gameBoard.gameState.AddElement(hit);
  gameBoard.UpdateScore(gameBoard.gameConfig.GetElementScore(hit));
  if (auto* effects = gameBoard.fxPool.TryGet())
    TakeFromPool(effects->GetElementExplosion(hit), CellPosition(gameBoard, idx));
  PlayBoardSound(SoundOf(hit));
}

IceGameMechanic::IceGameMechanic()
    : ElementOverlayMechanic({{Ice2, &TilePool::ice2Pool, kOverPiece, Ice},
                              {Ice, &TilePool::icePool, kOverPiece, None}},
                             true) {}

// Syrup that starts as `Syrup2` is at order -2, and the `Syrup1` uncovered by a hit is at -1; a
// cell that starts as `Syrup1` has it at -2. Both stay below the honey's 0.
SyrupGameMechanic::SyrupGameMechanic()
    : ElementOverlayMechanic({{Syrup2, &TilePool::syrup2Pool, kUnderPiece, Syrup1},
                              {Syrup1, &TilePool::syrup1Pool, kUnderPiece, None}},
                             false, LowerLayerPlace::AtPiece) {}

// With a single layer nothing is ever uncovered, so the default place has no effect.
HoneyGameMechanic::HoneyGameMechanic()
    : ElementOverlayMechanic({{Honey, &TilePool::honeyPool, kHoney, None}}, false) {}

RainbowTileGameMechanic::RainbowTileGameMechanic()
    : ElementOverlayMechanic(
          {{RainbowTile2, &TilePool::rainbowTile2Pool, kUnderPiece, RainbowTile1},
           {RainbowTile1, &TilePool::rainbowTile1Pool, kUnderPiece, None}},
          false, LowerLayerPlace::AtPiece) {}

PoisonedIceGameMechanic::PoisonedIceGameMechanic()
    : ElementOverlayMechanic({{PoisonedIce, &TilePool::poisonedIcePool, kOverPiece, None}}, true) {}

void PoisonedIceGameMechanic::DestroyElement(int idx, GameBoard& gameBoard) {
  const LevelTile* cell = CellAt(gameBoard, idx);
  // The kind is tested before the base call, which overwrites it, and so that a hit on any other
  // cell does not hold back the spread.
  if (!cell || cell->elementType != PoisonedIce) return;
  ElementOverlayMechanic::DestroyElement(idx, gameBoard);
  explodedPoisonedIce = true;
}

Palvenor::Engine::Task<> PoisonedIceGameMechanic::TurnEndUpdate(BoardRef gameBoard) {
  // The flag is used up here, so clearing poisoned ice holds back the spread for one turn end
  // only.
  if (explodedPoisonedIce) {
    explodedPoisonedIce = false;
    co_return;
  }
  if (auto* board = gameBoard.TryGet()) Spread(*board);
}

// Adds at most one cell a call. Sources are the pieces standing on poisoned cells, so a poisoned
// cell without a piece spreads nothing.
void PoisonedIceGameMechanic::Spread(GameBoard& gameBoard) {
  const int width = gameBoard.level.width;
  std::vector<GameObject*> sources;
  for (const PieceRef& entry : gameBoard.tiles) {
    GameObject* object = entry.TryGet();
    const auto* piece = object ? object->GetComponent<Tile>() : nullptr;
    const LevelTile* cell = piece ? CellAt(gameBoard, piece->x + piece->y * width) : nullptr;
    if (cell && cell->elementType == PoisonedIce) sources.push_back(object);
  }
  if (sources.empty()) return;
  const auto accepts = [&](const GameObject& neighbour) {
    if (!IsSpreadableNeighbour(gameBoard, neighbour)) return false;
    const auto* piece = neighbour.GetComponent<Tile>();
    const LevelTile* cell = CellAt(gameBoard, piece->x + piece->y * width);
    // A conveyor's belt is no element to cover: it goes on carrying the pieces.
    return cell && cell->elementType != PoisonedIce && !IsConveyor(cell->elementType);
  };
  GameObject* target = FindSpreadTarget(gameBoard, std::move(sources), accepts);
  if (!target) return;
  const auto* piece = target->GetComponent<Tile>();
  CreatePoisonedIce(gameBoard, piece->x, piece->y);
  PlayBoardSound(kSpreadSound);
  // The hints are local and dropped; the call is made to refresh `possibleSwaps` now that a cell
  // has changed.
  Palvenor::Game::Common::HintGroups hints;
  gameBoard.possibleSwaps = gameBoard.DetectPossibleSwaps(hints);
}

// Null does not always mean that nothing changed: without a cell or the pools the board is
// untouched, but when the pool yields no object the cell still becomes poisoned, and is counted
// and scored, with an empty entry.
PieceObject* PoisonedIceGameMechanic::CreatePoisonedIce(GameBoard& gameBoard, int x, int y) {
  const int index = gameBoard.CellIndex(x, y);
  LevelTile* cell = CellAt(gameBoard, index);
  if (!cell || !gameBoard.tilePool) return nullptr;
  GameObject* ice =
      TakeFromPool(gameBoard.tilePool->poisonedIcePool, CellPosition(gameBoard, index));
  if (ice) SetSortingOrder(*ice, kOverPiece);
  PieceRef& entry = ElementEntry(gameBoard, index);
  // The element that stood here gives way to the poisoned ice.
  if (GameObject* covered = entry.TryGet()) ReturnToPool(*covered);
  cell->elementType = PoisonedIce;
  entry = PieceRef(ice);
  gameBoard.gameState.AddElement(PoisonedIce);
  gameBoard.UpdateScore(gameBoard.gameConfig.GetElementScore(PoisonedIce));
  if (auto* effects = gameBoard.fxPool.TryGet())
    TakeFromPool(effects->poisonedIceSpawn, CellPosition(gameBoard, index));
  return ice;
}

}  // namespace Assets::Trellowin::Common::Mechanics
