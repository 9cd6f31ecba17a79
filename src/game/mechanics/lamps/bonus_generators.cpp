/*
 * Lets one base class run three families of bonus generator that differ only in the stages they
 * pass to its constructor. Hits walk a block through those stages and then enter it in
 * activatedBonusGenerator. At the turn end the number of entries sets how many gems to pick, and
 * the convert callback chooses a striped or wrapped replacement from the family of the generator
 * that made the pick.
 */
#include "game/mechanics/lamps/bonus_generators.hpp"

#include <memory>

#include "engine/core/enum_names.hpp"
#include "engine/core/services.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

using Palvenor::Game::Common::Candy;
using Palvenor::Game::Common::FxPool;
using Palvenor::Game::Common::StripeDirection;
using enum Palvenor::Game::Common::SpecialBlockType;

constexpr const char* kProductSound = "BoosterCreated";

StripeDirection RandomDirection() {
  return Palvenor::Engine::Rng().Range(0, 2) == 0 ? StripeDirection::Vertical
                                                  : StripeDirection::Horizontal;
}

}  // namespace

// The BlockMechanic base is built before stages_, so its lists have to be read from the parameter
// and not from the member.
BaseBonusGeneratorGameMechanic::BaseBonusGeneratorGameMechanic(GeneratorStages stages)
    : BlockMechanic({stages.first, stages.active, stages.charged}, true,
                    {stages.first, stages.active, stages.charged}),
      stages_(stages) {}

BonusBombGeneratorGameMechanic::BonusBombGeneratorGameMechanic()
    : BaseBonusGeneratorGameMechanic(
          {BonusBombGenerator, BonusBombGeneratorActivated, BonusBombGeneratorActivated2}) {}

BonusDoubleGeneratorGameMechanic::BonusDoubleGeneratorGameMechanic()
    : BaseBonusGeneratorGameMechanic(
          {BonusDoubleGenerator, BonusDoubleGeneratorActivated, BonusDoubleGeneratorActivated2}) {}

BonusGeneratorGameMechanic::BonusGeneratorGameMechanic()
    : BaseBonusGeneratorGameMechanic(
          {BonusGenerator, BonusGeneratorActivated, BonusGeneratorActivated2}) {}

void BaseBonusGeneratorGameMechanic::Reset() {
  activatedBonusGenerator.Clear();
}

// Folds the stages of a family into its first one. A new family needs its own cases, or it falls
// to the default and its picks become striped gems.
SpecialBlockType BaseBonusGeneratorGameMechanic::GetBonusGeneratorOriginType(
    SpecialBlockType type) {
  switch (type) {
    case BonusBombGenerator:
    case BonusBombGeneratorActivated:
    case BonusBombGeneratorActivated2:
      return BonusBombGenerator;
    case BonusDoubleGenerator:
    case BonusDoubleGeneratorActivated:
    case BonusDoubleGeneratorActivated2:
      return BonusDoubleGenerator;
    default:
      return BonusGenerator;
  }
}

bool BaseBonusGeneratorGameMechanic::IsCandidate(const GameBoard&, const GameObject& piece) {
  return piece.GetComponent<Candy>() && !GameBoard::IsSpecialCandy(&piece);
}

void BaseBonusGeneratorGameMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                                  PieceObject*, bool) {
  SpecialBlock* generator = ClaimedBlock(tile);
  if (!generator) return;
  if (generator->type == stages_.first) {
    MoveStageOn(gameBoard, *generator, blockIdx, stages_.active);
    return;
  }
  if (generator->type == stages_.active) {
    MoveStageOn(gameBoard, *generator, blockIdx, stages_.charged);
    return;
  }
  // Of the three stages the constructor claims, only the charged one gets this far.
  auto* effects = gameBoard.fxPool.TryGet();
  if (activatedBonusGenerator.Charge(gameBoard, *generator,
                                     effects ? effects->bonusGeneratorCharged : PoolRef()))
    PlayBoardSound(Palvenor::Engine::EnumName(stages_.charged));
}

Palvenor::Engine::Task<> BaseBonusGeneratorGameMechanic::TurnEndUpdate(BoardRef gameBoard) {
  SpawnRecipe recipe;
  recipe.picksPerGenerator = kPicksPerGenerator;
  // The list itself is the count, so there is no separate counter to keep in step: two charged
  // generators ask for four gems.
  recipe.wanted = kPicksPerGenerator * activatedBonusGenerator.Count();
  recipe.flight = &FxPool::fromBonusGeneratorToCandy;
  recipe.isCandidate = IsCandidate;
  recipe.resetKind = GetBonusGeneratorOriginType;
  // The double generator's products alternate over the whole turn end, striped first.
  recipe.convert = [wrapNext = std::make_shared<bool>(false)](
                       GameBoard& board, GameObject& pick, std::size_t, SpecialBlockType origin) {
    // A pick that has lost its Candy is dropped before the flag is touched, so it does not use up
    // a turn in the striped and wrapped sequence.
    const auto* candy = pick.GetComponent<Candy>();
    if (!candy || !board.tilePool) return;
    // The comparisons name first stages only, so origin has to be a family's first stage, as
    // GetBonusGeneratorOriginType returns it.
    bool wrapped = origin == BonusBombGenerator;
    // The flag sits behind a shared pointer, so copies of the callback keep one sequence. Two
    // double generators with four good picks give striped, wrapped, striped, wrapped.
    if (origin == BonusDoubleGenerator) {
      wrapped = *wrapNext;
      *wrapNext = !*wrapNext;
    }
    const auto color = candy->color;
    const PoolRef& made = wrapped ? board.tilePool->GetWrappedCandyPool(color)
                                  : board.tilePool->GetStripedCandyPool(RandomDirection(), color);
    PlayBoardSound(kProductSound);
    ReplacePick(board, pick, made);
  };
  co_await SpawnAtTurnEnd(gameBoard, activatedBonusGenerator, std::move(recipe));
}

}  // namespace Assets::Trellowin::Common::Mechanics
