/*
 * Runs the generators' cycle from hit to product. During the turn MoveStageOn advances a block and
 * ChargedGenerators collects the charged ones; SpawnAtTurnEnd then draws the picks, resets the
 * generators, waits for the sparks and converts. Picks are drawn before the resets because each
 * generator needs its targets to send sparks. Picks and origins share one index, which ties a pick
 * to its generator through picksPerGenerator. Whatever must outlive the wait is held as a
 * reference and looked up again afterwards.
 */
#include "game/mechanics/shared/charge_and_spawn.hpp"

#include <algorithm>

#include "engine/core/enum_names.hpp"
#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/pieces/lamp_activated.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

constexpr const char* kStartLine = "Start replacing candies";
// A changed gem stands over the cell elements and the gems still falling in.
constexpr int kProductSortingOrder = 1;

// The piece's cell index, or -1 when it lies outside the board's lists.
int CellOf(const GameBoard& gameBoard, const GameObject& piece) {
  const auto* tile = piece.GetComponent<Tile>();
  if (!tile) return -1;
  const int index = gameBoard.CellIndex(tile->x, tile->y);
  return index >= 0 && index < static_cast<int>(gameBoard.tiles.size()) ? index : -1;
}

// Only the swaps are kept; the hint groups are there because the call takes them.
void RefreshPossibleSwaps(GameBoard& gameBoard) {
  Palvenor::Game::Common::HintGroups hints;
  gameBoard.possibleSwaps = gameBoard.DetectPossibleSwaps(hints);
}

// A charged generator back at its first stage, counted and scored as its charged stage; its
// glow goes back and it sends a spark to each of its picks. The cell keeps what it holds when
// the generator no longer stands in it.
void ResetGenerator(GameBoard& gameBoard, const ChargedGenerators::Entry& entry,
                    const std::vector<PieceRef>& picks, std::size_t firstPick,
                    const SpawnRecipe& recipe, std::vector<SpecialBlockType>& origins) {
  // The glow goes back before the checks below, so it does not stay on screen when the generator
  // has already left its cell.
  if (GameObject* glow = entry.glow.TryGet()) ReturnToPool(*glow);
  GameObject* object = entry.generator.TryGet();
  auto* generator = object ? object->GetComponent<SpecialBlock>() : nullptr;
  const int index = object ? CellOf(gameBoard, *object) : -1;
  if (!generator || index < 0 || gameBoard.tiles[index].TryGet() != object) return;
  const SpecialBlockType charged = generator->type;
  const SpecialBlockType origin = recipe.resetKind(charged);
  const glm::vec2 at = object->GetTransform().Position();
  // The successor copies its place and cell from the generator, so it is taken while the generator
  // still stands there.
  GameObject* fresh =
      gameBoard.tilePool
          ? TakeSuccessor(gameBoard, gameBoard.tilePool->GetSpecialBlockPool(origin), *generator)
          : nullptr;
  gameBoard.gameState.AddSpecialBlock(charged);
  gameBoard.UpdateScore(BlockScore(gameBoard));
  auto* effects = gameBoard.fxPool.TryGet();
  if (effects) TakeFromPool(effects->GetSpecialBlockExplosion(charged), at);
  // With three picks per generator, the second one starts at firstPick 3 and owns picks 3, 4 and
  // 5; if only five were drawn, it stops after pick 4.
  for (std::size_t k = firstPick; k < firstPick + recipe.picksPerGenerator && k < picks.size();
       ++k) {
    // The origin is noted before the spark is tried, so a pick without a spark still converts with
    // the right first stage.
    origins[k] = origin;
    GameObject* target = picks[k].TryGet();
    GameObject* spark =
        effects && recipe.flight && target ? TakeFromPool(effects->*(recipe.flight), at) : nullptr;
    if (!spark) continue;
    gameBoard.GetWorld()
        .Tweens()
        .MoveWorld(*spark, target->GetTransform().Position(), kSparkSeconds)
        .SetLink(gameBoard.LevelToken());
  }
  // Without a successor the old generator keeps its cell.
  if (!fresh) return;
  ReturnToPool(*object);
  gameBoard.tiles[index] = PieceRef(fresh);
}

}  // namespace

GameObject* MoveStageOn(GameBoard& gameBoard, SpecialBlock& hit, int blockIdx,
                        SpecialBlockType next) {
  const SpecialBlockType kind = hit.type;
  return PeelLayer(gameBoard, hit, blockIdx, next, Palvenor::Engine::EnumName(kind),
                   [](GameObject& successor) {
                     // A pooled successor may still show the filled look that Charge gave it in an
                     // earlier use, so it is put back to its default look.
                     if (auto* look = successor.GetComponent<LampActivated>())
                       look->SetDefaultState();
                   });
}

bool ChargedGenerators::Charge(GameBoard& gameBoard, SpecialBlock& generator, const PoolRef& glow) {
  GameObject& object = generator.GetGameObject();
  // A second hit in the same turn adds neither another glow nor another entry, so one generator
  // never owns two groups of picks.
  if (IsCharged(object)) return false;
  GameObject* shown = TakeFromPool(glow, object.GetTransform().Position());
  if (auto* look = object.GetComponent<LampActivated>()) look->SetFilledState();
  // The entry is made even when no glow could be taken; the charge counts without it.
  entries_.push_back({PieceRef(object), PieceRef(shown)});
  (void)gameBoard;
  return true;
}

bool ChargedGenerators::IsCharged(const GameObject& generator) const {
  return std::ranges::any_of(entries_,
                             [&](const Entry& e) { return e.generator.TryGet() == &generator; });
}

void ChargedGenerators::Clear() {
  for (const Entry& entry : entries_)
    if (GameObject* glow = entry.glow.TryGet(); glow && glow->ActiveSelf()) ReturnToPool(*glow);
  entries_.clear();
}

std::vector<GameObject*> DrawPicks(const std::vector<GameObject*>& candidates, std::size_t wanted) {
  std::vector<GameObject*> picks;
  // The cap lets the loop end: with two candidates and six wanted, it stops at two, and with none
  // it draws nothing. The candidates must be distinct, or the picks could never reach the count.
  const std::size_t count = std::min(wanted, candidates.size());
  while (picks.size() < count) {
    GameObject* drawn =
        candidates[Palvenor::Engine::Rng().Range(0, static_cast<int>(candidates.size()))];
    if (std::ranges::find(picks, drawn) == picks.end()) picks.push_back(drawn);
  }
  return picks;
}

Palvenor::Engine::Task<std::size_t> SpawnAtTurnEnd(Palvenor::Engine::Ref<GameBoard> gameBoard,
                                                   ChargedGenerators& charged, SpawnRecipe recipe) {
  // The recipe is taken by value, so its functions live in the coroutine and can still be called
  // after the wait. The charged list is used only before the wait.
  auto* board = gameBoard.TryGet();
  if (!board) co_return 0;
  std::vector<GameObject*> candidates;
  for (const PieceRef& entry : board->tiles)
    if (GameObject* piece = entry.TryGet(); piece && recipe.isCandidate(*board, *piece))
      candidates.push_back(piece);
  std::vector<PieceRef> picks;
  for (GameObject* pick : DrawPicks(candidates, recipe.wanted)) picks.emplace_back(pick);
  if (recipe.log) Palvenor::Engine::Log::Info(kStartLine);
  // Picks that no reset generator claims keep this default origin.
  std::vector<SpecialBlockType> origins(picks.size(), SpecialBlockType{});
  const auto entries = charged.Entries();
  for (std::size_t k = 0; k < entries.size(); ++k)
    ResetGenerator(*board, entries[k], picks, k * recipe.picksPerGenerator, recipe, origins);
  // The list is emptied before the wait, so a generator charged during it is not wiped by this
  // turn end.
  charged.Clear();
  if (picks.empty()) co_return 0;
  co_await Palvenor::Engine::Delay(kSpawnWaitSeconds, board->LevelToken());
  // The board may have gone during the wait, so the pointer from before it is not reused.
  board = gameBoard.TryGet();
  if (!board) co_return 0;
  std::size_t converted = 0;
  for (std::size_t k = 0; k < picks.size(); ++k) {
    GameObject* pick = picks[k].TryGet();
    const int index = pick ? CellOf(*board, *pick) : -1;
    // A pick that left its cell meanwhile is no longer the board's to change.
    if (index < 0 || board->tiles[index].TryGet() != pick) continue;
    // The order is the place in the original draw, not a count of conversions: if pick 1 of three
    // is lost, the others are still passed 0 and 2, and the result is 2.
    recipe.convert(*board, *pick, k, origins[k]);
    ++converted;
  }
  RefreshPossibleSwaps(*board);
  co_return converted;
}

GameObject* ReplacePick(GameBoard& gameBoard, GameObject& pick, const PoolRef& made) {
  auto* effects = gameBoard.fxPool.TryGet();
  return ReplacePick(gameBoard, pick, made, kProductSortingOrder,
                     effects ? effects->candyChangesToCandyFromLamp : PoolRef());
}

GameObject* ReplacePick(GameBoard& gameBoard, GameObject& pick, const PoolRef& made,
                        int sortingOrder, const PoolRef& change) {
  // CellOf checks only that the index is in range. Whether the pick still stands in that cell is
  // for the caller to check, as SpawnAtTurnEnd does.
  const int index = CellOf(gameBoard, pick);
  const auto* old = pick.GetComponent<Tile>();
  if (index < 0 || !old) return nullptr;
  const glm::vec2 cell = index < static_cast<int>(gameBoard.tilePositions.size())
                             ? gameBoard.tilePositions[index]
                             : pick.GetTransform().Position();
  GameObject* product = TakeFromPool(made, cell);
  // Up to here nothing on the board has changed, so a missing product leaves the pick in its cell.
  if (!product) return nullptr;
  SetSortingOrder(*product, sortingOrder);
  if (auto* piece = product->GetComponent<Tile>()) {
    piece->x = old->x;
    piece->y = old->y;
    piece->board = &gameBoard;
  }
  // The cell is handed over before the pick goes back, so the board's list does not point at a
  // returned piece.
  gameBoard.tiles[index] = PieceRef(product);
  ReturnToPool(pick);
  TakeFromPool(change, cell);
  return product;
}

}  // namespace Assets::Trellowin::Common::Mechanics
