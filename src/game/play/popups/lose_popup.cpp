/*
 * Runs the lost-level popup from its opening to a replay or a return to the map. Start settles the
 * win streak and the bonus rush as soon as the popup starts, before either button is used, and
 * both buttons go on only if TakeAction lets them.
 */
#include "game/play/popups/lose_popup.hpp"

#include "game/core/state_manager.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/play/popups/lose_popup_bonuses.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Popups {

void LosePopup::Start() {
  if (auto* scene = parentScene.TryGet())
    for (auto& button : bonusSelectionButtons)
      if (auto* object = button.TryGet()) SetBonusButtonScene(*object, *scene);
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  const int startLevel = app ? app->gameConfig.winStreakStartLevel : 0;
  // With a start level of 10, a stored next level of 9 hides the empty display and leaves the
  // streak step alone, while 10 keeps the display and updates the step.
  if (Common::PlayerKeys::StoredNextLevel() < startLevel) {
    if (auto* streak = emptyWinStreak.TryGet()) streak->SetActive(false);
  } else if (app) {
    app->UpdateWinStreakStep(true);
  }
  if (auto* rush = Common::BonusRushManager::Instance.TryGet();
      rush && rush->IsBonusRushActive.Value())
    rush->EarnProgress(0);
}

void LosePopup::OnRepeatButtonPressed() {
  if (!TakeAction()) return;
  // The choices are read from this popup's toggles and must be kept before the replay that uses
  // them begins.
  KeepBonusSelections(GetGameObject());
  ReplayGame();
}

void LosePopup::CloseButtonPressed() {
  if (!TakeAction()) return;
  if (auto* states = StateManager::Instance.TryGet())
    states->ChangeState(StateManager::kLevels).Forget();
  Close();
}

void LosePopup::Close() {
  EndGamePopup::Close();
  GlimbetAnalytics::SendBackToMenu(kLocation);
}

}  // namespace Palvenor::Game::Popups
