// The level start: the level's tutorial runs first, then the pre-level bonuses the player chose
// and the rewards of the win streak land one after another on random gems, and the board
// publishes its first possible moves. Also the limit's small entries and the wait for a turn.

#include <array>

#include "engine/anim/animator.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/board_actions.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/core/object_pool.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Common {
namespace {

// After the tutorial, before the first bonus lands.
constexpr double kBeforeBonusesSeconds = 0.3;
// A bonus piece appears three times its size in the middle of the screen, waits, flies to its
// gem while it shrinks, settles, and takes the gem's place with a burst.
constexpr float kBonusStartScale = 3;
constexpr int kFlyingSortingOrder = 10;
constexpr double kBonusShowSeconds = 0.15;
constexpr double kBonusFlightSeconds = 0.25;
constexpr double kBonusShrinkSeconds = 0.5;
constexpr double kBonusSettleSeconds = 0.15;
constexpr const char* kBonusSound = "BoosterCreated";

// The pre-level bonuses in the order they land, with what each is reported as and becomes.
struct ChosenBonus {
  BonusType type;
  SinkResourceType spent;
  DailyBonusType piece;
};
constexpr ChosenBonus kChosenBonuses[] = {
    {BonusType::Line, SinkResourceType::LineBonus, DailyBonusType::LineBonus},
    {BonusType::Bomb, SinkResourceType::BombBonus, DailyBonusType::BombBonus},
    {BonusType::ColorBomb, SinkResourceType::ColorBomb, DailyBonusType::ColorBombBonus},
};

void SetSortingOrder(Engine::GameObject& piece, int order) {
  if (auto* sprite = piece.GetComponent<Engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}

void SetAnimating(Engine::GameObject& piece, bool on) {
  if (auto* animator = piece.GetComponent<Engine::Animator>()) animator->SetEnabled(on);
}

}  // namespace

Engine::Task<> GameBoard::StartGame() {
  const Engine::CancellationToken token = LevelToken();
  // However the start ends, it is over.
  levelStarting = true;
  struct StartOver {
    bool& starting;
    ~StartOver() { starting = false; }
  } over{levelStarting};
  // The bonuses chosen for this play belong to it alone: taken now, they are neither left for
  // the next level when this one is left during its tutorial, nor spent twice.
  std::array<bool, kBonusTypeCount> chosen{};
  if (auto* manager = PuzzleMatchManager::instance.TryGet()) {
    chosen = manager->bonusSelection;
    manager->bonusSelection.fill(false);
  }
  inputLocked = false;
  if (auto* tutorials = tutorialManager.Get()) co_await tutorials->StartTutorials();
  co_await Engine::WaitUntil([this] { return !inputLocked; }, token);
  inputLocked = true;
  co_await Engine::Delay(kBeforeBonusesSeconds, token);
  if (const Engine::Ref<PuzzleMatchManager> manager = PuzzleMatchManager::instance) {
    for (const ChosenBonus& bonus : kChosenBonuses) {
      if (!chosen[static_cast<std::size_t>(bonus.type)]) continue;
      // A bonus the player no longer owns is neither placed nor paid for.
      const int owned = PuzzleMatchManager::GetBonusesCount(bonus.type);
      if (owned <= 0) continue;
      manager->SetBonusCount(bonus.type, owned - 1);
      GlimbetAnalytics::ItemSpent(bonus.spent, 1, GlimbetAnalytics::TCDuringGameplay);
      co_await PlaceBonus(bonus.piece);
    }
    // One piece a reward, whatever its amount.
    const int step = manager->GetWinStreakStep();
    if (step > 0 && step <= static_cast<int>(gameConfig.WinStreakItems.size())) {
      const auto rewards = gameConfig.WinStreakItems[step - 1].Rewards;
      for (const RewardItem& reward : rewards) co_await PlaceBonus(reward.type);
    }
    manager->SetupWinStreakForLevel();
  }
  DetectAndPublishSwaps();
  inputLocked = false;
}

Engine::Task<> GameBoard::PlaceBonus(DailyBonusType bonusType) {
  const Engine::CancellationToken token = LevelToken();
  std::vector<int> candidates;
  for (int index = 0; index < static_cast<int>(tiles.size()); ++index) {
    Engine::GameObject* piece = tiles[index].TryGet();
    const auto* candy = piece ? piece->GetComponent<Candy>() : nullptr;
    if (!candy || IsSpecialCandy(piece) || candy->isInDescruction || IsCellOnIce(index)) continue;
    candidates.push_back(index);
  }
  // With no gem outside ice and special pieces the bonus, already spent, finds no place.
  if (candidates.empty()) co_return;
  const int index = candidates[static_cast<std::size_t>(
      Engine::Rng().Range(0, static_cast<int>(candidates.size())))];
  const int x = index % level.width;
  const int y = index / level.width;
  const PieceRef picked = tiles[index];
  const CandyColor color = picked->GetComponent<Candy>()->color;

  Engine::GameObject* made = nullptr;
  if (bonusType == DailyBonusType::LineBonus) {
    const auto direction =
        Engine::Rng().Range(0, 2) == 0 ? StripeDirection::Horizontal : StripeDirection::Vertical;
    made = TakePiece(tilePool->GetStripedCandyPool(direction, color), x, y);
  } else if (bonusType == DailyBonusType::BombBonus) {
    made = TakePiece(tilePool->GetWrappedCandyPool(color), x, y);
  } else {
    made = TakePiece(tilePool->colorBombCandyPool, x, y);
  }
  if (!made) co_return;
  const PieceRef piece(made);
  SetAnimating(*made, false);
  SetSortingOrder(*made, kFlyingSortingOrder);
  made->GetTransform().SetPosition({0, 0});
  made->GetTransform().SetLocalScale(kBonusStartScale);
  co_await Engine::Delay(kBonusShowSeconds, token);

  const glm::vec2 cell = tilePositions[index];
  auto& tweens = GetWorld().Tweens();
  tweens.MoveWorld(*piece, cell, kBonusFlightSeconds).SetLink(token);
  tweens.Scale(*piece, {1, 1}, kBonusShrinkSeconds).SetLink(token);
  co_await Engine::Delay(kBonusFlightSeconds, token);
  piece->GetTransform().SetPosition(cell);
  piece->GetTransform().SetLocalScale(1);
  co_await Engine::Delay(kBonusSettleSeconds, token);

  SetAnimating(*piece, true);
  SetSortingOrder(*piece, 0);
  CreateSpawnParticles(piece->GetTransform().Position());
  PlayBoardSound(kBonusSound);
  SetTile(piece.Get(), x, y);
  if (auto* candy = picked ? picked->GetComponent<Candy>() : nullptr) {
    candy->isInDescruction = false;
    ReturnToPool(*picked);
  }
}

void GameBoard::Continue(int extraCount) {
  if (level.limitType != LimitType::Moves) return;
  currentLimit = extraCount;
  if (auto* hud = gameUi.Get()) hud->SetLimit(currentLimit);
}

void GameBoard::UpdateLimitText() {
  if (level.limitType != LimitType::Moves) return;
  if (auto* hud = gameUi.Get()) hud->SetLimit(currentLimit);
}

Engine::Task<> GameBoard::WaitForApplyingGravity() {
  co_await Engine::WaitUntil([this] { return !isGravityInProgress; });
}

}  // namespace Palvenor::Game::Common
