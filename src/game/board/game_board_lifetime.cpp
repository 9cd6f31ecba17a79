// The running level's lifetime: what a level starts, it ends. A level reset (and leaving the
// level) cancels the last level's flows, kills its tweens and delayed calls and clears the
// flags of a turn that may have been under way, so nothing of it runs on into the next level.

#include "engine/core/world.hpp"
#include "game/board/game_board.hpp"

namespace Palvenor::Game::Common {

Engine::Tween GameBoard::DelayedCall(double seconds, std::function<void()> call) {
  return GetWorld().Tweens().DelayedCall(seconds, std::move(call), this).SetLink(LevelToken());
}

void GameBoard::EndLevelLifetime() {
  levelLifetime_.Cancel();
  currentAwardingCancellationToken.Cancel();
  GetWorld().Tweens().Kill(*this);
  levelLifetime_ = Engine::CancellationSource();
  currentAwardingCancellationToken = Engine::CancellationSource();
  ClearTurnState();
}

void GameBoard::ClearTurnState() {
  drag = false;
  selectedTile = nullptr;
  currentlySwapping = false;
  inputLocked = false;
  isGravityInProgress = false;
  isTransporterProcessed = false;
  boosterUsed = false;
  autoCombinationStep = 0;
  matches.clear();
  lastSelectedTile = nullptr;
  lastOtherSelectedTile = nullptr;
}

}  // namespace Palvenor::Game::Common
