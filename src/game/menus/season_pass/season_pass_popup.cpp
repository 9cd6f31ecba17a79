/*
 * Runs the season-pass screen: its rows, its bar, the replay of progress made since the last
 * visit, and the guided tour. Build copies one row per configured step, subscribes to the
 * SeasonPassManager, scrolls to the row that matters and starts AnimateProgress. AnimateProgress
 * winds the screen back to the total stored under LastSeenProgressKey, plays it forward to the
 * present one and then stores that. RunTutorial is a separate sequence that leads the player
 * through the first row and the help popup. Rows are indexed from 0 here, while the manager and
 * the row labels number steps from 1.
 */
#include "game/menus/season_pass/season_pass_popup.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/raised_control.hpp"
#include "game/core/scroll_hold.hpp"
#include "game/core/tooltip.hpp"
#include "game/menus/season_pass/season_pass_help_popup.hpp"
#include "game/menus/season_pass/season_pass_texts.hpp"
#include "game/menus/tutorials/season_pass_tutorial.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"
#include "game/play/popups/reward_popup.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Common::SeasonPassManager;
using Trellowin::Scripts::Game::Popups::SeasonPass::SeasonPassHelpPopup;

const std::vector<Common::Configurations::SeasonPassStepConfiguration>& Steps() {
  return Common::PuzzleMatchManager::instance->gameConfig.SeasonPassConfiguration;
}

bool NeedMoreStars() {
  return SeasonPassManager::NeedMoreStars(SeasonPassManager::GetCurrentProgress());
}

// The time grows with the number of stars up to a ceiling, so a large step does not hold up the
// replay.
double BarSeconds(int stars) {
  return std::min(SeasonPassPopup::kSecondsPerStar * stars, SeasonPassPopup::kLongestBarSeconds);
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (auto* o = object.TryGet()) o->SetActive(shown);
}

}  // namespace

void SeasonPassPopup::Start() {
  Build();
  SetUpdating(true);
}

// Takes an index from 0, so step 1 is Row(0). Gives null outside the list and for a row that no
// longer exists, which lets callers ask for a neighbour of the last row.
SeasonPassLevelPanel* SeasonPassPopup::Row(int k) const {
  if (k < 0 || k >= static_cast<int>(_levels.size())) return nullptr;
  return _levels[static_cast<std::size_t>(k)].TryGet();
}

int SeasonPassPopup::StarsOf(int k) const {
  const auto& steps = Steps();
  return k >= 0 && k < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(k)].Stars
                                                      : 0;
}

// The season total at which step k begins. With steps of 10, 20 and 30 stars StarsBefore(2) is 30,
// so a total of 35 stands 5 stars into the third step.
int SeasonPassPopup::StarsBefore(int k) const {
  int stars = 0;
  for (int i = 0; i < k; ++i) stars += StarsOf(i);
  return stars;
}

void SeasonPassPopup::Build() {
  auto* pass = SeasonPassManager::Instance.TryGet();
  auto* original = levelTemplate.TryGet();
  if (!pass || !original) return;
  auto& templateObject = original->GetGameObject();
  // The template is switched on while it is copied so that the rows come out visible, and switched
  // off again after the loop so that it does not show as a row of its own.
  templateObject.SetActive(true);
  const int cleared = pass->ClearedLevels.Value();
  Engine::GameObject* target = nullptr;
  const auto& steps = Steps();
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    auto& copy = GetWorld().Instantiate(templateObject, templateObject.Parent());
    copy.SetName(fmt::format("Step{}", i));
    auto* row = copy.GetComponent<SeasonPassLevelPanel>();
    row->SetInfo(steps[k], i);
    // Added for every step in order, so the index in _levels matches the index in Steps(); the
    // replay relies on that.
    _levels.emplace_back(row);
    const bool unclaimed = pass->IsRewardWaiting(i, true) || pass->IsRewardWaiting(i, false);
    // The first match wins: the earliest step with an unclaimed prize on either side, or the step
    // after the last cleared one. With 3 steps cleared and everything claimed that is row 4; with
    // a prize of step 2 still waiting it is row 2.
    if (!target && (unclaimed || i == cleared + 1)) target = &copy;
  }
  // Every step is cleared and claimed, so the list opens at its end.
  if (!target && !_levels.empty()) target = &_levels.back()->GetGameObject();
  templateObject.SetActive(false);

  SetLevelNumber(cleared);
  SetBarValue(static_cast<float>(NeedMoreStars() ? pass->CurrentLevelProgress.Value()
                                                 : pass->CurrentLevelProgressMax.Value()));
  SetBarMax(static_cast<float>(pass->CurrentLevelProgressMax.Value()));
  // The callbacks look the manager up again instead of keeping the pointer from Build. Once no
  // more stars are needed the label is emptied and the bar stands full.
  pass->CurrentLevelProgress.Subscribe(this, [this](int x) {
    auto* model = SeasonPassManager::Instance.TryGet();
    if (!model) return;
    if (NeedMoreStars()) {
      SetProgressLabel(x, model->CurrentLevelProgressMax.Value());
      SetBarValue(static_cast<float>(x));
    } else {
      if (auto* label = currentProgressLabel.TryGet()) label->SetText("");
      SetBarValue(static_cast<float>(model->CurrentLevelProgressMax.Value()));
    }
  });
  pass->CurrentLevelProgressMax.Subscribe(this, [this](int x) {
    auto* model = SeasonPassManager::Instance.TryGet();
    if (!model) return;
    if (NeedMoreStars()) {
      SetProgressLabel(model->CurrentLevelProgress.Value(), x);
    } else if (auto* label = currentProgressLabel.TryGet()) {
      label->SetText("");
    }
    SetBarMax(static_cast<float>(x));
  });
  pass->ClearedLevels.Subscribe(this, [this](int x) {
    if (NeedMoreStars()) {
      SetLevelNumber(x);
    } else if (auto* label = levelNumber.TryGet()) {
      label->SetText("");
    }
  });
  if (target) ScrollToCurrentLevel(*target);
  // Comes after the present state has been set, because the replay overwrites the bar, its label
  // and the level number with what was last seen.
  AnimateProgress().Forget();
}

void SeasonPassPopup::SetBarValue(float value) {
  if (auto* bar = progressSlider.TryGet()) bar->SetValue(value);
}

void SeasonPassPopup::SetBarMax(float value) {
  if (auto* bar = progressSlider.TryGet()) {
    bar->maxValue = value;
    // Sets the same value again so that the bar is redrawn against its new maximum.
    bar->SetValue(bar->Value());
  }
}

void SeasonPassPopup::SetProgressLabel(int value, int need) {
  if (auto* label = currentProgressLabel.TryGet())
    label->SetText(fmt::format("{}/{}", value, need));
}

void SeasonPassPopup::SetLevelNumber(int value) {
  if (auto* label = levelNumber.TryGet()) label->SetText(std::to_string(value));
}

void SeasonPassPopup::UpdateTimer() {
  auto* label = timerText.TryGet();
  if (!label) return;
  // Cleared first, so the label stays blank when the screen is not active or there is no season to
  // read.
  label->SetText("");
  if (!IsActiveAndEnabled()) return;
  auto* pass = SeasonPassManager::Instance.TryGet();
  if (!pass) return;
  label->SetText(
      SeasonTimeLeftText(pass->EndDate.Value(), Engine::Now(), TranslatedText::GetLanguage()));
}

void SeasonPassPopup::ScrollToCurrentLevel(Engine::GameObject& row) {
  auto* view = scrollRect.TryGet();
  if (!view) return;
  // Rows just created have not been laid out yet, and scrolling to one needs its final position.
  if (auto* layout = GetWorld().GetSystem<Engine::LayoutSystem>()) layout->ForceRebuildLayout();
  view->ScrollTo(row, kRowOffset);
}

// Moves the bar and its label together and returns when the time is up. The length comes from the
// end value, not the distance: 8 to 10 takes as long as 0 to 10. The tween is tied to the popup's
// life but the wait is not, so callers check IsAlive after it.
Engine::Task<> SeasonPassPopup::TweenBar(float from, float to) {
  const double seconds = BarSeconds(static_cast<int>(to));
  Engine::Ref<SeasonPassPopup> self(this);
  GetWorld()
      .Tweens()
      .Value(from, to, seconds,
             [self](float v) {
               auto* popup = self.TryGet();
               if (!popup) return;
               popup->SetBarValue(v);
               auto* bar = popup->progressSlider.TryGet();
               // The fraction is cut off, so the label reaches a star only when the bar does: 7.9
               // shows as 7.
               popup->SetProgressLabel(static_cast<int>(v),
                                       bar ? static_cast<int>(bar->maxValue) : 0);
             })
      .SetLink(DestroyToken());
  co_await Engine::Delay(seconds);
}

// Waits the full time even without a mask, so the pace of the rows stays the same. The Ref is
// taken by value because the coroutine and its tween use it after the caller's expression has
// ended.
Engine::Task<> SeasonPassPopup::FillMask(Engine::Ref<Engine::Image> mask) {
  if (auto* image = mask.TryGet()) {
    image->fillAmount = 0;
    GetWorld()
        .Tweens()
        .Value(
            0, 1, kMaskSeconds,
            [mask](float v) {
              if (auto* i = mask.TryGet()) i->fillAmount = v;
            },
            image)
        .SetLink(DestroyToken());
  }
  co_await Engine::Delay(kMaskSeconds);
}

// Here s is the total last seen, p the present one, and a and b the steps cleared at each. Take
// steps of 10, 20 and 30 stars with s = 5 and p = 35, so a = 0 and b = 2: the bar runs 5 to 10,
// then 0 to 20, then 0 to 5 of 30, and the masks of rows 0 and 1 fill afterwards.
Engine::Task<> SeasonPassPopup::AnimateProgress() {
  auto* pass = SeasonPassManager::Instance.TryGet();
  if (!pass) co_return;
  auto& prefs = Engine::Prefs();
  const int s = static_cast<int>(prefs.GetInt(LastSeenProgressKey, 0));
  const int p = pass->Progress.Value();
  if (s == p) co_return;
  const int n = static_cast<int>(_levels.size());
  const int a = SeasonPassManager::GetClearedLevelsCountForProgress(s);
  const int b = SeasonPassManager::GetClearedLevelsCountForProgress(p);
  // A seen total that the season never reached (or past every step) has nothing to replay: the
  // screen shows where the season stands.
  if (s > p || a >= n) {
    prefs.SetInt(LastSeenProgressKey, p);
    co_return;
  }
  // Rows cleared since the last visit, a up to but not including b, lose their mask now so that it
  // can be filled in view at the end.
  for (int k = a; k < b; ++k)
    if (StarsOf(k) >= 1)
      if (auto* mask = Row(k) ? Row(k)->GetClearedMask() : nullptr) mask->fillAmount = 0;
  if (a != b) {
    // The border goes back to where it stood at the last visit, on row a and the one after it.
    // Without a newly cleared step it has not moved and is left alone.
    for (auto& row : _levels)
      if (auto* r = row.TryGet()) r->TurnBorderOff();
    if (auto* r = Row(a)) r->TurnBorderOn();
    if (a + 1 < n)
      if (auto* r = Row(a + 1)) r->TurnBorderOn();
  }
  const int seenNeed = SeasonPassManager::GetCurrentLevelMaxProgressForProgress(s);
  const int seenInStep = SeasonPassManager::GetCurrentLevelProgressForProgress(s);
  SetProgressLabel(seenInStep, seenNeed);
  if (auto* bar = progressSlider.TryGet()) {
    bar->minValue = 0;
    bar->maxValue = static_cast<float>(seenNeed);
    bar->SetValue(static_cast<float>(seenInStep));
  }
  SetLevelNumber(a);

  co_await Engine::Delay(kFirstPauseSeconds);
  // The popup may be closed during any wait, so this check follows them before the popup is
  // touched again. Leaving here keeps the stored total as it was, and the next opening replays
  // from the same point.
  if (!IsAlive()) co_return;
  if (auto* bar = progressSlider.TryGet()) bar->minValue = 0;
  const int currentInStep = pass->CurrentLevelProgress.Value();
  // No step was cleared, so one movement inside the step is enough: with the steps above, 12 to 18
  // stars runs the bar from 2 to 8.
  if (a == b) {
    SetLevelNumber(pass->ClearedLevels.Value());
    SetBarMax(static_cast<float>(pass->CurrentLevelProgressMax.Value()));
    co_await TweenBar(static_cast<float>(s - StarsBefore(a)), static_cast<float>(currentInStep));
  } else {
    SetBarMax(static_cast<float>(StarsOf(a)));
    SetLevelNumber(a);
    co_await TweenBar(static_cast<float>(s - StarsBefore(a)), static_cast<float>(StarsOf(a)));
    // Steps cleared in full between the two totals each run from empty to full; when b is a + 1
    // there are none.
    for (int j = a + 1; j < b; ++j) {
      if (!IsAlive()) co_return;
      SetBarMax(static_cast<float>(StarsOf(j)));
      SetLevelNumber(j);
      co_await TweenBar(0, static_cast<float>(StarsOf(j)));
    }
    if (!IsAlive()) co_return;
    SetLevelNumber(pass->ClearedLevels.Value());
    SetBarMax(static_cast<float>(pass->CurrentLevelProgressMax.Value()));
    co_await TweenBar(0, static_cast<float>(currentInStep));
    if (!IsAlive()) co_return;
    // The border leaves its old rows first, then the masks fill one after another, and only then
    // does it appear at the new place. Each stage waits for the one before it.
    if (auto* r = Row(a)) r->AnimateFillingOutBorder(false).Forget();
    if (a + 1 < n)
      if (auto* r = Row(a + 1)) r->AnimateFillingOutBorder(true).Forget();
    co_await Engine::Delay(SeasonPassLevelPanel::kBorderSeconds);
    for (int j = a; j < b; ++j) {
      if (!IsAlive()) co_return;
      auto* r = Row(j);
      co_await FillMask(Engine::Ref<Engine::Image>(r ? r->GetClearedMask() : nullptr));
    }
    if (!IsAlive()) co_return;
    if (b < n)
      if (auto* r = Row(b)) r->AnimateFillingBorder(false).Forget();
    // The border needs a row after b. On the last row, b + 1 == n, that row's own bottom border is
    // filled instead; when every step is cleared, b == n, there is no current row and no border.
    if (b + 1 < n) {
      if (auto* r = Row(b + 1)) r->AnimateFillingBorder(true).Forget();
    } else if (b < n) {
      if (auto* r = Row(b)) r->AnimateFillingBottomBorder(true).Forget();
    }
    co_await Engine::Delay(SeasonPassLevelPanel::kBorderSeconds);
  }
  // Stored even when the screen closed during the last wait: everything was shown by then.
  prefs.SetInt(LastSeenProgressKey, p);
}

Engine::GameObject* SeasonPassPopup::GetFirstFreeRewardButton() const {
  auto* row = Row(0);
  return row ? row->GetFreeRewardButton() : nullptr;
}

Engine::GameObject* SeasonPassPopup::GetFirstPassRewardButton() const {
  auto* row = Row(0);
  return row ? row->GetPassRewardButton() : nullptr;
}

Engine::Task<> SeasonPassPopup::ShowHelpPopup() {
  auto* scene = parentScene.TryGet();
  if (!scene) co_return;
  auto help = co_await scene->OpenPopupAsync<SeasonPassHelpPopup>(kHelpPopup);
  co_await help->ExecuteDialog();
}

// Leads through three actions: claim the free prize of the first row, tap the bar to open the
// help, tap the pass prize. Each stage raises its control, shows its hint and arrow, waits for the
// player and then takes all of them back before the next begins.
Engine::Task<> SeasonPassPopup::RunTutorial() {
  auto* first = Row(0);
  if (!first) co_return;
  ScrollToCurrentLevel(first->GetGameObject());
  // Lives until the coroutine ends, so the list is held still for the whole tour and the raised
  // cells stay beside their arrows.
  const Core::ScrollHold still(first->GetGameObject());

  // Kept as Refs because they are used again after waits, during which the row may be destroyed.
  Engine::Ref<Engine::GameObject> freeCell(first->GetFreeRewardButton());
  Engine::Ref<Engine::GameObject> freeArrow(first->GetFreeRewardButtonTutorialArrow());
  Engine::Ref<Engine::GameObject> passCell(first->GetPassRewardButton());
  Engine::Ref<Engine::GameObject> passArrow(first->GetPassRewardButtonTutorialArrow());
  // The tour is about claiming the first garden prize: without one to claim it has no start.
  auto* pass = Common::SeasonPassManager::Instance.TryGet();
  auto* freeButton = freeCell ? freeCell->GetComponent<Engine::Button>() : nullptr;
  if (!pass || !freeButton || pass->ClearedLevels.Value() < 1 || pass->IsRewardFreeReceived(1))
    co_return;
  using Touch = Core::RaisedControl::Touch;
  Core::RaisedControl raisedFree, raisedBar, raisedBarButton, raisedPass;
  if (auto* cell = freeCell.TryGet()) raisedFree.Raise(*cell, kTourOrder, Touch::Taken);
  Show(tutorialStep2, true);
  Show(freeArrow, true);
  const auto rewardShown = [this] { return GetWorld().FindObjectOfType<RewardPopup>() != nullptr; };
  // The tour only waits for the tap; the claim itself is the work of the button's own handler. The
  // reward popup can take some frames to open, so the loop below looks for it for up to
  // kClaimFrames.
  co_await freeButton->WaitForClick(DestroyToken());
  // A claim that could not open its reward popup has changed nothing: the tour ends there.
  for (int frame = 0; frame < kClaimFrames && !rewardShown(); ++frame)
    co_await Engine::NextFrame(DestroyToken());
  Engine::Ref<RewardPopup> reward(GetWorld().FindObjectOfType<RewardPopup>());
  raisedFree.Lower();
  Show(tutorialStep2, false);
  Show(freeArrow, false);
  // Leaves before SetTutorialCompleted, so a tour that stops here is not marked as done.
  if (!reward) co_return;
  co_await reward->ExecuteDialog();

  Show(tutorialStep3, true);
  Engine::Ref<Engine::GameObject> bar(progressSlider ? &progressSlider->GetGameObject() : nullptr);
  Engine::Ref<Engine::GameObject> barButton(
      progressSliderButton ? &progressSliderButton->GetGameObject() : nullptr);
  // The bar shows what it speaks of; its button, around it, takes the tap.
  if (auto* raised = bar.TryGet()) raisedBar.Raise(*raised, kTourOrder, Touch::FallsThrough);
  if (auto* raised = barButton.TryGet()) raisedBarButton.Raise(*raised, kTourOrder, Touch::Taken);
  Show(tutorialStep3Arrow, true);
  // Any way of opening the help popup moves the tour on, since it watches for the popup and not
  // for the tap.
  co_await Engine::WaitUntil(
      [this] { return GetWorld().FindObjectOfType<SeasonPassHelpPopup>() != nullptr; },
      DestroyToken());
  Engine::Ref<SeasonPassHelpPopup> help(GetWorld().FindObjectOfType<SeasonPassHelpPopup>());
  Show(tutorialStep3, false);
  raisedBar.Lower();
  raisedBarButton.Lower();
  Show(tutorialStep3Arrow, false);
  if (auto* popup = help.TryGet()) co_await popup->ExecuteDialog();

  Show(tutorialStep4, true);
  if (auto* cell = passCell.TryGet()) raisedPass.Raise(*cell, kTourOrder, Touch::Taken);
  Show(passArrow, true);
  // Without a pass cell or a button on it there is nothing to wait for, and the tour goes straight
  // on to its end.
  if (auto* cell = passCell.TryGet())
    if (auto* button = cell->GetComponent<Engine::Button>())
      co_await button->WaitForClick(DestroyToken());

  Show(tutorialStep4, false);
  raisedPass.Lower();
  Show(passArrow, false);
  // Reached only when the tour has run through to its last stage.
  Tutorials::SeasonPassTutorial::SetTutorialCompleted();
  TooltipBase::CurrentTooltip().SetValue({});
}

}  // namespace Palvenor::Game::Popups
