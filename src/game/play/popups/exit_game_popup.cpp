#include "game/play/popups/exit_game_popup.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/game_board.hpp"
#include "game/core/state_manager.hpp"
#include "game/core/translated_text.hpp"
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
  if (auto* board = GetWorld().FindObjectOfType<Common::GameBoard>()) {
    points = board->bonusRushCounter;
    rush = points > 0;
  }
  // Otherwise the template's plain question stays.
  if (step > 0 || rush) ShowWarning(step, rush, points);
}

void ExitGamePopup::ShowWarning(int streakStep, bool rush, int rushPoints) {
  const bool streak = streakStep > 0;
  if (auto* icon = winStreakIcon.TryGet()) icon->GetGameObject().SetActive(streak);
  if (auto* icon = bonusRushIcon.TryGet()) icon->GetGameObject().SetActive(rush);
  std::string sentence = TranslatedText::GetLoseEventsProgressMainText();
  if (streak) {
    // A stored step past the pictures shows the last one rather than none.
    if (auto* icon = winStreakIcon.TryGet(); icon && !winStreakRewardIcons.empty()) {
      const auto index = std::min<std::size_t>(streakStep - 1, winStreakRewardIcons.size() - 1);
      icon->SetSprite(winStreakRewardIcons[index]);
    }
    sentence += TranslatedText::GetMagicStreakColoredText();
  }
  if (rush) {
    if (auto* text = earnedBonusRushText.TryGet()) text->SetText(fmt::format("{0}", rushPoints));
    if (streak) sentence += "& ";
    sentence += TranslatedText::GetBonusRushColoredText();
  }
  if (auto* text = warningLoseEventsText.TryGet()) text->SetText(sentence);
  if (auto* question = casualWarningTextObject.TryGet()) question->SetActive(false);
  if (auto* panel = warningLoseEventsProgressPanel.TryGet()) {
    panel->SetActive(true);
    GetWorld()
        .Tweens()
        .Scale(*panel, {1, 1}, kWarningPopSeconds)
        .SetEase(Engine::Ease::OutElastic)
        .SetLink(DestroyToken());
  }
}

void ExitGamePopup::OnExitButtonPressed() {
  if (actionStarted || IsClosing()) return;
  actionStarted = true;
  if (auto* app = Common::PuzzleMatchManager::instance.TryGet()) app->UpdateWinStreakStep(true);
  GlimbetAnalytics::SendBackToMenu(GlimbetAnalytics::TCDuringGameplay);
  if (auto* states = StateManager::Instance.TryGet())
    states->ChangeState(StateManager::kLevels).Forget();
  Close();
}

}  // namespace Palvenor::Game
