/*
 * Drives three popups, each with its own scale panel that mirrors the rush manager. The
 * introduction and the ladder fill their panel once in Start; the ladder also clones a template
 * row for each step and scrolls to the one being filled. The after-win popup leaves its panel
 * alone until a caller awaits ShowEarningAnimations, which counts the earned points up, commits
 * them and closes. Progress itself lives in the manager, so nothing here has to be saved.
 */
#include "game/menus/bonus_rush/bonus_rush_popups.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/menus/bonus_rush/bonus_rush_prize_look.hpp"
#include "game/menus/menu_scene.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"

namespace Palvenor::Game {
namespace {

using Common::BonusRushManager;

// Null covers both a dead object and one without a scale panel, so callers need a single check.
BonusRushScalePanel* PanelOf(const Engine::Ref<Engine::GameObject>& object) {
  auto* panel = object.TryGet();
  return panel ? panel->GetComponent<BonusRushScalePanel>() : nullptr;
}

void Hide(const Engine::Ref<Engine::GameObject>& object) {
  if (auto* o = object.TryGet()) o->SetActive(false);
}

// Without a manager this answers 0, so the ladder then treats its first step as the current one.
int CurrentStep() {
  auto* rush = BonusRushManager::Instance.TryGet();
  return rush ? rush->CurrentStep.Value() : 0;
}

}  // namespace

void BonusRushPopup::Start() {
  if (auto* panel = PanelOf(bonusRushPanel)) panel->SetupPanel();
}

// ---- The ladder

void BonusRushRewardStage::SetupStage(int step) {
  RushPrizes::Show(*this, step);
  // Step 0 ends up as the bottom row, so its line would lead to nothing.
  if (step == 0) Hide(connector);
  const int current = CurrentStep();
  // The branches only hide looks and never show any, so a row must come here as a fresh copy with
  // all of them active.
  if (step == current) {
    for (auto* part : {&lockedStageNumber, &completedStageNumber, &lockIcon, &stageCompletedIcon})
      Hide(*part);
  } else if (step < current) {
    for (auto* part : {&lockedStageNumber, &activeStageNumber, &lockIcon}) Hide(*part);
    // The tick takes the place of the prize picture on a finished row.
    if (auto* icon = rewardIcon.TryGet()) icon->GetGameObject().SetActive(false);
  } else {
    for (auto* part : {&activeStageNumber, &completedStageNumber, &stageCompletedIcon}) Hide(*part);
  }
  if (auto* number = stageNumberText.TryGet()) number->SetText(fmt::format("{}", step + 1));
}

void BonusRushRewardsPopup::Start() {
  if (auto* panel = PanelOf(bonusRushPanel)) panel->SetupPanel();
  auto* row = rewardStageTemplate.TryGet();
  if (!row) return;
  auto& original = row->GetGameObject();
  // Copies are made while the template is active so that they start out visible; it is hidden
  // again after the loop.
  original.SetActive(true);
  const int steps = static_cast<int>(RushPrizes::Steps().size());
  // Counting down puts the highest step at the head of the list: five steps give Stage5 to Stage1,
  // and _stages[0] holds step 4.
  for (int step = steps - 1; step >= 0; --step) {
    auto& copy = GetWorld().Instantiate(original, original.Parent());
    auto* stage = copy.GetComponent<BonusRushRewardStage>();
    copy.SetName(fmt::format("Stage{}", step + 1));
    stage->SetupStage(step);
    _stages.emplace_back(*stage);
  }
  original.SetActive(false);
  // The ladder opens on the step being filled, as far as its ends allow.
  auto* scrolled = content.TryGet();
  auto* view = scrolled ? scrolled->GetComponentInParent<Engine::ScrollRect>() : nullptr;
  // A finished rush has CurrentStep equal to the step count, so it is capped to the last step.
  // With no steps at all this gives -1 and the scroll is skipped.
  const int current = std::min(CurrentStep(), steps - 1);
  if (!view || current < 0) return;
  // The rows were created just now and need their positions before ScrollTo can aim at one.
  if (auto* layout = GetWorld().GetSystem<Engine::LayoutSystem>()) layout->ForceRebuildLayout();
  // The index is mirrored because the rows run downwards: with five steps and current step 1, 5 -
  // 1 - 1 = 3, which is Stage2.
  view->ScrollTo(_stages[static_cast<std::size_t>(steps - 1 - current)]->GetGameObject(),
                 kCurrentStepBelowTop);
}

Engine::Task<> BonusRushRewardsPopup::ShowIntroduction() {
  auto* onScene = Core::BaseScene::FirstWithActiveCanvas<MenuScene>(GetWorld());
  if (!onScene) co_return;
  auto popup = co_await onScene->OpenPopupAsync<Core::Popup>(BonusRushPopup::kTemplate);
  if (auto* open = popup.TryGet()) co_await open->ExecuteDialog();
}

// ---- After a win

Engine::Task<> BonusRushProgressPopup::ShowEarningAnimations() {
  auto* rush = BonusRushManager::Instance.TryGet();
  // Points that would complete the step are not animated here; the popup then just waits and
  // closes without showing its panel.
  const bool due = rush && rush->IsBonusRushActive.Value() && !rush->EarnedEnoughForNextStep() &&
                   rush->EarnedProgress.Value() > 0;
  if (due) {
    if (auto* panelObject = bonusRushPanel.TryGet()) panelObject->SetActive(true);
    if (auto* panel = PanelOf(bonusRushPanel)) panel->SetupPanel();
    co_await Engine::Delay(kBeforeScaleSeconds, DestroyToken());
    auto& model = *BonusRushManager::Instance;
    const int from = model.Progress.Value();
    // The second argument is the total to reach, not the gain: progress 12 with 5 earned runs from
    // 12 to 17.
    if (auto* shown = PanelOf(bonusRushPanel))
      co_await shown->ShowAnimatedScale(from, from + model.EarnedProgress.Value());
    // Committing waits until the count has run, since both ends of the animation are read from the
    // uncommitted values.
    BonusRushManager::Instance->CommitBonusRushProgress(false);
  }
  co_await Engine::Delay(kAroundCloseSeconds, DestroyToken());
  Close();
  // The popup's own end would cut this wait short, and it touches nothing of the popup.
  co_await Engine::Delay(kAroundCloseSeconds);
}

}  // namespace Palvenor::Game
