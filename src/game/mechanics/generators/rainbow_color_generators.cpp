/*
 * Moves two kinds of chargeable generator through one shared path: a hit swaps a generator for its
 * next stage, and a hit on the charged stage enters it in a ChargedGenerators list and adds to a
 * count of gems owed. A coroutine later moves that count into a SpawnRecipe and hands it to
 * SpawnAtTurnEnd with the list; the recipe's callbacks say which gems may be picked and what
 * becomes of them. The rainbow-tile side also keeps a running total for the level, which limits
 * later turns and decides when its generators go dark.
 */
#include "game/mechanics/generators/rainbow_color_generators.hpp"

#include <algorithm>

#include "engine/core/enum_names.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/mechanics/shared/area_fill.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"
#include "game/model/goals.hpp"
#include "game/model/level_tiles.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

using Palvenor::Game::Common::ElementType;
using Palvenor::Game::Common::FxPool;
using Palvenor::Game::Common::PieceRef;
using enum Palvenor::Game::Common::SpecialBlockType;

// A recoloured gem stands level with the gems around it.
constexpr int kRecolouredSortingOrder = 0;

glm::vec2 CellPosition(const GameBoard& gameBoard, int index) {
  return index >= 0 && index < static_cast<int>(gameBoard.tilePositions.size())
             ? gameBoard.tilePositions[index]
             : glm::vec2{};
}

// A piece without a Tile gives -1, which CellPosition turns into the zero vector and
// StandsOnBareCell into false.
int IndexOf(const GameBoard& gameBoard, const GameObject& piece) {
  const auto* tile = piece.GetComponent<Tile>();
  return tile ? gameBoard.CellIndex(tile->x, tile->y) : -1;
}

// The charged stage's hit is each generator's own; the first two stages move on alike.
SpecialBlock* MoveOnOrCharged(SpecialBlock* generator, const GeneratorStages& stages,
                              GameBoard& gameBoard, int blockIdx) {
  // A generator at its first stage needs three hits to charge: the first swaps it to active, the
  // second to charged, and only the third hands it back to the caller. Null means that there is
  // nothing left to do for this hit.
  if (!generator) return nullptr;
  if (generator->type == stages.first) {
    MoveStageOn(gameBoard, *generator, blockIdx, stages.active);
    return nullptr;
  }
  if (generator->type == stages.active) {
    MoveStageOn(gameBoard, *generator, blockIdx, stages.charged);
    return nullptr;
  }
  // The inert stages take no hit.
  return generator->type == stages.charged ? generator : nullptr;
}

}  // namespace

// The element is read from the level's cell under the piece. A piece without Candy, an index out
// of range and an empty level entry all count as not bare.
bool StandsOnBareCell(const GameBoard& gameBoard, const GameObject& piece) {
  if (!piece.GetComponent<Palvenor::Game::Common::Candy>()) return false;
  const int index = IndexOf(gameBoard, piece);
  const auto& cells = gameBoard.level.tiles;
  if (index < 0 || index >= static_cast<int>(cells.size()) || !cells[index]) return false;
  const auto* cell = cells[index].get();
  return !dynamic_cast<const Palvenor::Game::Common::HoleTile*>(cell) &&
         cell->elementType == ElementType::None;
}

// --- Rainbow-tile generator -----------------------------------------------------------------

RainbowTileGeneratorGameMechanic::RainbowTileGeneratorGameMechanic()
    : BlockMechanic({RainbowTileGenerator, RainbowTileGeneratorActive, RainbowTileGeneratorActive2,
                     RainbowTileGeneratorDisable},
                    true,
                    {RainbowTileGenerator, RainbowTileGeneratorActive, RainbowTileGeneratorActive2,
                     RainbowTileGeneratorDisable}) {}

// totalGeneratedCount lives on from turn to turn, so a value left standing would eat into the next
// level's goal.
void RainbowTileGeneratorGameMechanic::Reset() {
  activatedRainbowTileGenerators.Clear();
  createRainbowTileFromGenerator = 0;
  totalGeneratedCount = 0;
}

void RainbowTileGeneratorGameMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                                    PieceObject*, bool) {
  SpecialBlock* charged = MoveOnOrCharged(ClaimedBlock(tile), kStages, gameBoard, blockIdx);
  if (!charged) return;
  auto* effects = gameBoard.fxPool.TryGet();
  // A repeat hit in the same turn is refused by Charge and adds no picks, so two hits on one
  // charged generator still owe three gems. Without an effects pool the charge still goes ahead,
  // with an empty PoolRef.
  if (activatedRainbowTileGenerators.Charge(
          gameBoard, *charged, effects ? effects->rainbowTileGeneratorCharged : PoolRef()))
    createRainbowTileFromGenerator += kPicksPerCharge;
  // It sounds on every hit, charged already or not.
  PlayBoardSound(Palvenor::Engine::EnumName(RainbowTileGeneratorActive2));
}

Palvenor::Engine::Task<> RainbowTileGeneratorGameMechanic::TurnEndUpdate(BoardRef gameBoard) {
  auto* board = gameBoard.TryGet();
  if (!board) co_return;
  auto* goal = FindElementGoal(*board, ElementType::RainbowTile1);
  const int served = createRainbowTileFromGenerator;
  // Zeroed before the coroutine first suspends, so a charge that arrives while gems are being
  // served is kept for the next run.
  createRainbowTileFromGenerator = 0;
  // The goal caps what the level's generators lay, together.
  int wanted = served;
  // With a goal of 10, 9 counted so far and 3 to serve, this wants 1 gem; with 12 counted the
  // difference is -2 and is raised to 0. The result is never negative, which the cast to size_t
  // below needs.
  if (goal) wanted = std::clamp(goal->amount - totalGeneratedCount, 0, served);
  SpawnRecipe recipe;
  recipe.picksPerGenerator = kPicksPerCharge;
  recipe.wanted = static_cast<std::size_t>(wanted);
  recipe.flight = &FxPool::fromRainbowTileGeneratorToCandy;
  recipe.isCandidate = StandsOnBareCell;
  recipe.resetKind = [](SpecialBlockType) { return kStages.first; };
  recipe.convert = [](GameBoard& live, GameObject& pick, std::size_t, SpecialBlockType) {
    const int index = IndexOf(live, pick);
    if (!live.tilePool ||
        !LayElement(live, index, ElementType::RainbowTile1, live.tilePool->rainbowTile1Pool))
      return;
    if (auto* effects = live.fxPool.TryGet())
      TakeFromPool(effects->rainbowTileGeneratorCreateRainbowUnderCandy, CellPosition(live, index));
  };
  co_await SpawnAtTurnEnd(gameBoard, activatedRainbowTileGenerators, std::move(recipe));
  // The board may be gone when the coroutine resumes, so it is looked up again before use.
  board = gameBoard.TryGet();
  if (!board) co_return;
  // Adds the gems served, not the gems wanted: with a goal of 10, a total of 9 and one charge, one
  // gem is wanted but the total becomes 12, which meets the goal and disables the generators.
  totalGeneratedCount += served;
  if (goal && totalGeneratedCount >= goal->amount) DisableAll(*board);
}

void RainbowTileGeneratorGameMechanic::DisableAll(GameBoard& gameBoard) {
  if (!gameBoard.tilePool) return;
  for (PieceRef& entry : gameBoard.tiles) {
    GameObject* object = entry.TryGet();
    auto* generator = object ? object->GetComponent<SpecialBlock>() : nullptr;
    if (!generator || !kStages.Has(generator->type)) continue;
    GameObject* dark =
        TakeSuccessor(gameBoard, gameBoard.tilePool->RainbowTileGeneratorDisablePool, *generator);
    // Without a successor the generator keeps its slot unchanged.
    if (!dark) continue;
    // The position comes from the old piece's Tile, so it is read before that piece goes back to
    // its pool.
    dark->GetTransform().SetPosition(CellPosition(gameBoard, IndexOf(gameBoard, *object)));
    ReturnToPool(*object);
    entry = PieceRef(dark);
  }
}

// --- Colour generator -----------------------------------------------------------------------

ColorGeneratorGameMechanic::ColorGeneratorGameMechanic()
    : BlockMechanic(
          {ColorGenerator, ColorGeneratorActive, ColorGeneratorActive2, ColorGeneratorDisable},
          true,
          {ColorGenerator, ColorGeneratorActive, ColorGeneratorActive2, ColorGeneratorDisable}) {}

void ColorGeneratorGameMechanic::Reset() {
  activatedGenerators.Clear();
  createGemsFromGenerator = 0;
}

void ColorGeneratorGameMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                              PieceObject*, bool) {
  SpecialBlock* charged = MoveOnOrCharged(ClaimedBlock(tile), kStages, gameBoard, blockIdx);
  if (!charged) return;
  auto* effects = gameBoard.fxPool.TryGet();
  // A refused charge leaves before the count and the sound, so unlike the rainbow-tile generator
  // this one is heard only when a charge takes.
  if (!activatedGenerators.Charge(gameBoard, *charged,
                                  effects ? effects->colorGeneratorCharged : PoolRef()))
    return;
  createGemsFromGenerator += kPicksPerCharge;
  PlayBoardSound(Palvenor::Engine::EnumName(ColorGeneratorActive2));
}

Palvenor::Engine::Task<bool> ColorGeneratorGameMechanic::CheckBeforeTurnEnd(BoardRef gameBoard) {
  SpawnRecipe recipe;
  recipe.picksPerGenerator = kPicksPerCharge;
  recipe.wanted = static_cast<std::size_t>(createGemsFromGenerator);
  recipe.flight = &FxPool::fromColorGeneratorToCandy;
  recipe.log = false;
  // ReplacePick swaps the whole piece, so special gems are kept out. The rainbow-tile generator
  // can accept them because it only lays an element under the gem.
  recipe.isCandidate = [](const GameBoard& board, const GameObject& piece) {
    return !GameBoard::IsSpecialCandy(&piece) && StandsOnBareCell(board, piece);
  };
  recipe.resetKind = [](SpecialBlockType) { return kStages.first; };
  recipe.convert = [](GameBoard& live, GameObject& pick, std::size_t, SpecialBlockType) {
    if (!live.tilePool) return;
    auto* effects = live.fxPool.TryGet();
    ReplacePick(live, pick, live.tilePool->GetCandyPool(live.level.colorGeneratorCandyColor),
                kRecolouredSortingOrder,
                effects ? effects->colorGeneratorCreateRainbowUnderCandy : PoolRef());
  };
  // This must stay after wanted has copied the count and before the await: earlier, no gems would
  // be asked for; later, charges made in the meantime would be wiped.
  createGemsFromGenerator = 0;
  const std::size_t converted =
      co_await SpawnAtTurnEnd(gameBoard, activatedGenerators, std::move(recipe));
  co_return converted > 0;
}

}  // namespace Assets::Trellowin::Common::Mechanics
