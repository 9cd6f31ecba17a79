/*
 * Turns each published list of lines into a delayed hint. A publication resets the pieces still
 * pulsing, cancels the previous wait and starts a coroutine that sleeps, then posts the choice of
 * pieces to the world, where animators are triggered and the pieces remembered for the next reset.
 * One cancellation token goes through all these stages, so a newer publication or the component's
 * destruction stops an older hint wherever it stands.
 */
#include "game/board/gameplay_suggestions.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"

namespace Palvenor::Game {
namespace {

// Null when the piece is gone, inactive in the hierarchy or without an animator, so callers treat
// the three cases alike.
Engine::Animator* ShowingAnimator(const Engine::Ref<Engine::GameObject>& piece) {
  auto* object = piece.TryGet();
  if (!object || !object->ActiveInHierarchy()) return nullptr;
  return object->GetComponent<Engine::Animator>();
}

}  // namespace

void GameplaySuggestions::Start() {
  if (auto* board = gameBoard.TryGet())
    subscription_ = board->onSwapAvailablesChanged.Subscribe(
        this, [this](const Common::HintGroups& swaps) { OnSwapAvailablesChanged(swaps); });
}

void GameplaySuggestions::OnDestroy() {
  subscription_.Dispose();
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
}

bool GameplaySuggestions::IsTutorialMode() const {
  const auto* board = gameBoard.TryGet();
  return board && board->IsTutorialMode;
}

void GameplaySuggestions::OnSwapAvailablesChanged(const Common::HintGroups& swaps) {
  for (const auto& piece : _suggestions)
    if (auto* animator = ShowingAnimator(piece)) animator->SetTrigger(Common::Tile::kResetTrigger);
  _suggestions.clear();
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  // A cancelled source stays cancelled, so every wait needs a fresh one.
  _cancellationTokenSource.emplace();
  if (IsTutorialMode()) return;
  Common::HintGroups kept;
  // One piece that cannot pulse drops its whole line, so the random pick falls only on lines that
  // were fully showing when published.
  std::ranges::copy_if(swaps, std::back_inserter(kept), [](const Common::TileList& group) {
    return std::ranges::all_of(group, [](const auto& piece) { return ShowingAnimator(piece); });
  });
  ShowSuggestionAsync(std::move(kept), _cancellationTokenSource->Token()).Forget();
}

Engine::Task<> GameplaySuggestions::ShowSuggestionAsync(
    Common::HintGroups swaps, Engine::CancellationToken cancellationToken) {
  if (IsTutorialMode()) co_return;
  try {
    co_await Engine::Delay(kWaitSeconds, cancellationToken);
  } catch (const Engine::OperationCancelled&) {
    co_return;
  }
  if (cancellationToken.IsCancelled()) co_return;
  // The component may be destroyed between the post and the call, so the call goes through a Ref
  // and not through this.
  GetWorld().Post(
      [self = Engine::Ref<GameplaySuggestions>(this), swaps = std::move(swaps), cancellationToken] {
        if (auto* hint = self.TryGet()) hint->ShowSuggestion(swaps, cancellationToken);
      });
}

void GameplaySuggestions::ShowSuggestion(const Common::HintGroups& swaps,
                                         const Engine::CancellationToken& token) {
  auto* board = gameBoard.TryGet();
  if (!board || board->IsTutorialMode) return;
  Common::TileList chosen;
  if (Common::TileList pairs; board->getHasBonusMatch(pairs)) {
    chosen = std::move(pairs);
  } else if (Common::TileList bomb; board->getHasPlayableColorBomb(bomb)) {
    chosen = std::move(bomb);
  } else if (!swaps.empty()) {
    chosen =
        swaps[static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(swaps.size())))];
  }
  // Pieces can vanish during the wait, so each is checked again; only those triggered are stored
  // for the next reset.
  for (const auto& piece : chosen) {
    if (token.IsCancelled()) return;
    auto* animator = ShowingAnimator(piece);
    if (!animator) continue;
    animator->SetTrigger(Common::Tile::kSuggestedMatchTrigger);
    _suggestions.push_back(piece);
  }
}

}  // namespace Palvenor::Game
