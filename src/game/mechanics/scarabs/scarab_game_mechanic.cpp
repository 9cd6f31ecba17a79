#include "game/mechanics/scarabs/scarab_game_mechanic.hpp"

#include <algorithm>
#include <array>

#include "engine/core/services.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/scarab_gem.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/model/level_tiles.hpp"

namespace Assets::Trellowin::Common::Mechanics {

namespace Common = Palvenor::Game::Common;
namespace Engine = Palvenor::Engine;
using Common::CandyColor;
using Engine::GameObject;

namespace {

// The pairs of cells, beside a new scarab on the bottom row or above it, that would line up
// three with it when both hold gems of one colour.
struct ScarabNeighbours {
  int ax, ay, bx, by;
};
constexpr std::array<ScarabNeighbours, 4> kScarabLinePairs{{
    {-1, 0, -2, 0},
    {1, 0, 2, 0},
    {-1, 0, 1, 0},
    {0, -1, 0, -2},
}};

bool IsScarab(const GameObject* piece) {
  return piece && piece->GetComponent<Common::ScarabGem>();
}

// A bottom cell a scarab may come in at: a gem, special gem, colour bomb or bomb gem.
bool ScarabMayReplace(const GameObject* piece) {
  return piece && piece->GetComponent<Common::Tile>() &&
         !piece->GetComponent<Common::SpecialBlock>() &&
         !piece->GetComponent<Common::Collectable>() && !IsScarab(piece);
}

const Common::Candy* CandyAt(const GameBoard& board, int x, int y) {
  const GameObject* piece = board.GetTile(x, y);
  return piece ? piece->GetComponent<Common::Candy>() : nullptr;
}

// The level's colours less those that would line up three with a scarab at (x, y). When every
// colour is taken out the scarab may be of any of them: a colour is needed, and a line of three
// then clears it like any gem.
CandyColor ScarabColor(const GameBoard& board, int x, int y) {
  std::vector<CandyColor> colors = board.level.availableColors;
  for (const auto& pair : kScarabLinePairs) {
    const Common::Candy* a = CandyAt(board, x + pair.ax, y + pair.ay);
    const Common::Candy* b = CandyAt(board, x + pair.bx, y + pair.by);
    if (!a || !b || a->color != b->color) continue;
    if (auto it = std::find(colors.begin(), colors.end(), a->color); it != colors.end())
      colors.erase(it);
  }
  if (colors.empty()) colors = board.level.availableColors;
  return colors[Engine::Rng().Range(0, static_cast<int>(colors.size()))];
}

Common::CollectScarabsGoal* ScarabGoal(const Common::Level& level) {
  for (const auto& goal : level.goals)
    if (auto* scarabs = dynamic_cast<Common::CollectScarabsGoal*>(goal.get())) return scarabs;
  return nullptr;
}

}  // namespace

bool ScarabGameMechanic::IsCurrentMechanic(const LevelTile* levelTile) const {
  return dynamic_cast<const Common::ScarabTile*>(levelTile) != nullptr;
}

bool ScarabGameMechanic::IsCurrentMechanic(const Tile* tile) const {
  return tile && tile->GetComponent<Common::ScarabGem>();
}

Engine::Task<bool> ScarabGameMechanic::CheckBeforeTurnEnd(BoardRef gameBoard) {
  if (updatedInCurrentTurn) co_return false;
  int scarabsOnBoard = 0;
  bool changed = ClimbScarabs(*gameBoard, scarabsOnBoard);
  if (changed) co_await Engine::Delay(kClimbSeconds, gameBoard->LevelToken());
  changed = SpawnScarabs(*gameBoard, scarabsOnBoard) || changed;
  updatedInCurrentTurn = true;
  co_return changed;
}

Engine::Task<> ScarabGameMechanic::TurnEndUpdate(BoardRef) {
  updatedInCurrentTurn = false;
  co_return;
}

bool ScarabGameMechanic::ClimbScarabs(GameBoard& board, int& scarabsOnBoard) {
  std::vector<GameObject*> scarabs;
  for (const auto& entry : board.tiles)
    if (GameObject* piece = entry.TryGet(); IsScarab(piece)) scarabs.push_back(piece);
  scarabsOnBoard = static_cast<int>(scarabs.size());

  bool climbed = false;
  for (GameObject* scarab : scarabs) {
    const auto* tile = scarab->GetComponent<Common::Tile>();
    const int x = tile->x;
    const int y = tile->y;
    if (y == 0) {
      // Out over the top: gone, uncounted, and no other scarab moves this turn.
      board.tiles[board.CellIndex(x, y)] = {};
      GameBoard::ReturnToPool(*scarab);
      break;
    }
    GameObject* above = board.GetTile(x, y - 1);
    if (!above || above->GetComponent<Common::SpecialBlock>() || IsScarab(above)) continue;
    board.SlideTile(*scarab, x, y - 1, kClimbSeconds);
    board.SlideTile(*above, x, y, kClimbSeconds);
    climbed = true;
  }
  return climbed;
}

bool ScarabGameMechanic::SpawnScarabs(GameBoard& board, int scarabsOnBoard) {
  Common::CollectScarabsGoal* goal = ScarabGoal(board.level);
  if (!goal) return false;
  const int bottom = board.level.height - 1;
  const int wanted = std::min(goal->LeftCount(board.gameState, board.level) - scarabsOnBoard,
                              board.level.maxScarabsCount - scarabsOnBoard);
  bool spawned = false;
  for (int k = 0; k < wanted; ++k) {
    std::vector<int> columns;
    for (int x = 0; x < board.level.width; ++x)
      if (ScarabMayReplace(board.GetTile(x, bottom))) columns.push_back(x);
    if (columns.empty()) continue;
    const int c = columns[Engine::Rng().Range(0, static_cast<int>(columns.size()))];
    GameObject* replaced = board.GetTile(c, bottom);
    board.tiles[board.CellIndex(c, bottom)] = {};
    GameBoard::ReturnToPool(*replaced);

    const CandyColor color = ScarabColor(board, c, bottom);
    GameObject* scarab = Common::PlaceFromPool(board.tilePool->GetScarabGemPool(color),
                                               board.tilePositions[board.CellIndex(c, bottom)]);
    if (!scarab) continue;
    board.SetTile(scarab, c, bottom);
    spawned = true;
  }
  return spawned;
}

}  // namespace Assets::Trellowin::Common::Mechanics
