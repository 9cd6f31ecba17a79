// Making pieces: the piece a level cell asks for, and the random piece for a cell, drawn so that
// it completes no line with the gems beside it. The draws happen in a fixed order, so that one
// seed always gives one board.

#include <algorithm>
#include <array>

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/bomb_gem.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Common {
namespace {

// Level-file chances are whole percents tested against a draw from 0 to 99: c fires when c >= 1
// and c >= the draw.
constexpr int kPercentDraws = 100;
bool ChanceFires(int chance, int draw) {
  return chance >= 1 && chance >= draw;
}

// Special candies 0 to 17 come as six horizontal stripes, six vertical, six wrapped.
constexpr int kFirstVerticalStriped = 6;
constexpr int kFirstWrapped = 12;

// The pairs of neighbours, along the row and then the column, that a gem in the middle would
// join into a line of three.
struct NeighbourPair {
  glm::ivec2 first;
  glm::ivec2 second;
};
constexpr std::array<NeighbourPair, 6> kLinePairs{{
    {{-1, 0}, {-2, 0}},
    {{1, 0}, {2, 0}},
    {{-1, 0}, {1, 0}},
    {{0, -1}, {0, -2}},
    {{0, 1}, {0, 2}},
    {{0, -1}, {0, 1}},
}};

}  // namespace

Engine::GameObject* GameBoard::TakePiece(const PoolRef& pool, int x, int y) {
  auto* source = pool.TryGet();
  if (!source) {
    Engine::Log::Error("The board has no piece pool for the cell {},{} of level {}", x, y,
                       level.id);
    return nullptr;
  }
  Engine::GameObject& piece = source->GetObject();
  if (auto* tile = piece.GetComponent<Tile>()) {
    tile->board = this;
    tile->x = x;
    tile->y = y;
  }
  return &piece;
}

Engine::GameObject* GameBoard::CreateBombGem(CandyColor color, int x, int y, bool random) {
  Engine::GameObject* piece = TakePiece(tilePool->GetBombGemPool(color), x, y);
  if (auto* gem = piece ? piece->GetComponent<BombGem>() : nullptr) gem->ResetBombTimer(random);
  return piece;
}

Engine::GameObject* GameBoard::CreateTileFromLevel(const LevelTile* levelTile, int x, int y) {
  if (const auto* candy = dynamic_cast<const CandyTile*>(levelTile)) {
    if (!HasColor(candy->type)) return CreateTile(x, y, false, false);
    return TakePiece(tilePool->GetCandyPool(ColorOf(candy->type)), x, y);
  }
  if (const auto* special = dynamic_cast<const SpecialCandyTile*>(levelTile)) {
    const int type = static_cast<int>(special->type);
    const CandyColor color = ColorOf(special->type);
    if (special->type == SpecialCandyType::ColorBomb)
      return TakePiece(tilePool->colorBombCandyPool, x, y);
    if (type >= kFirstWrapped) return TakePiece(tilePool->GetWrappedCandyPool(color), x, y);
    const auto direction =
        type >= kFirstVerticalStriped ? StripeDirection::Vertical : StripeDirection::Horizontal;
    return TakePiece(tilePool->GetStripedCandyPool(direction, color), x, y);
  }
  if (const auto* block = dynamic_cast<const SpecialBlockTile*>(levelTile))
    return TakePiece(tilePool->GetSpecialBlockPool(block->type), x, y);
  if (const auto* collectable = dynamic_cast<const CollectableTile*>(levelTile))
    return TakePiece(tilePool->GetCollectablePool(collectable->type), x, y);
  if (const auto* bomb = dynamic_cast<const BombGemTile*>(levelTile)) {
    const CandyColor color =
        HasColor(bomb->type) ? ColorOf(bomb->type) : PickColor(ColorsCompletingNoLine(x, y));
    return CreateBombGem(color, x, y, false);
  }
  // Scarab cells, holes, empty and plain cells, and cells with nothing given.
  return nullptr;
}

// The level's colours less those that would complete a line of three; each pair of equal gems
// takes its colour out once.
std::vector<CandyColor> GameBoard::ColorsCompletingNoLine(int x, int y) const {
  std::vector<CandyColor> colors = level.availableColors;
  for (const auto& pair : kLinePairs) {
    const auto* first = GetTile(x + pair.first.x, y + pair.first.y);
    const auto* second = GetTile(x + pair.second.x, y + pair.second.y);
    const auto* a = first ? first->GetComponent<Candy>() : nullptr;
    const auto* b = second ? second->GetComponent<Candy>() : nullptr;
    if (!a || !b || a->color != b->color) continue;
    if (auto it = std::find(colors.begin(), colors.end(), a->color); it != colors.end())
      colors.erase(it);
  }
  return colors;
}

// A uniform pick; a list that every colour was taken out of starts again from all of them.
CandyColor GameBoard::PickColor(std::vector<CandyColor> colors) const {
  if (colors.empty()) colors = level.availableColors;
  return colors[Engine::Rng().Range(0, static_cast<int>(colors.size()))];
}

CandyColor GameBoard::GetRandomCandyColor() const {
  const auto& colors = level.availableColors;
  return colors[Engine::Rng().Range(0, static_cast<int>(colors.size()))];
}

Engine::GameObject* GameBoard::CreateTile(int x, int y, bool runtime, bool cannotBeCollectable) {
  std::vector<CandyColor> colors = ColorsCompletingNoLine(x, y);
  auto& random = Engine::Rng();
  if (!runtime || eligibleCollectables.empty() || cannotBeCollectable) {
    // The draw is made even where no bomb gem may come of it.
    const int draw = random.Range(0, kPercentDraws);
    const CandyColor color = PickColor(std::move(colors));
    if (runtime && ChanceFires(level.bombGemChance, draw)) return CreateBombGem(color, x, y, true);
    return TakePiece(tilePool->GetCandyPool(color), x, y);
  }
  if (ChanceFires(level.collectableChance, random.Range(0, kPercentDraws))) {
    const int pick = random.Range(0, static_cast<int>(eligibleCollectables.size()));
    const CollectableType kind = eligibleCollectables[pick];
    // The dropping layered collectable stays eligible for as long as the level runs.
    if (kind != CollectableType::MultilayerCollectableWithDropLayer3)
      eligibleCollectables.erase(eligibleCollectables.begin() + pick);
    return TakePiece(tilePool->GetCollectablePool(kind), x, y);
  }
  const int draw = random.Range(0, kPercentDraws);
  const CandyColor color = PickColor(std::move(colors));
  if (ChanceFires(level.bombGemChance, draw)) return CreateBombGem(color, x, y, true);
  return TakePiece(tilePool->GetCandyPool(color), x, y);
}

// One pass over the level's cells, rows top to bottom: the fixed pieces, or the random gems.
void GameBoard::PlaceLevelPieces(bool randomCandies) {
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      const LevelTile* cell = level.TileAt(x, y);
      const auto* candy = dynamic_cast<const CandyTile*>(cell);
      const bool random = candy && !HasColor(candy->type);
      if (random != randomCandies) continue;
      Engine::GameObject* piece = CreateTileFromLevel(cell, x, y);
      if (piece) PlacePieceAt(*piece, x, y);
      if (piece && !randomCandies)
        if (const auto* collectable = piece->GetComponent<Collectable>()) {
          // A collectable the level places is one fewer for the refills to bring.
          auto same = std::find_if(
              eligibleCollectables.begin(), eligibleCollectables.end(), [&](CollectableType kind) {
                return CollectCollectableGoal::IsTheSameCollectableType(kind, collectable->type);
              });
          if (same != eligibleCollectables.end() &&
              *same != CollectableType::MultilayerCollectableWithDropLayer3)
            eligibleCollectables.erase(same);
        }
      tiles[CellIndex(x, y)] = PieceRef(piece);
    }
  }
}

// The board takes its cell size from a one-cell piece's picture.
void GameBoard::PlacePieceAt(Engine::GameObject& piece, int x, int y) {
  if (!IsMoreThanOneSizeTile(&piece))
    if (const auto* sprite = piece.GetComponent<Engine::SpriteRenderer>()) {
      const glm::vec2 size = sprite->Size() * piece.GetTransform().LossyScale();
      tileW = size.x;
      tileH = size.y;
    }
  piece.GetTransform().SetPosition({tileW * x, -tileH * y});
}

Engine::Tween GameBoard::SlideTile(Engine::GameObject& tile, int x, int y, double seconds) {
  SetTile(&tile, x, y);
  // The new way to the cell takes over from any motion still on the picture: an earlier fall, a
  // warning hop.
  GetWorld().Tweens().Kill(tile);
  return GetWorld()
      .Tweens()
      .MoveWorld(tile, tilePositions[CellIndex(x, y)], seconds)
      .SetLink(LevelToken());
}

}  // namespace Palvenor::Game::Common
