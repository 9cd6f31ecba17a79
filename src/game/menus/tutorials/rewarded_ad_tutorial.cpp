/*
 * Chooses which rewarded-ad trigger is due, highlights the button and records the trigger once the
 * wait is over. The wait ends when SetTutorialActive(false) clears the flag; EndTutorial only
 * lowers the highlight, so it does not resume the waiting task by itself.
 */
#include "game/menus/tutorials/rewarded_ad_tutorial.hpp"

#include "engine/core/services.hpp"
#include "engine/core/world.hpp"

namespace Palvenor::Game::Tutorials {

namespace Triggers = Common::RewardedAdTutorialTriggers;

bool RewardedAdTutorial::ShouldShowRewardedAdTutorial() {
  return Triggers::EarlyGameDue();
}

bool RewardedAdTutorial::ShouldShowRewardedAdTutorialIfNoBoosters() {
  return Triggers::NoBoosterDue();
}

bool RewardedAdTutorial::HasNotBooster(Common::BoosterType boosterType) {
  return Triggers::HasNotBooster(boosterType);
}

// The early-game trigger is asked first. When both are due only its key is stored, which leaves
// the no-booster one for a later check.
Engine::Task<> RewardedAdTutorial::CheckTutorial() {
  std::string_view fired;
  if (ShouldShowRewardedAdTutorial()) {
    fired = kOnStartAfterKey;
  } else if (ShouldShowRewardedAdTutorialIfNoBoosters()) {
    fired = kHasNotBoosterKey;
  }
  if (!fired.empty() && IsButtonShown()) ShowHomePage(GetWorld());
  // A button that is not on screen cannot be pressed: the turn waits for a later check.
  if (fired.empty() || !IsButtonShown()) {
    ShownInCurrentSession = false;
    co_return;
  }
  co_await StartTutorial();
  auto& store = Engine::Prefs();
  // Written after the wait, so a tour cancelled by the component's destruction leaves its key
  // unset.
  store.SetInt(fired, 1);
  store.Save();
}

Engine::Task<> RewardedAdTutorial::StartTutorial() {
  if (!IsButtonShown()) co_return;
  highlight_.Raise(*button, panel.TryGet(), hand.TryGet(), words.TryGet());
  isTutorialActive_ = true;
  // Updates run only during the wait, to keep the hand and words beside the button.
  SetUpdating(true);
  co_await Engine::WaitUntil([this] { return !isTutorialActive_; }, DestroyToken());
  SetUpdating(false);
}

bool RewardedAdTutorial::IsButtonShown() const {
  auto* control = button.TryGet();
  return control && control->ActiveInHierarchy();
}

void RewardedAdTutorial::EndTutorial() {
  highlight_.Lower(panel.TryGet(), hand.TryGet());
}

}  // namespace Palvenor::Game::Tutorials
