/*
 * Runs three mechanics in which the fate of a block depends on the blocks beside it. A key path is
 * cleared from its free ends, one piece at a time, with a flag that shields the next piece until
 * CheckKeyPath runs again. Connected obstacles are only lit by hits; before the turn ends they are
 * sorted into groups afresh, and a group goes once all of it is lit. Linked obstacles get their
 * groups once, after the level is reset, and later hits look them up by cell, so that step has to
 * come before the first hit.
 */
#include "game/mechanics/linked/linked_groups.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "engine/core/enum_names.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/key_path_block.hpp"
#include "game/board/pieces/linked_obs.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"
#include "game/model/level_tiles.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

using Palvenor::Game::Common::KeyPathBlock;
using Palvenor::Game::Common::PieceRef;
using enum Palvenor::Game::Common::SpecialBlockType;

constexpr const char* kPathSound = "KeyPath";
constexpr const char* kKeySound = "KeyPathKey";
constexpr const char* kConnectedSound = "ConnectedObs";
constexpr const char* kLinkedSound = "LinkedObs";

// The order in which a path piece looks for the neighbour it leaves behind.
constexpr std::array<glm::ivec2, 4> kLeftBehindOrder{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
// Left, right, top, bottom: the path's connections 0 to 3.
constexpr std::array<glm::ivec2, 4> kConnectionSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
// The cells whose groups a linked obstacle joins, in the order they are looked at.
constexpr std::array<glm::ivec2, 4> kJoinOrder{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// Keys count as part of the path, and a null piece does not, so an empty cell beside a block never
// holds it back.
bool IsPathBlock(const PieceObject* piece) {
  const auto* block = piece ? piece->GetComponent<SpecialBlock>() : nullptr;
  return block && (block->type == KeyPath || block->type == KeyPathKey);
}

bool IsConnectedObs(const PieceObject* piece) {
  const auto* block = piece ? piece->GetComponent<SpecialBlock>() : nullptr;
  return block && (block->type == ConnectedObs || block->type == ConnectedObsActive);
}

std::vector<KeyPathBlock*> ActivePathBlocks(GameBoard& gameBoard) {
  return gameBoard.GetWorld().FindObjectsOfType<KeyPathBlock>();
}

void PlaceEffect(const Palvenor::Game::Common::PoolRef& pool, glm::vec2 at) {
  TakeFromPool(pool, at);
}

}  // namespace

// --- The key path ---------------------------------------------------------------------------

KeyPathGameMechanic::KeyPathGameMechanic()
    : BlockMechanic({KeyPath, KeyPathKey}, true, {KeyPath, KeyPathKey}) {}

int KeyPathGameMechanic::KeyPathNeighbourCount(const GameBoard& gameBoard, const Tile& tile) {
  return static_cast<int>(std::ranges::count_if(kConnectionSteps, [&](glm::ivec2 step) {
    return IsPathBlock(gameBoard.GetTile(tile.x + step.x, tile.y + step.y));
  }));
}

// A path piece that passes IsFree has at most one neighbour, so in DestroyBlock the search order
// cannot change the answer.
KeyPathBlock* KeyPathGameMechanic::GetKeyPathNeighbour(const GameBoard& gameBoard,
                                                       const Tile& tile) {
  for (const glm::ivec2 step : kLeftBehindOrder) {
    PieceObject* piece = gameBoard.GetTile(tile.x + step.x, tile.y + step.y);
    if (IsPathBlock(piece)) return piece->GetComponent<KeyPathBlock>();
  }
  return nullptr;
}

// In a row of path, path, key the first piece has one neighbour and is free, while the middle one
// has two and the key has one, so both wait. The key comes free only when no path piece touches
// it.
bool KeyPathGameMechanic::IsFree(const GameBoard& gameBoard, const SpecialBlock& block) {
  const int neighbours = KeyPathNeighbourCount(gameBoard, block);
  return block.type == KeyPathKey ? neighbours == 0 : neighbours <= 1;
}

void KeyPathGameMechanic::CheckKeyPath(GameBoard& gameBoard) {
  auto* effects = gameBoard.fxPool.TryGet();
  for (KeyPathBlock* block : ActivePathBlocks(gameBoard)) {
    // Lifts the shield that DestroyBlock sets. It comes before the sprite checks so that a block
    // without a picture is released too.
    block->NeightbourhoodWasDestroyed = false;
    auto* picture = block->GetGameObject().GetComponent<Palvenor::Engine::SpriteRenderer>();
    if (!picture) continue;
    if (!IsFree(gameBoard, *block)) {
      picture->SetSprite(block->notActivatedSprite);
      continue;
    }
    // A block that already shows the activated sprite is skipped, so the effect plays once when it
    // comes free and not at every check.
    if (picture->SpriteName() == block->activatedSprite) continue;
    const int index = gameBoard.CellIndex(block->x, block->y);
    if (effects && index >= 0 && index < static_cast<int>(gameBoard.tilePositions.size()))
      PlaceEffect(effects->keyPathActivatePool, gameBoard.tilePositions[index]);
    picture->SetSprite(block->activatedSprite);
  }
}

void KeyPathGameMechanic::UpdateKeyPath(GameBoard& gameBoard) {
  for (KeyPathBlock* block : ActivePathBlocks(gameBoard)) {
    // A pooled piece comes back from another level with that level's neighbours.
    block->neighbours.clear();
    for (int connection = 0; connection < static_cast<int>(kConnectionSteps.size()); ++connection) {
      const glm::ivec2 step = kConnectionSteps[connection];
      PieceObject* piece = gameBoard.GetTile(block->x + step.x, block->y + step.y);
      auto* neighbour = IsPathBlock(piece) ? piece->GetComponent<KeyPathBlock>() : nullptr;
      if (neighbour) block->AddNeightbour(*neighbour);
      // The state is set for a missing neighbour as well, which clears a connection left from
      // before. The loop index doubles as the connection number, so the order of kConnectionSteps
      // must not change.
      block->SetConnectionState(connection, IsPathBlock(piece));
    }
  }
}

void KeyPathGameMechanic::OnAfterLevelReset(GameBoard& gameBoard) {
  CheckKeyPath(gameBoard);
  UpdateKeyPath(gameBoard);
}

// Each match starts with the flags cleared and freedom worked out anew, so a piece shielded during
// the last match can now be taken.
void KeyPathGameMechanic::onBeforeHandleMatch(GameBoard& gameBoard) {
  CheckKeyPath(gameBoard);
}

void KeyPathGameMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject*,
                                       bool) {
  SpecialBlock* block = ClaimedBlock(tile);
  auto* path = block ? block->GetGameObject().GetComponent<KeyPathBlock>() : nullptr;
  // Both tests are needed: once its neighbour is gone a piece counts as free at once, and only the
  // flag stops the same match from running on down the path.
  if (!path || path->NeightbourhoodWasDestroyed || !IsFree(gameBoard, *block)) return;
  GameObject& object = block->GetGameObject();
  gameBoard.gameState.AddSpecialBlock(block->type);
  gameBoard.UpdateScore(BlockScore(gameBoard));
  if (block->type == KeyPathKey) {
    // The key is handed to the flight and not returned to the pool here. It has no path neighbours
    // left, so there is no one to shield or reconnect.
    FlyToGoalPanel(gameBoard, object, kFlightSeconds);
    gameBoard.tiles[blockIdx] = PieceRef();
    PlayBoardSound(kKeySound);
    return;
  }
  // Shields the piece that has just become the new end. With A, B and C in a row, taking A marks
  // B, and a hit on B does nothing until the next CheckKeyPath.
  if (KeyPathBlock* behind = GetKeyPathNeighbour(gameBoard, *block))
    behind->NeightbourhoodWasDestroyed = true;
  if (auto* effects = gameBoard.fxPool.TryGet())
    PlaceEffect(effects->GetSpecialBlockExplosion(block->type), object.GetTransform().Position());
  // The slot is emptied before UpdateConnection is given the board, so the board no longer lists
  // this piece when connections are worked out. The piece goes back to the pool only after that.
  gameBoard.tiles[blockIdx] = PieceRef();
  path->UpdateConnection(gameBoard);
  ReturnToPool(object);
  PlayBoardSound(kPathSound);
}

// --- Connected obstacles ----------------------------------------------------------------------

ConnectedObsGameMechanic::ConnectedObsGameMechanic()
    : BlockMechanic({ConnectedObs, ConnectedObsActive}, true, {ConnectedObs, ConnectedObsActive}) {}

void ConnectedObsGameMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                            PieceObject*, bool) {
  SpecialBlock* block = ClaimedBlock(tile);
  // A lit block takes no further hit; it leaves only with its group in CheckBeforeTurnEnd.
  if (!block || block->type != ConnectedObs) return;
  PeelLayer(gameBoard, *block, blockIdx, ConnectedObsActive, kConnectedSound);
}

// Cells (3,4) and (3,5) are neighbours, (3,4) and (4,5) are not, as diagonals do not count. A cell
// also passes as its own neighbour, so callers must leave out the starting tile themselves.
bool ConnectedObsGameMechanic::IsSpecialBlockNeighbour(const Tile& a, const Tile& b) {
  return (a.x == b.x && std::abs(a.y - b.y) < 2) || (a.y == b.y && std::abs(a.x - b.x) < 2);
}

// Searches depth first: each untaken neighbour of start brings in its own group by recursion. The
// shared taken list is marked before going deeper, which keeps a tile from being added twice and
// ends the recursion.
std::vector<Tile*> ConnectedObsGameMechanic::GetConnectedObsNeightboursGroup(
    Tile* start, const std::vector<Tile*>& candidates, std::vector<Tile*>& taken) {
  std::vector<Tile*> group{start};
  taken.push_back(start);
  for (Tile* candidate : candidates) {
    if (std::ranges::find(taken, candidate) != taken.end()) continue;
    if (!IsSpecialBlockNeighbour(*start, *candidate)) continue;
    taken.push_back(candidate);
    const auto joined = GetConnectedObsNeightboursGroup(candidate, candidates, taken);
    group.insert(group.end(), joined.begin(), joined.end());
  }
  return group;
}

Palvenor::Engine::Task<bool> ConnectedObsGameMechanic::CheckBeforeTurnEnd(BoardRef gameBoard) {
  bool removed = false;
  // The candidates are held as PieceRef because the loop waits between groups. Raw pointers are
  // gathered anew on each pass, and pieces that no longer resolve are left out.
  std::vector<PieceRef> candidates;
  for (const auto& entry : gameBoard->tiles)
    if (GameObject* piece = entry.TryGet(); IsConnectedObs(piece)) candidates.emplace_back(*piece);
  while (!candidates.empty()) {
    std::vector<Tile*> remaining;
    for (const auto& entry : candidates)
      if (GameObject* piece = entry.TryGet()) remaining.push_back(piece->GetComponent<Tile>());
    if (remaining.empty()) break;
    std::vector<Tile*> taken;
    const auto group = GetConnectedObsNeightboursGroup(remaining.front(), remaining, taken);
    // The group leaves the candidates whether it is lit or not. Each pass thus removes at least
    // the front block, which is what ends the loop.
    std::erase_if(candidates, [&](const PieceRef& entry) {
      const GameObject* piece = entry.TryGet();
      return !piece || std::ranges::find(group, piece->GetComponent<Tile>()) != group.end();
    });
    // One unlit block keeps the whole group on the board. A lone block forms a group of one and
    // goes as soon as it is lit.
    const bool allLit = std::ranges::all_of(group, [](const Tile* block) {
      return static_cast<const SpecialBlock*>(block)->type == ConnectedObsActive;
    });
    if (!allLit) continue;
    removed = true;
    auto* effects = gameBoard->fxPool.TryGet();
    for (Tile* block : group) {
      GameObject& object = block->GetGameObject();
      if (effects)
        PlaceEffect(effects->GetSpecialBlockExplosion(static_cast<SpecialBlock*>(block)->type),
                    object.GetTransform().Position());
      // The index is taken from the block's coordinates before the piece is returned to its pool.
      const int index = gameBoard->CellIndex(block->x, block->y);
      ReturnToPool(object);
      if (index >= 0 && index < static_cast<int>(gameBoard->tiles.size()))
        gameBoard->tiles[index] = PieceRef();
    }
    // Only a removed group is followed by a pause, so groups vanish one after another while unlit
    // ones cost no time.
    co_await Palvenor::Engine::Delay(kGroupSeconds, gameBoard->LevelToken());
  }
  co_await Palvenor::Engine::EndOfFrame(gameBoard->LevelToken());
  co_return removed;
}

// --- Linked obstacles -------------------------------------------------------------------------

LinkedObsGameMechanic::LinkedObsGameMechanic()
    : BlockMechanic(
          {LinkedObs, LinkedObsLayer2, LinkedObsLayer3, LinkedObsLayer4, LinkedObsLayer5}, true,
          {LinkedObs, LinkedObsLayer2, LinkedObsLayer3, LinkedObsLayer4, LinkedObsLayer5}) {}

// The first match is enough because merging keeps a cell from being listed in two groups.
int LinkedObsGameMechanic::GroupIndexOf(glm::ivec2 cell) const {
  for (std::size_t index = 0; index < groups.size(); ++index)
    if (std::ranges::find(groups[index], cell) != groups[index].end())
      return static_cast<int>(index);
  return -1;
}

// The pointer leads into groups and must not be kept past the next OnAfterLevelReset, which clears
// them.
const LinkedObsGameMechanic::Group* LinkedObsGameMechanic::GetGroup(const GameBoard&, int x,
                                                                    int y) const {
  const int index = GroupIndexOf({x, y});
  return index < 0 ? nullptr : &groups[index];
}

void LinkedObsGameMechanic::OnAfterLevelReset(GameBoard& gameBoard) {
  groups.clear();
  const auto& level = gameBoard.level;
  // Membership is judged by the level's tiles and not by the pieces on the board. The bounds come
  // first so that TileAt is not asked for a cell outside the level.
  const auto claimed = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < level.width && y < level.height &&
           IsCurrentMechanic(level.TileAt(x, y));
  };
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      if (!claimed(x, y)) continue;
      int joined = -1;
      for (const glm::ivec2 step : kJoinOrder) {
        const glm::ivec2 cell{x + step.x, y + step.y};
        if (!claimed(cell.x, cell.y)) continue;
        // The scan runs row by row, so the cells to the right and below are not in a group yet and
        // give -1; in effect a cell joins its left and upper neighbours.
        const int found = GroupIndexOf(cell);
        if (found < 0 || found == joined) continue;
        if (joined < 0) {
          joined = found;
          continue;
        }
        groups[joined].insert(groups[joined].end(), groups[found].begin(), groups[found].end());
        groups.erase(groups.begin() + found);
        // Erasing a lower group shifts the later ones down. Take (1,0) in group 0 and (0,1) in
        // group 1: cell (1,1) joins group 1 from the left, then finds group 0 above, merges it,
        // erases it and must go on with index 0.
        if (found < joined) --joined;
      }
      if (joined < 0) {
        groups.emplace_back();
        joined = static_cast<int>(groups.size()) - 1;
      }
      PieceObject* piece = gameBoard.GetTile(x, y);
      auto* linked = piece ? piece->GetComponent<Palvenor::Game::Common::LinkedObs>() : nullptr;
      if (!linked) continue;
      groups[joined].emplace_back(linked->x, linked->y);
      linked->UpdateConnection(gameBoard);
    }
  }
}

void LinkedObsGameMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                         PieceObject*, bool) {
  SpecialBlock* block = ClaimedBlock(tile);
  if (!block) return;
  // A hit on a block at its last layer takes the whole group, whatever layers the others still
  // have. A hit on a thicker block peels that block alone.
  if (block->type == LinkedObs) {
    RemoveGroup(gameBoard, *block, blockIdx);
    return;
  }
  // Counts down through the enumerators, so LinkedObsLayer2 to LinkedObsLayer5 must follow
  // LinkedObs without a gap: LinkedObsLayer3 becomes LinkedObsLayer2, and that becomes LinkedObs.
  // The sound is named after the layer that is lost.
  const auto next = static_cast<SpecialBlockType>(static_cast<int>(block->type) - 1);
  PeelLayer(gameBoard, *block, blockIdx, next, Palvenor::Engine::EnumName(block->type),
            [&gameBoard](GameObject& successor) {
              // The successor is another piece, so its connections have to be worked out for this
              // cell. The class name is written in full because the enumerator LinkedObs is in
              // scope under the same short name.
              if (auto* linked = successor.GetComponent<Palvenor::Game::Common::LinkedObs>())
                linked->UpdateConnection(gameBoard);
            });
}

void LinkedObsGameMechanic::RemoveGroup(GameBoard& gameBoard, SpecialBlock& hit, int) {
  // The hit block is counted and scored here, and the loop leaves it out of both. A group of four
  // thus gives one count now and three in the loop.
  gameBoard.gameState.AddSpecialBlock(LinkedObs);
  gameBoard.UpdateScore(BlockScore(gameBoard));
  const Group* group = GetGroup(gameBoard, hit.x, hit.y);
  if (!group) return;
  auto* effects = gameBoard.fxPool.TryGet();
  for (const glm::ivec2 cell : *group) {
    PieceObject* piece = gameBoard.GetTile(cell.x, cell.y);
    auto* block = piece ? piece->GetComponent<SpecialBlock>() : nullptr;
    if (!block) continue;
    // The position is read while the piece is still on the board, before it goes back to its pool.
    const glm::vec2 at = piece->GetTransform().Position();
    if (effects) {
      PlaceEffect(effects->GetSpecialBlockExplosion(block->type), at);
      PlaceEffect(effects->linkedObsExplosion, at);
    }
    if (block != &hit) {
      gameBoard.UpdateScore(BlockScore(gameBoard));
      gameBoard.gameState.AddSpecialBlock(LinkedObs);
    }
    ReturnToPool(*piece);
    gameBoard.tiles[gameBoard.CellIndex(cell.x, cell.y)] = PieceRef();
    PlayBoardSound(kLinkedSound);
  }
}

}  // namespace Assets::Trellowin::Common::Mechanics
