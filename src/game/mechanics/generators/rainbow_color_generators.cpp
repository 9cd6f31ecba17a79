#include "game/mechanics/generators/rainbow_color_generators.hpp"

#include <algorithm>

#include "engine/core/enum_names.hpp"
#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/task/scheduler.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/special_block.hpp"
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

constexpr const char* kServingLog = "Start replacing candies";

void RefreshPossibleSwaps(GameBoard& gameBoard) {
  Palvenor::Game::Common::HintGroups hints;
  gameBoard.possibleSwaps = gameBoard.DetectPossibleSwaps(hints);
}

void ShowSprite(GameObject& object, const char* sprite) {
  if (auto* picture = object.GetComponent<Palvenor::Engine::SpriteRenderer>())
    picture->SetSprite(sprite);
}

int IndexOf(const GameBoard& gameBoard, const GameObject& piece) {
  const auto* tile = piece.GetComponent<Tile>();
  return tile ? gameBoard.CellIndex(tile->x, tile->y) : -1;
}

glm::vec2 CellPosition(const GameBoard& gameBoard, int index) {
  return index >= 0 && index < static_cast<int>(gameBoard.tilePositions.size())
             ? gameBoard.tilePositions[index]
             : glm::vec2{};
}

// The pieces that are still on the board, of the picks made before a wait.
std::vector<GameObject*> StillThere(const std::vector<PieceRef>& picks) {
  std::vector<GameObject*> out;
  for (const PieceRef& pick : picks)
    if (GameObject* object = pick.TryGet(); object && object->ActiveSelf()) out.push_back(object);
  return out;
}

std::vector<PieceRef> Refs(const std::vector<GameObject*>& objects) {
  std::vector<PieceRef> out;
  for (GameObject* object : objects) out.emplace_back(*object);
  return out;
}

}  // namespace

ChargedGeneratorMechanic::ChargedGeneratorMechanic(Stages stages)
    : BlockMechanic({stages.first, stages.active, stages.charged, stages.inert}, true,
                    {stages.first, stages.active, stages.charged, stages.inert}),
      stages_(stages) {}

void ChargedGeneratorMechanic::Reset() {
  activatedGenerators = {};
  for (const PieceRef& effect : activatedGeneratorsEffects)
    if (GameObject* object = effect.TryGet()) ReturnToPool(*object);
  activatedGeneratorsEffects = {};
  createGemsFromGenerator = 0;
}

void ChargedGeneratorMechanic::ClearTurn() {
  activatedGenerators.clear();
  activatedGeneratorsEffects.clear();
  createGemsFromGenerator = 0;
}

void ChargedGeneratorMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                            PieceObject*, bool) {
  SpecialBlock* generator = ClaimedBlock(tile);
  if (!generator) return;
  const SpecialBlockType kind = generator->type;
  if (kind == stages_.first || kind == stages_.active) {
    const SpecialBlockType next = kind == stages_.first ? stages_.active : stages_.charged;
    GameObject* successor =
        PeelLayer(gameBoard, *generator, blockIdx, next, Palvenor::Engine::EnumName(kind));
    if (successor && next == RainbowTileGeneratorActive2)
      ShowSprite(*successor, RainbowTileGeneratorGameMechanic::kEmptySprite);
  } else if (kind == stages_.charged) {
    HitCharged(gameBoard, *generator);
  }
}

bool ChargedGeneratorMechanic::IsCharged(const SpecialBlock& generator) const {
  return std::ranges::any_of(activatedGenerators, [&](const PieceRef& charged) {
    return charged.TryGet() == &generator.GetGameObject();
  });
}

void ChargedGeneratorMechanic::Charge(GameBoard& gameBoard, SpecialBlock& generator) {
  GameObject& object = generator.GetGameObject();
  if (auto* effects = gameBoard.fxPool.TryGet())
    if (GameObject* glow =
            TakeFromPool((*effects).*(stages_.chargedEffect), object.GetTransform().Position()))
      activatedGeneratorsEffects.emplace_back(*glow);
  createGemsFromGenerator += kPicksPerCharge;
  activatedGenerators.emplace_back(object);
}

std::vector<GameObject*> ChargedGeneratorMechanic::DrawPicks(
    const std::vector<GameObject*>& candidates, int count,
    const std::function<bool(int picked)>& enough) {
  std::vector<GameObject*> picks;
  const int available = static_cast<int>(candidates.size());
  while (static_cast<int>(picks.size()) < std::min(count, available)) {
    if (enough && enough(static_cast<int>(picks.size()))) break;
    GameObject* pick = candidates[Palvenor::Engine::Rng().Range(0, available)];
    if (std::ranges::find(picks, pick) == picks.end()) picks.push_back(pick);
  }
  return picks;
}

std::vector<GameObject*> ChargedGeneratorMechanic::CandidatesOnBareCells(
    const GameBoard& gameBoard, const std::function<bool(const GameObject&)>& accepts) {
  std::vector<GameObject*> out;
  const auto& cells = gameBoard.level.tiles;
  for (const PieceRef& entry : gameBoard.tiles) {
    GameObject* object = entry.TryGet();
    if (!object || !object->GetComponent<Palvenor::Game::Common::Candy>()) continue;
    const int index = IndexOf(gameBoard, *object);
    if (index < 0 || index >= static_cast<int>(cells.size()) || !cells[index]) continue;
    const auto* cell = cells[index].get();
    if (dynamic_cast<const Palvenor::Game::Common::HoleTile*>(cell) ||
        cell->elementType != ElementType::None)
      continue;
    if (!accepts || accepts(*object)) out.push_back(object);
  }
  return out;
}

void ChargedGeneratorMechanic::ResetCharged(GameBoard& gameBoard,
                                            const std::vector<GameObject*>& picks) {
  auto* effects = gameBoard.fxPool.TryGet();
  std::size_t next = 0;
  for (std::size_t i = 0; i < activatedGenerators.size(); ++i) {
    GameObject* charged = activatedGenerators[i].TryGet();
    auto* generator = charged ? charged->GetComponent<SpecialBlock>() : nullptr;
    if (i < activatedGeneratorsEffects.size())
      if (GameObject* glow = activatedGeneratorsEffects[i].TryGet()) ReturnToPool(*glow);
    if (!generator || !charged->ActiveSelf() || !gameBoard.tilePool) continue;
    const glm::vec2 from = charged->GetTransform().Position();
    GameObject* fresh = TakeSuccessor(
        gameBoard, gameBoard.tilePool->GetSpecialBlockPool(stages_.first), *generator);
    gameBoard.gameState.AddSpecialBlock(stages_.charged);
    gameBoard.UpdateScore(BlockScore(gameBoard));
    if (effects) TakeFromPool(effects->GetSpecialBlockExplosion(stages_.charged), from);
    for (int sent = 0; sent < kPicksPerCharge && next < picks.size(); ++sent, ++next) {
      GameObject* flight = effects ? TakeFromPool((*effects).*(stages_.flight), from) : nullptr;
      if (!flight) continue;
      gameBoard.GetWorld()
          .Tweens()
          .MoveWorld(*flight, picks[next]->GetTransform().Position(), kFlightSeconds)
          .SetLink(gameBoard.LevelToken());
    }
    const int index = IndexOf(gameBoard, *charged);
    ReturnToPool(*charged);
    if (index >= 0 && index < static_cast<int>(gameBoard.tiles.size()))
      gameBoard.tiles[index] = PieceRef(fresh);
  }
}

RainbowTileGeneratorGameMechanic::RainbowTileGeneratorGameMechanic()
    : ChargedGeneratorMechanic({RainbowTileGenerator, RainbowTileGeneratorActive,
                                RainbowTileGeneratorActive2, RainbowTileGeneratorDisable,
                                &FxPool::rainbowTileGeneratorCharged,
                                &FxPool::fromRainbowTileGeneratorToCandy}) {}

void RainbowTileGeneratorGameMechanic::Reset() {
  ChargedGeneratorMechanic::Reset();
  totalGeneratedCount = 0;
}

void RainbowTileGeneratorGameMechanic::HitCharged(GameBoard& gameBoard, SpecialBlock& generator) {
  if (!IsCharged(generator)) {
    Charge(gameBoard, generator);
    ShowSprite(generator.GetGameObject(), kFilledSprite);
  }
  PlayMechanicSound(Palvenor::Engine::EnumName(RainbowTileGeneratorActive2));
}

Palvenor::Engine::Task<> RainbowTileGeneratorGameMechanic::TurnEndUpdate(BoardRef gameBoard) {
  auto* board = gameBoard.TryGet();
  if (!board) co_return;
  auto* goal = FindElementGoal(*board, ElementType::RainbowTile1);
  const int total = totalGeneratedCount;
  const std::vector<PieceRef> picks =
      Refs(DrawPicks(CandidatesOnBareCells(*board), createRainbowTileFromGenerator,
                     [goal, total](int picked) { return goal && total + picked >= goal->amount; }));
  Palvenor::Engine::Log::Info(kServingLog);
  ResetCharged(*board, StillThere(picks));
  if (!picks.empty()) {
    co_await Palvenor::Engine::Delay(kServeDelaySeconds, board->LevelToken());
    board = gameBoard.TryGet();
    if (!board) co_return;
    for (GameObject* pick : StillThere(picks)) {
      const int index = IndexOf(*board, *pick);
      if (!LayElement(*board, index, ElementType::RainbowTile1, board->tilePool->rainbowTile1Pool))
        continue;
      if (auto* effects = board->fxPool.TryGet())
        TakeFromPool(effects->rainbowTileGeneratorCreateRainbowUnderCandy,
                     CellPosition(*board, index));
    }
    RefreshPossibleSwaps(*board);
  }
  totalGeneratedCount += createRainbowTileFromGenerator;
  if (goal && totalGeneratedCount >= goal->amount) DisableAll(*board);
  ClearTurn();
}

void RainbowTileGeneratorGameMechanic::DisableAll(GameBoard& gameBoard) {
  if (!gameBoard.tilePool) return;
  for (PieceRef& entry : gameBoard.tiles) {
    GameObject* object = entry.TryGet();
    auto* generator = object ? object->GetComponent<SpecialBlock>() : nullptr;
    if (!generator ||
        (generator->type != RainbowTileGenerator && generator->type != RainbowTileGeneratorActive &&
         generator->type != RainbowTileGeneratorActive2))
      continue;
    GameObject* dark =
        TakeSuccessor(gameBoard, gameBoard.tilePool->RainbowTileGeneratorDisablePool, *generator);
    if (!dark) continue;
    dark->GetTransform().SetPosition(CellPosition(gameBoard, IndexOf(gameBoard, *object)));
    ReturnToPool(*object);
    entry = PieceRef(dark);
  }
}

ColorGeneratorGameMechanic::ColorGeneratorGameMechanic()
    : ChargedGeneratorMechanic({ColorGenerator, ColorGeneratorActive, ColorGeneratorActive2,
                                ColorGeneratorDisable, &FxPool::colorGeneratorCharged,
                                &FxPool::fromColorGeneratorToCandy}) {}

void ColorGeneratorGameMechanic::HitCharged(GameBoard& gameBoard, SpecialBlock& generator) {
  if (IsCharged(generator)) return;
  Charge(gameBoard, generator);
  PlayMechanicSound(Palvenor::Engine::EnumName(ColorGeneratorActive2));
}

Palvenor::Engine::Task<bool> ColorGeneratorGameMechanic::CheckBeforeTurnEnd(BoardRef gameBoard) {
  auto* board = gameBoard.TryGet();
  if (!board) co_return false;
  const std::vector<PieceRef> picks = Refs(DrawPicks(
      CandidatesOnBareCells(
          *board, [](const GameObject& piece) { return !GameBoard::IsSpecialCandy(&piece); }),
      createGemsFromGenerator));
  ResetCharged(*board, StillThere(picks));
  bool converted = false;
  if (!picks.empty()) {
    co_await Palvenor::Engine::Delay(kServeDelaySeconds, board->LevelToken());
    board = gameBoard.TryGet();
    if (!board) co_return false;
    const auto& pool = board->tilePool->GetCandyPool(board->level.colorGeneratorCandyColor);
    for (GameObject* pick : StillThere(picks)) {
      const int index = IndexOf(*board, *pick);
      if (index < 0 || index >= static_cast<int>(board->tiles.size())) continue;
      GameObject* candy = TakeFromPool(pool, CellPosition(*board, index));
      if (!candy) continue;
      SetSortingOrder(*candy, 0);
      const auto* old = pick->GetComponent<Tile>();
      if (auto* piece = candy->GetComponent<Tile>()) {
        piece->x = old->x;
        piece->y = old->y;
        piece->board = board;
      }
      board->tiles[index] = PieceRef(candy);
      ReturnToPool(*pick);
      converted = true;
      if (auto* effects = board->fxPool.TryGet())
        TakeFromPool(effects->colorGeneratorCreateRainbowUnderCandy, CellPosition(*board, index));
    }
    RefreshPossibleSwaps(*board);
  }
  ClearTurn();
  co_return converted;
}

}  // namespace Assets::Trellowin::Common::Mechanics
