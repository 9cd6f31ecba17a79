/*
 * Runs the turn countdown on a bomb gem and plays the warning for the current count. Each turn
 * lowers the count, redraws the label and picks a warning by exact number; the warnings are
 * coroutines built from two steps, a hop and a blink. They run on one cancellation token, which
 * every turn and every reset cancels, so an old warning stops before the next begins. A hop moves
 * the gem itself, so it is also ended by hand and the gem put back in its cell.
 */
#include "game/board/pieces/bomb_gem.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/fx_pool.hpp"

namespace Palvenor::Game::Common {
namespace {

constexpr int kWarningTwoTimer = 2;
constexpr int kWarningThreeTimer = 1;
constexpr int kWarningTwoBlinks = 3;
// A step waits for both ways of its tween and a little more.
constexpr double kStepSlackSeconds = 0.05;
constexpr double kLastWarningPauseSeconds = 2.5;
constexpr int kThereAndBack = 2;

constexpr Engine::Color kUrgent{1, 0, 0, 1};
constexpr Engine::Color kCalm{0, 0, 0, 1};

// With the default jumpTime of 0.2 a hop lasts 0.2 * 2 + 0.05 = 0.45 seconds; a blink of 0.3 lasts
// 0.65.
double StepSeconds(float oneWay) {
  return oneWay * 2.0 + kStepSlackSeconds;
}

}  // namespace

void BombGem::ResetBombTimer(bool /*random*/) {
  _cancellationTokenSource.source.Cancel();
  _timerValue = kStartTimer;
  UpdateTimerLabel();
}

void BombGem::UpdateTimerLabel() {
  auto* label = _bombTimerText.TryGet();
  if (!label) return;
  label->SetText(fmt::format("{}", _timerValue));
  // At 3 the first warning plays but the label is still black; it is red from 2 down. The present
  // alpha is kept, so a redraw in mid-blink doesn't make the text flash.
  const Engine::Color tone = _timerValue < kWarningTimer ? kUrgent : kCalm;
  label->color = tone.WithAlpha(label->color.a);
}

void BombGem::UpdateBombTimer() {
  --_timerValue;
  UpdateTimerLabel();
  ActivateHelpersAnimations();
}

void BombGem::ActivateHelpersAnimations() {
  // The order matters: the old token is cancelled before the hop is landed, and the new token
  // comes from a fresh source, since a cancelled one would make Jump and Blink return at once.
  _cancellationTokenSource.source.Cancel();
  LandHop();
  _cancellationTokenSource.source = Engine::CancellationSource();
  const Engine::CancellationToken token = _cancellationTokenSource.source.Token();
  if (_timerValue == kWarningTimer) WarningOne(token).Forget();
  if (_timerValue == kWarningTwoTimer) WarningTwo(token).Forget();
  if (_timerValue == kWarningThreeTimer) WarningThree(token).Forget();
}

void BombGem::ShowExplosionFx(FxPool& pool) {
  ShowEffectHere(pool.GetBombGemExplosionPool(color));
}

Engine::Task<> BombGem::Jump(Engine::CancellationToken token) {
  if (token.IsCancelled()) co_return;
  // One hop at a time: a hop still in the air lands first, so the next starts from the ground.
  LandHop();
  hop_ = GetWorld()
             .Tweens()
             .Move(GetGameObject(), GetTransform().LocalPosition() + glm::vec2{0, jumpHeight},
                   jumpTime)
             .SetLoops(kThereAndBack, Engine::LoopType::Yoyo)
             .OnComplete([gem = Engine::Ref<BombGem>(this)] {
               if (auto* landed = gem.TryGet()) landed->SettleInCell();
             });
  co_await Engine::Delay(StepSeconds(jumpTime), token);
}

void BombGem::LandHop() {
  if (hop_.IsActive()) hop_.Kill();
  SettleInCell();
}

// A hop that began while the gem was still falling comes down where it began, in the air: once
// nothing else moves the gem, it stands at the centre of its cell.
void BombGem::SettleInCell() {
  GameBoard* owner = board.TryGet();
  // The gem is left where it is if another tween moves it or its cell now holds another piece.
  if (!owner || GetWorld().Tweens().IsTweening(GetGameObject()) ||
      owner->GetTile(x, y) != &GetGameObject())
    return;
  const auto cell = static_cast<std::size_t>(owner->CellIndex(x, y));
  if (cell < owner->tilePositions.size()) GetTransform().SetPosition(owner->tilePositions[cell]);
}

Engine::Task<> BombGem::Blink(Engine::CancellationToken token) {
  if (token.IsCancelled()) co_return;
  if (auto* label = _bombTimerText.TryGet()) {
    Engine::Ref<Engine::WorldText> held(label);
    GetWorld()
        .Tweens()
        .Value(
            1, 0, textBlinkingTime,
            [held](float alpha) {
              if (auto* text = held.TryGet()) text->color = text->color.WithAlpha(alpha);
            },
            label)
        .SetLoops(kThereAndBack, Engine::LoopType::Yoyo);
  }
  co_await Engine::Delay(StepSeconds(textBlinkingTime), token);
}

Engine::Task<> BombGem::WarningOne(Engine::CancellationToken token) {
  co_await Jump(token);
  co_await Blink(token);
}

Engine::Task<> BombGem::WarningTwo(Engine::CancellationToken token) {
  co_await Jump(token);
  co_await Jump(token);
  for (int i = 0; i < kWarningTwoBlinks; ++i) co_await Blink(token);
}

Engine::Task<> BombGem::BlinkForEver(Engine::CancellationToken token) {
  while (!token.IsCancelled()) co_await Blink(token);
}

Engine::Task<> BombGem::WarningThree(Engine::CancellationToken token) {
  // Not awaited, so the blinking runs beside the hops. By default a round of hops takes 2 * 0.45 +
  // 2.5 = 3.4 seconds, and the shared token ends both loops.
  BlinkForEver(token).Forget();
  while (!token.IsCancelled()) {
    co_await Jump(token);
    co_await Jump(token);
    co_await Engine::Delay(kLastWarningPauseSeconds, token);
  }
}

}  // namespace Palvenor::Game::Common
