/*
 * Lights lamps stage by stage as they are hit, then gathers the charged ones in activatedLamps and
 * the gems they owe in createCandiesFromLamp. TurnEndUpdate spends both through SpawnAtTurnEnd,
 * which picks gems that pass IsCandidate and swaps each for a lamp candy.
 */
#include "game/mechanics/lamps/lamp_game_mechanic.hpp"

#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/tile_pool.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

using Palvenor::Game::Common::Candy;
using Palvenor::Game::Common::FxPool;
using Palvenor::Game::Common::StripedCandy;
using Palvenor::Game::Common::WrappedCandy;

constexpr const char* kChargeSound = "LampActive2";

}  // namespace

LampGameMechanic::LampGameMechanic()
    : BlockMechanic({kStages.first, kStages.active, kStages.charged}, true,
                    {kStages.first, kStages.active, kStages.charged}) {}

void LampGameMechanic::Reset() {
  activatedLamps.Clear();
  createCandiesFromLamp = 0;
}

void LampGameMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard, PieceObject*,
                                    bool) {
  SpecialBlock* lamp = ClaimedBlock(tile);
  if (!lamp) return;
  if (lamp->type == kStages.first) {
    MoveStageOn(gameBoard, *lamp, blockIdx, kStages.active);
    return;
  }
  if (lamp->type == kStages.active) {
    MoveStageOn(gameBoard, *lamp, blockIdx, kStages.charged);
    return;
  }
  auto* effects = gameBoard.fxPool.TryGet();
  // A refused charge adds no gems and makes no sound, so a lamp hit again in the same turn still
  // owes three.
  if (!activatedLamps.Charge(gameBoard, *lamp, effects ? effects->lampCharged : PoolRef())) return;
  createCandiesFromLamp += kPicksPerLamp;
  PlayBoardSound(kChargeSound);
}

// Striped and wrapped gems are refused by their components as well as by the IsSpecialCandy test.
// A gem already marked isInDescruction is refused too, so that it is not picked again.
bool LampGameMechanic::IsCandidate(const GameBoard&, const GameObject& piece) {
  const auto* candy = piece.GetComponent<Candy>();
  return candy && !candy->isInDescruction && !GameBoard::IsSpecialCandy(&piece) &&
         !piece.GetComponent<StripedCandy>() && !piece.GetComponent<WrappedCandy>();
}

Palvenor::Engine::Task<> LampGameMechanic::TurnEndUpdate(BoardRef gameBoard) {
  SpawnRecipe recipe;
  recipe.picksPerGenerator = kPicksPerLamp;
  recipe.wanted = static_cast<std::size_t>(createCandiesFromLamp);
  recipe.flight = &FxPool::fromLampToCandy;
  recipe.isCandidate = IsCandidate;
  recipe.resetKind = [](SpecialBlockType) { return kStages.first; };
  recipe.convert = [](GameBoard& board, GameObject& pick, std::size_t, SpecialBlockType) {
    const auto* candy = pick.GetComponent<Candy>();
    if (!candy || !board.tilePool) return;
    ReplacePick(board, pick, board.tilePool->GetCandyFromLampPool(candy->color));
  };
  // wanted already holds the count, six for two lamps. Clearing it before the await keeps charges
  // made during the flights for the next turn end.
  createCandiesFromLamp = 0;
  co_await SpawnAtTurnEnd(gameBoard, activatedLamps, std::move(recipe));
}

}  // namespace Assets::Trellowin::Common::Mechanics
