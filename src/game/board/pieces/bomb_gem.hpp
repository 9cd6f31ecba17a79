#pragma once
// The countdown bomb gem: a gem with a number of turns on it. The number drops once a turn; at 3,
// 2 and 1 the gem jumps and its label blinks, more urgently each time, and at 0 the level is
// lost.

#include "engine/render/world_text.hpp"
#include "engine/task/task.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/pieces/candy.hpp"

namespace Palvenor::Game::Common {

class BombGem : public Candy {
  LUMI_COMPONENT(BombGem)
 public:
  // Every bomb gem starts with this many turns, wherever it comes from.
  static constexpr int kStartTimer = 7;
  // Below this the label turns red and the warnings begin.
  static constexpr int kWarningTimer = 3;

  float jumpTime = 0.2f;          // seconds, one way of a jump
  float jumpHeight = 0.2f;        // world units; the template sets it from the cell size
  float textBlinkingTime = 0.3f;  // seconds, one way of a blink
  Engine::Ref<Engine::WorldText> _bombTimerText;
  int _timerValue = kStartTimer;

  // Stops the running warning and starts the count again; random says where the gem came
  // from (a refill or the level file) and changes nothing.
  void ResetBombTimer(bool random);
  void UpdateTimerLabel();
  // One turn passes: the count drops, the label follows and the warning for it starts.
  void UpdateBombTimer();
  bool NeedToShowHelper() const { return _timerValue < kWarningTimer; }
  bool IsBombShouldExplode() const { return _timerValue <= 0; }
  // Stops the running warning and starts the one for the current count, if any.
  void ActivateHelpersAnimations();

  TileList Explode() override { return Candy::Explode(); }
  void ShowExplosionFx(FxPool& pool) override;
  void UpdateGameState(GameState&) override {}

 private:
  Engine::Task<> WarningOne(Engine::CancellationToken token);
  Engine::Task<> WarningTwo(Engine::CancellationToken token);
  Engine::Task<> WarningThree(Engine::CancellationToken token);
  Engine::Task<> BlinkForEver(Engine::CancellationToken token);
  Engine::Task<> Jump(Engine::CancellationToken token);
  // Ends a hop still in the air, the gem back in its cell.
  void LandHop();
  void SettleInCell();
  Engine::Task<> Blink(Engine::CancellationToken token);

  // Stops the running warning; a copy of a gem starts without one.
  OwnCancellation _cancellationTokenSource;
  Engine::Tween hop_;
};

}  // namespace Palvenor::Game::Common
