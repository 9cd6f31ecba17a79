/*
 * Builds the warning in one pass: the sentence grows from translated pieces while the streak and
 * rush icons are switched on or off, and then the panel is shown and scaled up. Each widget is
 * looked up on its own, so a missing one is skipped and the rest still appear.
 */
#include "game/play/popups/lose_events_warning.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/translated_text.hpp"

namespace Palvenor::Game::Popups {

void LoseEventsWarning::ShowLoseEventsWarning(Engine::Component& owner, int streakStep, bool rush,
                                              int rushPoints) {
  const bool streak = streakStep > 0;
  std::string sentence = TranslatedText::GetLoseEventsProgressMainText();
  // With three pictures, step 1 shows index 0, step 3 shows index 2, and step 7 is held at index
  // 2.
  if (auto* icon = winStreakIcon.TryGet()) {
    icon->GetGameObject().SetActive(streak);
    // A stored step past the pictures shows the last one rather than none.
    if (streak && !winStreakRewardIcons.empty())
      icon->SetSprite(winStreakRewardIcons[static_cast<std::size_t>(
          std::clamp(streakStep - 1, 0, static_cast<int>(winStreakRewardIcons.size()) - 1))]);
  }
  if (streak) sentence += TranslatedText::GetMagicStreakColoredText();
  if (auto* icon = bonusRushIcon.TryGet()) icon->GetGameObject().SetActive(rush);
  if (rush) {
    if (auto* points = earnedBonusRushText.TryGet()) points->SetText(fmt::format("{}", rushPoints));
    // The joiner is needed only when both losses are named; a rush alone follows the main text
    // directly.
    if (streak) sentence += "& ";
    sentence += TranslatedText::GetBonusRushColoredText();
  }
  if (auto* label = warningLoseEventsText.TryGet()) label->SetText(sentence);
  if (auto* panel = warningLoseEventsProgressPanel.TryGet()) {
    // The out-of-moves template leaves the panel inactive, so it must be switched on for the pop
    // to be seen.
    panel->SetActive(true);
    owner.GetWorld()
        .Tweens()
        .Scale(*panel, {1, 1}, kWarningPopSeconds)
        .SetEase(Engine::Ease::OutElastic)
        .SetLink(owner.DestroyToken());
  }
}

}  // namespace Palvenor::Game::Popups
