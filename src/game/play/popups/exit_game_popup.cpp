/*
 * Decides on opening whether leaving would cost the player anything, and carries out the leaving
 * itself. Start swaps the plain question for the warning when a streak or bonus-rush points are at
 * stake.
 */
#include "game/play/popups/exit_game_popup.hpp"

#include "engine/core/world.hpp"
#include "game/board/game_board.hpp"
#include "game/core/state_manager.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {

void ExitGamePopup::Start() {
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  const int step = app ? app->runtimeWinStreakStep : 0;
  auto* rushModel = Common::BonusRushManager::Instance.TryGet();
  bool rush = rushModel && rushModel->IsBonusRushActive.Value();
  int points = 0;
  // With a board present its own counter decides: an active rush with 0 points gives no rush
  // warning. Without a board the manager's flag stands and the points stay 0.
  if (auto* board = GetWorld().FindObjectOfType<Common::GameBoard>()) {
    points = board->bonusRushCounter;
    rush = points > 0;
  }
  // Otherwise the template's plain question stays.
  if (step <= 0 && !rush) return;
  ShowLoseEventsWarning(*this, step, rush, points);
  if (auto* question = casualWarningTextObject.TryGet()) question->SetActive(false);
}

void ExitGamePopup::OnExitButtonPressed() {
  // The flag is set before any of the steps below, so the streak update and the scene change run
  // once.
  if (actionStarted || IsClosing()) return;
  actionStarted = true;
  if (auto* app = Common::PuzzleMatchManager::instance.TryGet()) app->UpdateWinStreakStep(true);
  GlimbetAnalytics::SendBackToMenu(GlimbetAnalytics::TCDuringGameplay);
  if (auto* states = StateManager::Instance.TryGet())
    states->ChangeState(StateManager::kLevels).Forget();
  Close();
}

}  // namespace Palvenor::Game
