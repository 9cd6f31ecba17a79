// The moves the board offers: which exchanges of neighbours line up three of a colour, which
// special pairs can be played, and the reshuffle that replaces the plain candies when nothing
// can. The scans run in fixed orders, so that one seed always gives one reshuffled board.

#include <algorithm>
#include <array>

#include "engine/core/log.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/scarab_gem.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/core/object_pool.hpp"

namespace Palvenor::Game::Common {
namespace {

constexpr int kLineLength = 3;
// Reshuffles tried before play goes on with whatever board the last one left.
constexpr int kMaxReshuffles = 1000;
constexpr const char* kRegenLevelPopup = "Popups/RegenLevelPopup";

// A colour bomb and a special pair look at their neighbours in this order.
constexpr std::array<glm::ivec2, 4> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

const Candy* CandyOf(const Engine::GameObject* piece) {
  return piece ? piece->GetComponent<Candy>() : nullptr;
}

// Walks from next to (x, y) along step while the candies keep the colour, adding each (and the
// centre once); gives how many it passed.
int WalkRun(const GameBoard& board, int x, int y, glm::ivec2 step, TileList& match) {
  Engine::GameObject* centre = board.GetTile(x, y);
  const CandyColor color = CandyOf(centre)->color;
  int count = 0;
  for (int cx = x + step.x, cy = y + step.y;; cx += step.x, cy += step.y) {
    Engine::GameObject* piece = board.GetTile(cx, cy);
    const Candy* candy = CandyOf(piece);
    if (!candy || candy->color != color) break;
    match.emplace_back(piece);
    if (std::find(match.begin(), match.end(), PieceRef(centre)) == match.end())
      match.emplace_back(centre);
    ++count;
  }
  return count;
}

bool HasLine(const GameBoard& board, int x, int y, glm::ivec2 back, TileList& match) {
  match.clear();
  if (!CandyOf(board.GetTile(x, y))) return false;
  const int before = WalkRun(board, x, y, back, match);
  const int after = WalkRun(board, x, y, -back, match);
  return 1 + before + after >= kLineLength;
}

// The colour of each cell's candy, as the move scan reads it for every trial exchange; only an
// exchange that lines up three is then tried on the pieces themselves.
class CandyColours {
 public:
  explicit CandyColours(const GameBoard& board)
      : width_(board.level.width), height_(board.level.height) {
    colours_.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const Candy* candy = CandyOf(board.GetTile(x, y));
        colours_.push_back(candy ? static_cast<int>(candy->color) : kNoCandy);
      }
  }

  void Exchange(int a, int b) { std::swap(colours_[a], colours_[b]); }

  // As HasLine: three or more of the centre's colour across it, along a row or a column.
  bool HasLine(int x, int y) const {
    const int colour = At(x, y);
    if (colour == kNoCandy) return false;
    for (const glm::ivec2 back : {glm::ivec2{-1, 0}, glm::ivec2{0, -1}})
      if (1 + Run(x, y, back, colour) + Run(x, y, -back, colour) >= kLineLength) return true;
    return false;
  }

 private:
  static constexpr int kNoCandy = -1;

  int At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNoCandy;
    return colours_[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width_];
  }

  int Run(int x, int y, glm::ivec2 step, int colour) const {
    int count = 0;
    for (int cx = x + step.x, cy = y + step.y; At(cx, cy) == colour; cx += step.x, cy += step.y)
      ++count;
    return count;
  }

  int width_;
  int height_;
  std::vector<int> colours_;
};

}  // namespace

bool GameBoard::HasHorizontalMatch(int x, int y, TileList& match) const {
  return HasLine(*this, x, y, {-1, 0}, match);
}

bool GameBoard::HasVerticalMatch(int x, int y, TileList& match) const {
  return HasLine(*this, x, y, {0, -1}, match);
}

bool GameBoard::HasMatch(int x, int y, TileList& match) const {
  return HasHorizontalMatch(x, y, match) || HasVerticalMatch(x, y, match);
}

// Each trial exchange is made in the cell list and undone at once; the pieces keep their own
// cells meanwhile.
std::vector<GameBoard::Swap> GameBoard::DetectPossibleSwaps(HintGroups& hintGroups) {
  std::vector<Swap> swaps;
  hintGroups.clear();
  CandyColours colours(*this);
  auto tryExchange = [&](int x, int y, int nx, int ny) {
    colours.Exchange(CellIndex(x, y), CellIndex(nx, ny));
    const bool lines = colours.HasLine(x, y) || colours.HasLine(nx, ny);
    colours.Exchange(CellIndex(x, y), CellIndex(nx, ny));
    if (!lines) return;
    const PieceRef a = tiles[CellIndex(x, y)];
    const PieceRef b = tiles[CellIndex(nx, ny)];
    if (!b.TryGet()) return;
    tiles[CellIndex(x, y)] = b;
    tiles[CellIndex(nx, ny)] = a;
    TileList first;
    TileList second;
    const bool m1 = HasMatch(x, y, first);
    const bool m2 = HasMatch(nx, ny, second);
    if (m1 || m2) {
      swaps.push_back({a, b});
      if (!isSwapBlocked(swaps.back())) {
        if (m1 && !first.empty())
          hintGroups.push_back(std::move(first));
        else if (m2 && !second.empty())
          hintGroups.push_back(std::move(second));
      }
    }
    tiles[CellIndex(x, y)] = a;
    tiles[CellIndex(nx, ny)] = b;
  };
  for (int y = 0; y < level.height; ++y)
    for (int x = 0; x < level.width; ++x) {
      if (!GetTile(x, y)) continue;
      if (x < level.width - 1) tryExchange(x, y, x + 1, y);
      if (y < level.height - 1) tryExchange(x, y, x, y + 1);
    }
  return swaps;
}

bool GameBoard::IsOnIce(int x, int y) const {
  const LevelTile* cell = level.TileAt(x, y);
  return cell && GameMechanics.IsIce(cell);
}

bool GameBoard::isSwapBlocked(const Swap& swap) const {
  for (const PieceRef& piece : {swap.tileA, swap.tileB}) {
    const auto* object = piece.TryGet();
    if (!object) continue;
    if (object->GetComponent<SpecialBlock>()) return true;
    if (const auto* tile = object->GetComponent<Tile>(); tile && IsOnIce(tile->x, tile->y))
      return true;
  }
  return false;
}

bool GameBoard::IsPlayableCandy(int x, int y) const {
  return CandyOf(GetTile(x, y)) && !IsOnIce(x, y);
}

bool GameBoard::getHasPlayableColorBomb(TileList& bonus) const {
  bonus.clear();
  for (int x = 0; x < level.width; ++x)
    for (int y = 0; y < level.height; ++y) {
      Engine::GameObject* bomb = GetTile(x, y);
      if (!bomb || !bomb->GetComponent<ColorBomb>() || IsOnIce(x, y)) continue;
      for (const glm::ivec2 step : kNeighbours) {
        if (!IsPlayableCandy(x + step.x, y + step.y)) continue;
        bonus.emplace_back(bomb);
        bonus.emplace_back(GetTile(x + step.x, y + step.y));
        return true;
      }
    }
  return false;
}

bool GameBoard::getHasBonusMatch(TileList& bonus) const {
  bonus.clear();
  bool found = false;
  auto isPlayableSpecial = [&](int x, int y) {
    return IsSpecialCandy(GetTile(x, y)) && !IsOnIce(x, y);
  };
  for (int x = 0; x < level.width; ++x) {
    // One pair a column: the first found ends the column's scan.
    bool pairInColumn = false;
    for (int y = 0; y < level.height && !pairInColumn; ++y) {
      if (!isPlayableSpecial(x, y)) continue;
      for (const glm::ivec2 step : kNeighbours) {
        if (!isPlayableSpecial(x + step.x, y + step.y)) continue;
        bonus.emplace_back(GetTile(x, y));
        bonus.emplace_back(GetTile(x + step.x, y + step.y));
        found = pairInColumn = true;
        break;
      }
    }
  }
  return found;
}

bool GameBoard::HasBonusMatch(int x, int y) const {
  if (!IsSpecialCandy(GetTile(x, y))) return false;
  return std::any_of(kNeighbours.begin(), kNeighbours.end(), [&](glm::ivec2 step) {
    return IsSpecialCandy(GetTile(x + step.x, y + step.y));
  });
}

// Columns left to right, each top to bottom: every new colour is drawn against the replaced
// cells to its left and above and the old ones to its right and below.
void GameBoard::RegenerateLevel() {
  for (int x = 0; x < level.width; ++x)
    for (int y = 0; y < level.height; ++y) {
      Engine::GameObject* old = GetTile(x, y);
      if (!old || !old->GetComponent<Candy>() || old->GetComponent<StripedCandy>() ||
          old->GetComponent<WrappedCandy>() || old->GetComponent<ScarabGem>())
        continue;
      ReplaceWithPlainCandy(*old, x, y);
    }
}

void GameBoard::ReplaceWithPlainCandy(Engine::GameObject& old, int x, int y) {
  Engine::GameObject* fresh = CreateTile(x, y, false, false);
  if (!fresh) return;
  const glm::vec2 shownAt = old.GetTransform().Position();
  fresh->GetTransform().SetPosition(shownAt);
  if (auto* pooled = old.GetComponent<Core::PooledObject>(); pooled && pooled->pool)
    pooled->pool->ReturnObject(old);
  else
    old.SetActive(false);
  SetTile(fresh, x, y);
  // The old picture may still have been on its way to the cell: the new one goes on from there.
  const auto index = static_cast<std::size_t>(CellIndex(x, y));
  if (index < tilePositions.size() && shownAt != tilePositions[index])
    SlideTile(*fresh, x, y, getGravityFallSpeed()).SetEase(Engine::Ease::InQuad);
}

bool GameBoard::HasFreeSwap() const {
  return std::any_of(possibleSwaps.begin(), possibleSwaps.end(),
                     [&](const Swap& swap) { return !isSwapBlocked(swap); });
}

bool GameBoard::HasPlayablePair() const {
  TileList bonus;
  return getHasPlayableColorBomb(bonus) || getHasBonusMatch(bonus);
}

void GameBoard::DetectAndPublishSwaps() {
  HintGroups hintGroups;
  possibleSwaps = DetectPossibleSwaps(hintGroups);
  onSwapAvailablesChanged.OnNext(hintGroups);
}

void GameBoard::DetectSwapsAtSetUp() {
  DetectAndPublishSwaps();
  for (int reshuffles = 0; reshuffles < kMaxReshuffles && !HasFreeSwap() && !HasPlayablePair();
       ++reshuffles) {
    RegenerateLevel();
    DetectAndPublishSwaps();
  }
}

// Every reshuffle runs in this frame, so the popup opens over the board already reshuffled; it
// opens once however many follow.
void GameBoard::CheckExistenceOfPossibleSwaps() {
  TileList bonus;
  for (int attempt = 0;; ++attempt) {
    if (HasFreeSwap() || getHasPlayableColorBomb(bonus) || getHasBonusMatch(bonus) ||
        attempt >= kMaxReshuffles)
      break;
    if (attempt == 0) {
      if (auto* screen = gameScene.Get())
        screen->OpenPopup(kRegenLevelPopup).Forget();
      else
        Engine::Log::Warning("The board reshuffles with no screen to show it");
    }
    RegenerateLevel();
    HintGroups unpublished;
    possibleSwaps = DetectPossibleSwaps(unpublished);
  }
  DetectAndPublishSwaps();
}

void GameBoard::RecheckMovesAtRest() {
  DetectAndPublishSwaps();
  CheckExistenceOfPossibleSwaps();
}

}  // namespace Palvenor::Game::Common
