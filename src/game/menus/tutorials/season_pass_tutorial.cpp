#include "game/menus/tutorials/season_pass_tutorial.hpp"

#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "game/core/animated_button.hpp"
#include "game/menus/season_pass/season_pass_popup.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"

namespace Palvenor::Game::Tutorials {

bool SeasonPassTutorial::IsTutorialCompleted() {
  return Engine::Prefs().GetInt(SeasonPassSaveKey, 0) == 1;
}

void SeasonPassTutorial::SetTutorialCompleted() {
  Engine::Prefs().SetInt(SeasonPassSaveKey, 1);
}

Engine::Task<> SeasonPassTutorial::StartTutorial() {
  auto* pass = Common::SeasonPassManager::Instance.TryGet();
  if (!pass || !pass->IsSeasonStarted() || IsTutorialCompleted()) co_return;
  if (pass->ReceivedFreeRewards.Count() > 0) {
    SetTutorialCompleted();
    co_return;
  }
  auto* control = button.TryGet();
  auto* click = control ? control->GetComponent<Core::AnimatedButton>() : nullptr;
  // A hidden button takes no click: the tutorial waits for a start-up that shows it.
  if (!click || !control->ActiveInHierarchy()) co_return;
  ShowHomePage(GetWorld());
  highlight_.Raise(*control, panel.TryGet(), hand.TryGet(), words.TryGet());
  SetUpdating(true);
  co_await click->WaitForClick(DestroyToken());
  highlight_.Lower(panel.TryGet(), hand.TryGet());
  SetUpdating(false);

  co_await Engine::Delay(kTourDelaySeconds, DestroyToken());
  Engine::Ref<Popups::SeasonPassPopup> screen(
      GetWorld().FindObjectOfType<Popups::SeasonPassPopup>());
  if (!screen) co_return;
  try {
    co_await screen->RunTutorial();
  } catch (const Engine::OperationCancelled&) {
    // The screen went away mid-tour, when the app ends: the tour runs again next time.
  }
}

}  // namespace Palvenor::Game::Tutorials
