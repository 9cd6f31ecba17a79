/*
 * Runs a visit to the home screen: UpdateState takes the stored next level, refreshes the widgets
 * and starts one sequence of daily bonus, bonus rush, season pass tour and end-of-season check.
 * The steps share state that outlasts a single activation: one flag stops a second sequence from
 * starting, another marks this visit's rush points as unpaid, and a list keeps the prizes still to
 * be shown. Points are paid by the rush step or by OnDisable, whichever comes first, through
 * PayRushPoints, which clears the mark so they are paid once.
 */
#include "game/menus/menu_scene_home_screen.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/popup.hpp"
#include "game/core/state_manager.hpp"
#include "game/core/translated_text.hpp"
#include "game/menus/bonus_rush/bonus_rush_scale_panel.hpp"
#include "game/menus/daily_bonus/daily_bonus_popup.hpp"
#include "game/menus/season_pass/season_pass_button.hpp"
#include "game/menus/spin_wheel/spin_wheel_popup.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/meta/daily_bonus/daily_bonus_service.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"
#include "game/model/file_utils.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {
namespace {

using Common::BonusRushManager;
using Common::PuzzleMatchManager;
using Common::SeasonPassManager;

constexpr double kHoursInDay = 24;

int StoredNextLevel() {
  return static_cast<int>(Engine::Prefs().GetInt(Common::PlayerKeys::kNextLevel, 0));
}

// Clears a flag when the run that set it ends, by an error or a destroyed screen too.
class RunFlag {
 public:
  explicit RunFlag(bool& flag) : flag_(flag) { flag_ = true; }
  // Copying is barred because the first copy destroyed would clear the flag while the run still
  // goes on.
  RunFlag(const RunFlag&) = delete;
  RunFlag& operator=(const RunFlag&) = delete;
  ~RunFlag() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

Engine::Task<> MenuSceneHomeScreen::UpdateState() {
  auto* app = PuzzleMatchManager::instance.TryGet();
  if (!app) co_return;
  app->lastSelectedLevel = StoredNextLevel();
  // A player who has not won level 1 is taken there by the boot itself.
  if (app->lastSelectedLevel == 1) co_return;
  *rushPointsDue_ = true;
  // Done before the check for a running sequence, so a return to the screen refreshes the widgets
  // even when the old sequence is still waiting.
  RefreshWidgets();
  if (*sequenceRunning_) co_return;
  co_await RunSequence();
}

void MenuSceneHomeScreen::RefreshWidgets() {
  UpdateSeasonPassButton();
  UpdateBonusRushState();
  if (auto* app = PuzzleMatchManager::instance.TryGet()) app->UpdateAdsQuota();
  UpdateNextLevel();
  if (auto* spin = spinWheelButton.TryGet()) spin->SetActive(HasPopup(kSpinWheelPopup));
}

Engine::Task<> MenuSceneHomeScreen::RunSequence() {
  RunFlag running(*sequenceRunning_);
  // A visit that came after this run's rush step, and was not paid as it left, is served by
  // another round.
  do {
    co_await CheckDailyBonusAsync();
    co_await HandleBonusRush();
    // The player may have left during the step before, so the wait holds the next step until the
    // screen is back.
    co_await WaitUntilShown();
    if (auto* tour = seasonPassTutorial.TryGet()) co_await tour->StartTutorial();
    co_await WaitUntilShown();
    if (auto* season = SeasonPassManager::Instance.TryGet()) co_await season->CheckEndOfSeason();
  } while (*rushPointsDue_ || !rushPrizesToShow_->empty());
}

void MenuSceneHomeScreen::OnDisable() {
  // Destruction can disable the screen too; then nothing is paid.
  if (!IsAlive() || !GetGameObject().IsAlive()) return;
  // The player leaves before the rush step has paid this visit's points: the next level won
  // would replace them, so they are paid now and shown on the way back.
  try {
    PayRushPoints();
  } catch (const std::exception& error) {
    Engine::Log::Error("The bonus rush's points could not be paid: {}", error.what());
  }
}

bool MenuSceneHomeScreen::IsShown() const {
  return IsAlive() && GetGameObject().ActiveInHierarchy();
}

Engine::Task<> MenuSceneHomeScreen::WaitUntilShown() {
  if (IsShown()) co_return;
  co_await Engine::WaitUntil([this] { return IsShown(); }, DestroyToken());
}

bool MenuSceneHomeScreen::HasPopup(const char* popupName) const {
  return GetWorld().HasTemplate(popupName);
}

// The name is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone.
Engine::Task<> MenuSceneHomeScreen::OpenAndAwait(std::string popupName) {
  co_await WaitUntilShown();
  auto* onScene = scene.TryGet();
  if (!onScene) co_return;
  auto popup = co_await onScene->OpenPopupAsync<Core::Popup>(std::move(popupName));
  co_await popup->ExecuteDialog();
}

Engine::Task<> MenuSceneHomeScreen::OpenDailyBonusAsync(int day) {
  co_await WaitUntilShown();
  auto* onScene = scene.TryGet();
  if (!onScene) co_return;
  auto popup = co_await onScene->OpenPopupAsync<Core::Popup>(kDailyBonusPopup);
  if (auto* gift = dynamic_cast<Popups::DailyBonusPopup*>(popup.TryGet())) gift->SetInfo(day);
  co_await popup->ExecuteDialog();
}

void MenuSceneHomeScreen::OpenWithoutWaiting(const char* popupName) {
  if (!HasPopup(popupName)) return;
  if (auto* onScene = scene.TryGet()) onScene->OpenPopupAsync<Core::Popup>(popupName).Forget();
}

// ---- Widgets

void MenuSceneHomeScreen::UpdateSeasonPassButton() {
  auto* button = seasonPassButton.TryGet();
  if (!button) return;
  auto* season = SeasonPassManager::Instance.TryGet();
  // Even when the season can start, the button hides once NeedMoreStars is false and no reward is
  // left to collect.
  const bool wanted = season && season->CanSeasonStart() &&
                      (SeasonPassManager::NeedMoreStars(SeasonPassManager::GetCurrentProgress()) ||
                       season->CountOfAvailableRewards.Value() > 0);
  button->SetActive(wanted && HasPopup(kSeasonPassPopup));
}

void MenuSceneHomeScreen::UpdateBonusRushState() {
  auto* rush = BonusRushManager::Instance.TryGet();
  if (!rush) return;
  // The state is brought up to date first, since the active flag read below decides whether the
  // panel shows.
  rush->UpdateBonusRushState();
  auto* panel = bonusRushPanel.TryGet();
  if (!panel) return;
  const bool active = rush->IsBonusRushActive.Value();
  panel->SetActive(active);
  if (!active) return;
  for (auto* group : {leftButtonsGroup.TryGet(), rightButtonsGroup.TryGet()})
    if (group) group->padding.top = kButtonsTopPaddingWithRush;
  if (auto* button = panel->GetComponent<Engine::Button>())
    button->interactable = HasPopup(kBonusRushRewardsPopup);
  if (auto* scale = panel->GetComponent<BonusRushScalePanel>()) {
    scale->SetupPanel();
    return;
  }
  const auto& steps = PuzzleMatchManager::instance->gameConfig.BonusRushConfiguration;
  const auto step = static_cast<std::size_t>(rush->CurrentStep.Value());
  // Past the last step the required amount is 0, which shows a full bar and no count; otherwise 5
  // of 20 fills a quarter and reads "5/20".
  const int required = step < steps.size() ? steps[step].RequiredAmount : 0;
  const int progress = step < steps.size() ? rush->Progress.Value() : 0;
  if (auto* fill = bonusRushFill.TryGet())
    fill->fillAmount = required > 0 ? std::clamp(float(progress) / float(required), 0.f, 1.f) : 1;
  if (auto* count = bonusRushCount.TryGet())
    count->SetText(required > 0 ? fmt::format("{}/{}", progress, required) : "");
}

void MenuSceneHomeScreen::UpdateNextLevel() {
  auto* label = nextLevelText.TryGet();
  auto* app = PuzzleMatchManager::instance.TryGet();
  if (!label || !app) return;
  // After the last level the stored number may run past the end: 301 stored with 300 levels reads
  // 300.
  const int level = std::min(StoredNextLevel(), app->gameConfig.levelsCount);
  label->SetText(fmt::format("{} {}", TranslatedText::GetLevelText(), level));
}

void MenuSceneHomeScreen::OpenSettings() {
  OpenWithoutWaiting(kSettingsPopup);
}

Engine::Task<> MenuSceneHomeScreen::OpenBonusRushRewardsPopupAsync() {
  if (!HasPopup(kBonusRushRewardsPopup)) co_return;
  co_await OpenAndAwait(kBonusRushRewardsPopup);
}

void MenuSceneHomeScreen::OnSeasonPassButtonPressed() {
  auto* button = seasonPassButton.TryGet();
  if (auto* pass = button ? button->GetComponent<Popups::SeasonPassButton>() : nullptr) {
    pass->ButtonPressed();
    return;
  }
  OpenWithoutWaiting(kSeasonPassPopup);
}

void MenuSceneHomeScreen::OnSpinWheelButtonPressed() {
  if (HasPopup(kSpinWheelPopup)) OpenSpinWheelAsync().Forget();
}

Engine::Task<> MenuSceneHomeScreen::OpenSpinWheelAsync() {
  auto* onScene = scene.TryGet();
  if (!onScene) co_return;
  const auto& config = PuzzleMatchManager::instance->gameConfig;
  auto popup = co_await onScene->OpenPopupAsync<Core::Popup>(kSpinWheelPopup);
  if (auto* wheel = dynamic_cast<Popups::SpinWheelPopup*>(popup.TryGet()))
    wheel->SetInfo(config.spinWheelItems, config.spinWheelCost);
  co_await popup->ExecuteDialog();
}

// ---- Daily bonus

Engine::Task<> MenuSceneHomeScreen::CheckDailyBonusAsync() {
  co_await Engine::Delay(kDailyBonusDelaySeconds, DestroyToken());
  if (!DailyBonusService::HasDailyBonusKey()) {
    // The flag is read before AwardDailyBonus sets it, so the tutorial is asked for only if it was
    // not shown yet. After this award the check below goes on with the fresh date.
    co_await AwardDailyBonus(!*adTutorialShown_);
    co_await Engine::EndOfFrame(DestroyToken());
  }
  const auto since = DailyBonusService::GetTimeFromLastDailyBonus();
  if (!since) co_return;  // still none: the bonus could not be shown
  // At 23 hours no bonus is due, at 30 the next one is paid, and at 50 the keys are cleared first,
  // so the award does not go on from the stored day.
  const double hours = std::chrono::duration<double, std::ratio<3600>>(*since).count();
  if (hours < kHoursInDay) {
    if (*adTutorialShown_) co_return;
    *adTutorialShown_ = true;
    co_await CheckRewardedAdTutorial();
  } else if (hours >= 2 * kHoursInDay) {
    DailyBonusService::ClearKeys();
    co_await AwardDailyBonus(!*adTutorialShown_);
  } else {
    co_await AwardDailyBonus(!*adTutorialShown_);
  }
}

Engine::Task<> MenuSceneHomeScreen::AwardDailyBonus(bool showRewardedAdTutorial) {
  // Without its popup the bonus waits: the claim date is written only when it can be paid.
  if (!HasPopup(kDailyBonusPopup)) co_return;
  // Waiting comes before the date is written, so a player who is away does not use up the bonus
  // unseen. The date is written before the popup opens, and the day moves on only after its dialog
  // ends: if the screen is destroyed in between, the claim stands and the day is kept.
  co_await WaitUntilShown();
  *adTutorialShown_ = true;
  DailyBonusService::UpdateLastDailyBonusDate();
  co_await OpenDailyBonusAsync(DailyBonusService::GetDailyBonusDay());
  DailyBonusService::SetNextDailyBonusDay();
  if (showRewardedAdTutorial) co_await CheckRewardedAdTutorial();
}

Engine::Task<> MenuSceneHomeScreen::CheckRewardedAdTutorial() {
  // Scrolling is off while the check runs. The reference is read again afterwards because the
  // scroll rect may be destroyed during the wait.
  auto* scroll = mainMenuScrollRect.TryGet();
  if (scroll) {
    scroll->StopMovement();
    scroll->SetEnabled(false);
  }
  if (auto* tour = rewardedAdTutorial.TryGet()) {
    // The guard is the tutorial's: the check clears it when no trigger fired.
    tour->ShownInCurrentSession = true;
    co_await tour->CheckTutorial();
    *adTutorialShown_ = tour->ShownInCurrentSession;
  } else {
    *adTutorialShown_ = false;
  }
  if (auto* again = mainMenuScrollRect.TryGet()) again->SetEnabled(true);
}

// ---- Bonus rush

Engine::Task<> MenuSceneHomeScreen::HandleBonusRush() {
  if (BonusRushManager::Instance->IsBonusRushFirstTimeAvailable() && HasPopup(kBonusRushPopup)) {
    // The popup is marked as shown only after its dialog ends, so one cut short is not marked.
    co_await OpenAndAwait(kBonusRushPopup);
    BonusRushManager::Instance->BonusRushFirstTimeShown();
  }
  co_await WaitUntilShown();
  if (DueRushPoints()) {
    co_await Engine::Delay(kBonusRushDelaySeconds, DestroyToken());
    // The points fly while they are still due: a player who leaves meanwhile has them paid then.
    if (auto due = DueRushPoints(); due && IsShown()) co_await AnimateRushPayout(*due);
  }
  // Pays whether or not the animation ran; if OnDisable was first, the mark is clear and nothing
  // is paid twice.
  PayRushPoints();
  UpdateBonusRushState();
  if (rushPrizesToShow_->empty()) co_return;
  co_await WaitUntilShown();
  // The list is emptied before the rewards show, so none shows twice and prizes added meanwhile
  // wait for the sequence's next round.
  co_await BonusRushManager::Instance->ShowRewards(std::exchange(*rushPrizesToShow_, {}));
}

bool MenuSceneHomeScreen::HasRushPoints() {
  auto* rush = BonusRushManager::Instance.TryGet();
  return rush && rush->IsBonusRushActive.Value() && rush->EarnedProgress.Value() >= 1;
}

// Points of an inactive rush stay uncommitted.
std::optional<MenuSceneHomeScreen::RushPayout> MenuSceneHomeScreen::DueRushPoints() const {
  if (!*rushPointsDue_ || !HasRushPoints()) return std::nullopt;
  const auto& rush = *BonusRushManager::Instance;
  // A copy of the values, because a payment during the animation may change the manager's own.
  return RushPayout{.earned = rush.EarnedProgress.Value(),
                    .step = rush.CurrentStep.Value(),
                    .progress = rush.Progress.Value()};
}

void MenuSceneHomeScreen::PayRushPoints() {
  // Read before the mark is cleared, since DueRushPoints depends on it. The mark goes even when
  // nothing is due; otherwise RunSequence would repeat without end for an inactive rush.
  const bool due = DueRushPoints().has_value();
  *rushPointsDue_ = false;
  if (!due) return;
  auto prizes = BonusRushManager::Instance->PayEarnedProgress();
  rushPrizesToShow_->insert(rushPrizesToShow_->end(), prizes.begin(), prizes.end());
}

// The points fly onto the scale, which fills step by step to where the paid points left it.
Engine::Task<> MenuSceneHomeScreen::AnimateRushPayout(RushPayout payout) {
  auto* panelObject = bonusRushPanel.TryGet();
  // Held as a Ref and tested after each wait, because the panel may be destroyed while an
  // animation runs.
  Engine::Ref<BonusRushScalePanel> scale =
      panelObject ? panelObject->GetComponent<BonusRushScalePanel>() : nullptr;
  if (auto* shown = scale.TryGet()) co_await shown->AnimateFlyBonusesToScalePanel(payout.earned);
  const auto& steps = PuzzleMatchManager::instance->gameConfig.BonusRushConfiguration;
  const int stepCount = static_cast<int>(steps.size());
  auto [earned, step, progress] = payout;
  while (earned > 0 && step < stepCount) {
    const int required = steps[static_cast<std::size_t>(step)].RequiredAmount;
    // With 7 of 10 done and 12 earned, the first round fills to 10 and leaves 9; the step goes up,
    // and with 20 required the second round ends at 9. Points beyond the last step are not drawn.
    const int to = std::min(progress + earned, required);
    if (auto* shown = scale.TryGet()) co_await shown->ShowAnimatedScale(progress, to);
    earned -= to - progress;
    progress = to;
    if (progress == required) {
      progress = 0;
      ++step;
    }
    if (auto* shown = scale.TryGet(); shown && step < stepCount)
      shown->UpdateSliderValues(steps[static_cast<std::size_t>(step)].RequiredAmount, progress,
                                step);
  }
}

// ---- Next level

Engine::Task<> MenuSceneHomeScreen::StartNextLevelAsync(bool autoStart) {
  auto* app = PuzzleMatchManager::instance.TryGet();
  if (!app) co_return;
  const int level = std::min(StoredNextLevel(), app->gameConfig.levelsCount);
  // A missing level file ends the call before the selection changes.
  if (!Core::FileUtils::FileExists(fmt::format("Levels/{}", level))) co_return;
  // Set before the state change, because entering level play starts the selected level.
  app->lastSelectedLevel = level;
  if (autoStart) {
    if (auto* states = StateManager::Instance.TryGet())
      co_await states->ChangeState(StateManager::kGameplay);
    co_return;
  }
  auto* onScene = scene.TryGet();
  // Falls back to another scene with an active canvas when this screen has none.
  if (!onScene) onScene = Core::BaseScene::FirstWithActiveCanvas(GetWorld());
  if (!onScene) co_return;
  auto popup = co_await onScene->OpenPopupAsync<Core::Popup>(kStartLevelPopup);
  co_await popup->ExecuteDialog();
}

}  // namespace Palvenor::Game
