// Gravity, refill and the turn loop. A loop lets the pieces fall and refills the columns, matches
// the cascade, lets a gem generator fill what gravity cannot reach, moves the conveyor once a
// move, collects what reached the bottom and asks the mechanics whether the turn may end; it
// runs itself again until nothing changes, and then unlocks input and has the screen check the
// end of the level.
//
// A piece's cell changes the moment it moves in the cell list; only its picture takes the fall's
// time to get there, so code that runs during a fall already sees the piece where it lands.

#include <algorithm>
#include <optional>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/board_actions.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Common {
namespace {

constexpr const char* kFallSound = "CandyFalling";
constexpr const char* kCollectSound = "Collectable";
// Each further loop of a move falls this much faster, down to the fastest fall.
constexpr float kCascadeSpeedUp = 0.05f;
constexpr float kFastestFall = 0.25f;
// The short pauses of the turn, in seconds.
constexpr double kSettlePause = 0.05;
constexpr double kGeneratorFlight = 0.25;
// A collected item flies over everything to the goal panel.
constexpr int kFlyingSortingOrder = 100;
constexpr double kGoalFlight = 1;
constexpr const char* kFlightLayer = "Overlay";

bool IsBlock(const Engine::GameObject* piece) {
  return piece && piece->GetComponent<SpecialBlock>();
}

void TriggerFalling(const Engine::Ref<Engine::GameObject>& piece) {
  auto* object = piece.TryGet();
  if (!object || !object->ActiveInHierarchy()) return;
  if (auto* animator = object->GetComponent<Engine::Animator>())
    animator->SetTrigger(Tile::kFallingTrigger);
}

}  // namespace

float GameBoard::getGravityFallSpeed() const {
  return std::max(kFastestFall, gameConfig.gravityFallSpeed -
                                    kCascadeSpeedUp * static_cast<float>(autoCombinationStep - 1));
}

bool GameBoard::IsHoleCell(int x, int y) const {
  return dynamic_cast<const HoleTile*>(level.TileAt(x, y)) != nullptr;
}

Engine::Task<> GameBoard::ApplyGravityAsync(float delay, Engine::CancellationToken token) {
  // Every wait ends with the level as well as with the caller's token.
  Engine::CancellationSource linked = Engine::CancellationSource::Linked({token, LevelToken()});
  const Engine::CancellationToken stop = linked.Token();
  isGravityInProgress = true;
  ++autoCombinationStep;
  inputLocked = true;
  try {
    co_await Engine::Delay(delay, stop);
    const bool moved = ApplyGravityInternal();
    DetectAndPublishSwaps();
    if (moved) co_await Engine::Delay(gameConfig.applyGravityDelay, stop);

    // Unset until the first collection check.
    std::optional<bool> collected;
    bool filled = false;
    bool asked = false;
    if (currentlyAwarding) {
      // The awarding lets pieces fall and refills from the top, and nothing more.
      if (auto* screen = gameScene.Get()) co_await screen->CheckEndGame(bonusRushCounter);
      stop.ThrowIfCancelled();
      isGravityInProgress = false;
    } else {
      GameMechanics.Broadcast<Mechanics::IBeforeHandleMatch>(
          [&](auto& mechanic) { mechanic.onBeforeHandleMatch(*this); });
      // A cascade brings the board to rest in its own loop.
      const bool cascaded = co_await HandleMatches(false);
      stop.ThrowIfCancelled();
      if (!cascaded) {
        filled = co_await FillEmptyTiles();
        if (!isTransporterProcessed && currentLimit > 0) {
          // The conveyor moves once a move, whether or not the generator filled cells.
          const bool conveyed = co_await transporterController.UpdateTransporter(*this);
          stop.ThrowIfCancelled();
          filled = filled || conveyed;
          isTransporterProcessed = true;
        }
        collected = CheckCollectables();
        if (!filled && !*collected && !asked) {
          asked = co_await GameMechanics.CheckBeforeTurnEnd(Engine::Ref<GameBoard>(this));
          stop.ThrowIfCancelled();
        }
        if (!filled && !*collected && !asked) {
          co_await GameMechanics.TurnEndUpdate(Engine::Ref<GameBoard>(this));
          stop.ThrowIfCancelled();
          DetectAndPublishSwaps();
          co_await Engine::Delay(kSettlePause, LevelToken());
          CheckExistenceOfPossibleSwaps();
          isTransporterProcessed = false;
          boosterUsed = false;
          inputLocked = false;
        }
        if (CheckCollectables()) collected = true;
      }
    }

    if (!collected.value_or(false) && !filled && !asked) {
      isGravityInProgress = false;
      if (auto* screen = gameScene.Get()) co_await screen->CheckEndGame(bonusRushCounter);
      isGravityInProgress = false;
    } else {
      co_await ApplyGravityAsync(GameMechanics.LargestDelayAfterDestroy(), token);
      stop.ThrowIfCancelled();
      DetectAndPublishSwaps();
    }
  } catch (const Engine::OperationCancelled&) {
    // The level ended (or the awarding was skipped): the loop stops where it is.
    isGravityInProgress = false;
  }
}

bool GameBoard::ApplyGravityInternal() {
  const double seconds = getGravityFallSpeed();
  DropPieces(seconds);
  const bool refilled = RefillColumnsFromTop(seconds);
  if (!AnyPieceOnPoisonedIce()) {
    gameState.destroyedAllPoisonedIce = true;
    if (auto* hud = gameUi.Get()) hud->UpdateGoals(gameState);
  }
  return refilled;
}

void GameBoard::DropPieces(double seconds) {
  // One fall sound for the step, at the first landing.
  auto soundPlayed = std::make_shared<bool>(false);
  for (int x = 0; x < level.width; ++x) {
    for (int y = level.height - 1; y >= 0; --y) {
      Engine::GameObject* piece = GetTile(x, y);
      if (!piece || IsBlock(piece)) continue;
      int landing = -1;
      for (int below = y + 1; below < level.height; ++below) {
        const Engine::GameObject* occupant = GetTile(x, below);
        if (IsBlock(occupant)) break;
        if (!occupant && !IsHoleCell(x, below)) landing = below;
      }
      if (landing < 0) continue;
      tiles[CellIndex(x, y)] = PieceRef();
      SlideTile(*piece, x, landing, seconds)
          .SetEase(Engine::Ease::InQuad)
          .OnComplete([falling = PieceRef(piece), soundPlayed] {
            TriggerFalling(falling);
            if (*soundPlayed) return;
            *soundPlayed = true;
            PlayBoardSound(kFallSound);
          });
    }
  }
}

bool GameBoard::RefillColumnsFromTop(double seconds) {
  bool refilled = false;
  for (int x = 0; x < level.width; ++x) {
    int free = 0;
    for (int y = 0; y < level.height; ++y) {
      const Engine::GameObject* occupant = GetTile(x, y);
      if (IsBlock(occupant)) break;
      if (!occupant && !IsHoleCell(x, y)) ++free;
    }
    if (free == 0) continue;
    refilled = true;
    const glm::vec2 top = tilePositions[CellIndex(x, 0)];
    for (int y = 0; y < level.height; ++y) {
      const Engine::GameObject* occupant = GetTile(x, y);
      if (IsBlock(occupant)) break;
      if (occupant || IsHoleCell(x, y)) continue;
      Engine::GameObject* fresh = CreateTile(x, y, true, false);
      if (!fresh) continue;
      // Every new piece of the column starts as far above its cell as the others.
      fresh->GetTransform().SetPosition(top + glm::vec2(0, static_cast<float>(free) * tileH));
      --free;
      SlideTile(*fresh, x, y, seconds)
          .SetEase(Engine::Ease::InQuad)
          .OnComplete([falling = PieceRef(fresh)] { TriggerFalling(falling); });
    }
  }
  return refilled;
}

Engine::Task<bool> GameBoard::FillEmptyTiles() {
  const Engine::CancellationToken levelToken = LevelToken();
  Engine::GameObject* generator = nullptr;
  for (const PieceRef& entry : tiles) {
    Engine::GameObject* object = entry.TryGet();
    const auto* block = object ? object->GetComponent<Unbreakable>() : nullptr;
    if (block && block->type == SpecialBlockType::GemGenerator) {
      generator = object;
      break;
    }
  }
  if (!generator) {
    co_await Engine::Delay(kSettlePause, levelToken);
    co_return false;
  }
  const glm::vec2 from = generator->GetTransform().Position();
  std::vector<int> cells;
  for (int index = 0; index < static_cast<int>(tiles.size()); ++index) {
    if (tiles[index].TryGet() || IsHoleCell(index % level.width, index / level.width)) continue;
    cells.push_back(index);
    if (auto* effects = fxPool.TryGet())
      if (auto* spark = PlaceFromPool(effects->gemGeneratorEffect, from))
        GetWorld()
            .Tweens()
            .MoveWorld(*spark, tilePositions[index], kGeneratorFlight)
            .SetLink(levelToken);
  }
  if (cells.empty()) {
    co_await Engine::Delay(kSettlePause, levelToken);
    co_return false;
  }
  co_await Engine::Delay(kGeneratorFlight, levelToken);
  for (const int index : cells) {
    const int x = index % level.width;
    const int y = index / level.width;
    if (tiles[index].TryGet()) continue;
    Engine::GameObject* fresh = CreateTile(x, y, true, true);
    if (!fresh) continue;
    fresh->GetTransform().SetPosition(tilePositions[index]);
    SetTile(fresh, x, y);
    if (auto* effects = fxPool.TryGet())
      PlaceFromPool(effects->gemGeneratorCreatingGem, tilePositions[index]);
  }
  co_await Engine::Delay(kSettlePause, levelToken);
  DetectAndPublishSwaps();
  co_return true;
}

bool GameBoard::CheckCollectables() {
  std::vector<Engine::GameObject*> collected;
  for (int x = 0; x < level.width; ++x) {
    for (int y = level.height - 1; y >= 0; --y) {
      Engine::GameObject* lowest = GetTile(x, y);
      if (!lowest) continue;
      auto* mechanic = CollectableMechanicOf(lowest);
      if (mechanic && mechanic->isCollectableByBottom()) {
        tiles[CellIndex(x, y)] = PieceRef();
        collected.push_back(lowest);
      }
      break;
    }
  }
  for (Engine::GameObject* item : collected) {
    gameState.AddCollectable(item->GetComponent<Collectable>()->type);
    UpdateScore(TileScore(item));
    if (auto* effects = fxPool.TryGet())
      PlaceFromPool(effects->collectableExplosion, item->GetTransform().Position());
    PlayBoardSound(kCollectSound);
    FlyToGoalPanel(*item, kGoalFlight, [](Engine::GameObject& arrived) {
      if (auto* piece = arrived.GetComponent<Tile>()) piece->Explode();
    });
  }
  if (collected.empty()) return false;
  if (auto* hud = gameUi.Get()) hud->UpdateGoals(gameState);
  return true;
}

void GameBoard::FlyToGoalPanel(Engine::GameObject& item, double seconds,
                               std::function<void(Engine::GameObject&)> arrived) {
  auto* sprite = item.GetComponent<Engine::SpriteRenderer>();
  const int order = sprite ? sprite->SortingOrder() : 0;
  const std::string layer = sprite ? sprite->SortingLayer() : std::string();
  if (sprite) {
    sprite->SetSortingOrder(kFlyingSortingOrder);
    sprite->SetSortingLayer(kFlightLayer);
  }
  auto* hud = gameUi.Get();
  Engine::GameObject* panel = hud ? hud->GoalGroup() : nullptr;
  const glm::vec2 target =
      panel ? panel->GetTransform().Position() : item.GetTransform().Position();
  GetWorld()
      .Tweens()
      .MoveWorld(item, target, seconds)
      .SetLink(LevelToken())
      .OnComplete([flying = PieceRef(item), order, layer, arrived = std::move(arrived)] {
        auto* object = flying.TryGet();
        if (!object) return;
        if (auto* picture = object->GetComponent<Engine::SpriteRenderer>()) {
          picture->SetSortingOrder(order);
          picture->SetSortingLayer(layer);
        }
        if (arrived) arrived(*object);
        ReturnToPool(*object);
      });
}

}  // namespace Palvenor::Game::Common
