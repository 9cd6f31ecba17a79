/*
 * Shows the five steps one by one and then lets the popup be closed.
 */
#include "game/menus/season_pass/season_pass_help_popup.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/sound/sound_manager.hpp"

namespace Trellowin::Scripts::Game::Popups::SeasonPass {
namespace {

// A step pops in from a little smaller than its size.
constexpr float kStepStartScale = 0.6f;

}  // namespace

Engine::Task<> SeasonPassHelpPopup::ShowSteps() {
  co_await Engine::Delay(kFirstStepSeconds, DestroyToken());
  // The wait is outside the check, so a step that is not set still takes its 0.75 s. Closing is
  // allowed after 0.5 + 5 * 0.75 = 4.25 s of waits, and each pop-in, 0.45 s, ends before the next
  // step.
  for (auto* step : {&step1, &step2, &step3, &step4, &step5}) {
    if (auto* shown = step->TryGet()) {
      shown->SetActive(true);
      shown->GetTransform().SetLocalScale(kStepStartScale);
      GetWorld().Tweens().Scale(*shown, {1, 1}, kStepSeconds * 0.6).SetEase(Engine::Ease::OutBack);
      if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(kStepSound);
    }
    co_await Engine::Delay(kStepSeconds, DestroyToken());
  }
  canBeClosed = true;
}

}  // namespace Trellowin::Scripts::Game::Popups::SeasonPass
