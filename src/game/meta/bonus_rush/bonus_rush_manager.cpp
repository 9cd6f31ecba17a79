/*
 * Runs the bonus rush from stored values mirrored in observable properties. EarnProgress records
 * the units of a won level, PayEarnedProgress turns them into completed steps and grants their
 * prizes, and UpdateBonusRushState opens, closes or restarts the event by the clock. Decisions
 * read the properties rather than the store, so LoadData has to run before them.
 */
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"

#include <chrono>

#include "engine/core/services.hpp"
#include "engine/scene/single_instance.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Common {
namespace {

using PlayerKeys::StoredInt;

constexpr int kActive = 1;
constexpr int kShown = 1;

void StoreAndSave(std::string_view key, int value) {
  Engine::Prefs().SetInt(key, value);
  Engine::Prefs().Save();
}

// Dereferences the match manager unchecked, so it must exist before any call that reaches the
// configuration.
const GameConfiguration& Config() {
  return PuzzleMatchManager::instance->gameConfig;
}

}  // namespace

Engine::Ref<BonusRushManager> BonusRushManager::Instance;

void BonusRushManager::Awake() {
  // A duplicate leaves here, before it could be made to outlive its scene.
  if (!Engine::KeepFirstInstance(*this, Instance)) return;
  GetWorld().DontDestroyOnLoad(GetGameObject());
}

void BonusRushManager::LoadData() {
  Progress.SetValue(GetCurrentProgress());
  EarnedProgress.SetValue(GetEarnedProgress());
  CurrentStep.SetValue(GetCurrentStep());
  IsBonusRushActive.SetValue(StoredInt(kIsActiveKey) == kActive);
}

// With a duration of 3 days and 2 restart days, the rush is active up to day 3, closed until day 5
// and started afresh after that. Finishing all steps on day 1 closes it early but still leaves the
// wait until day 5.
void BonusRushManager::UpdateBonusRushState() {
  const auto& config = Config();
  // Returning before the clock is read keeps a first start time from being stored until the player
  // reaches the start level.
  if (PlayerKeys::StoredNextLevel() < config.BonusRushStartLevel) return;
  const auto now = Engine::Now();
  using Days = std::chrono::duration<double, std::chrono::days::period>;
  const double days = std::chrono::duration_cast<Days>(now - BonusRushStartTime()).count();
  const bool allDone = AllStepsDone();
  if (days <= config.BonusRushDuration && !allDone) {
    if (!IsBonusRushActive.Value()) SetBonusRushActiveState(true);
    return;
  }
  // The next rush is counted from the old one's start, not from when it ended.
  if (days > config.BonusRushDuration + config.BonusRushRestartDays) {
    SetBonusRushStartTime(now);
    SetBonusRushActiveState(true);
    ResetBonusRushAfterExpiring();
    // The reset writes step and progress to the store only; this publishes the zeros to
    // subscribers.
    LoadData();
  } else if (IsBonusRushActive.Value()) {
    // Counted only while the rush is still active, so later refreshes do not add the same win
    // again.
    if (allDone) SetCompleteAllSteps();
    SetBonusRushActiveState(false);
  }
}

void BonusRushManager::EarnProgress(int progress) {
  if (IsBonusRushActive.Value()) SaveEarnedBonusesAmount(progress);
}

bool BonusRushManager::EarnedEnoughForNextStep() const {
  // With every step done there is nothing left to fill: the win flow goes back to the map, whose
  // refresh ends the rush.
  if (AllStepsDone()) return true;
  // The check above keeps this index inside the list, since a finished rush has a step equal to
  // its size.
  const auto& step = Steps()[static_cast<std::size_t>(CurrentStep.Value())];
  return Progress.Value() + EarnedProgress.Value() >= step.RequiredAmount;
}

// Takes steps of 5, 10 and 8 with progress 3 and 14 earned: the first step leaves 3 + 14 - 5 = 12,
// the second leaves 2, and those 2 become progress in the third. With no third step they would be
// dropped. The prizes are only collected here; granting them is the caller's part.
std::vector<RewardItem> BonusRushManager::CommitBonusRushProgress(bool) {
  const auto& steps = Steps();
  int earned = EarnedProgress.Value();
  int step = CurrentStep.Value();
  int progress = Progress.Value();
  std::vector<RewardItem> prizes;
  while (earned > 0 && step < static_cast<int>(steps.size())) {
    const auto& current = steps[static_cast<std::size_t>(step)];
    if (progress + earned < current.RequiredAmount) {
      progress += earned;
      break;
    }
    GlimbetAnalytics::BonusRushStepPassed(step);
    prizes.insert(prizes.end(), current.Rewards.begin(), current.Rewards.end());
    // Progress already in the step counts towards it, so only the excess carries over. An exact
    // fit leaves 0 and ends the loop.
    earned += progress - current.RequiredAmount;
    ++step;
    progress = 0;
  }
  Progress.SetValue(progress);
  CurrentStep.SetValue(step);
  SaveCurrentProgress(progress);
  SaveCurrentStep(step);
  // Clearing the earned units makes a second commit pay nothing.
  SaveEarnedBonusesAmount(0);
  return prizes;
}

std::vector<RewardItem> BonusRushManager::PayEarnedProgress() {
  // Checked first: without a presenter nothing is committed, and the units wait.
  auto rewards = RequireRewards();
  auto prizes = CommitBonusRushProgress(false);
  if (!prizes.empty()) rewards->Grant(Popups::ToRewardPopupItems(prizes));
  return prizes;
}

Engine::Task<> BonusRushManager::ClaimRewards(std::vector<RewardItem> prizes) {
  auto rewards = RequireRewards();
  co_await rewards->Present(Popups::ToRewardPopupItems(prizes), RewardTitle::BonusRush);
}

// For prizes that PayEarnedProgress has granted; passing those to ClaimRewards would grant them
// twice.
Engine::Task<> BonusRushManager::ShowRewards(std::vector<RewardItem> prizes) {
  auto rewards = RequireRewards();
  co_await rewards->Show(Popups::ToRewardPopupItems(prizes), RewardTitle::BonusRush);
}

// Throws instead of returning null, and hands out a shared pointer that keeps the presenter alive
// while a caller awaits it.
std::shared_ptr<IRewardPresenter> BonusRushManager::RequireRewards() const {
  if (!rewards_) throw std::logic_error("the bonus rush has no reward presenter");
  return rewards_;
}

bool BonusRushManager::IsBonusRushFirstTimeAvailable() const {
  return StoredInt(kFirstTimeKey) == 0 &&
         PlayerKeys::StoredNextLevel() >= Config().BonusRushStartLevel;
}

void BonusRushManager::BonusRushFirstTimeShown() {
  StoreAndSave(kFirstTimeKey, kShown);
}

int BonusRushManager::GetCurrentProgress() {
  return StoredInt(kStepProgressKey);
}
int BonusRushManager::GetEarnedProgress() {
  return StoredInt(kEarnedStepProgressKey);
}
int BonusRushManager::GetCurrentStep() {
  return StoredInt(kCompletedStepNumberKey);
}
void BonusRushManager::SaveCurrentProgress(int progress) {
  StoreAndSave(kStepProgressKey, progress);
}
void BonusRushManager::SaveCurrentStep(int step) {
  StoreAndSave(kCompletedStepNumberKey, step);
}

// Updates the property as well as the store, unlike the savers for progress and step, whose
// callers publish those values themselves.
void BonusRushManager::SaveEarnedBonusesAmount(int amount) {
  EarnedProgress.SetValue(amount);
  StoreAndSave(kEarnedStepProgressKey, amount);
}

void BonusRushManager::SetBonusRushActiveState(bool active) {
  IsBonusRushActive.SetValue(active);
  StoreAndSave(kIsActiveKey, active ? kActive : 0);
}

int BonusRushManager::GetCompletedRushesAmount() {
  return StoredInt(kWonAmountKey);
}
void BonusRushManager::SetCompleteAllSteps() {
  StoreAndSave(kWonAmountKey, GetCompletedRushesAmount() + 1);
}

void BonusRushManager::ResetBonusRushAfterExpiring() {
  SaveEarnedBonusesAmount(0);
  SaveCurrentProgress(0);
  SaveCurrentStep(0);
}

// Not a plain read: when no start can be parsed it stores the current time, so the next call finds
// the same start.
Engine::WallTime BonusRushManager::BonusRushStartTime() {
  auto& prefs = Engine::Prefs();
  if (const auto start = Engine::ParseTicks(prefs.GetString(kStartDateTicksKey))) return *start;
  const auto now = Engine::Now();
  SetBonusRushStartTime(now);
  return now;
}

void BonusRushManager::SetBonusRushStartTime(Engine::WallTime start) {
  Engine::Prefs().SetString(kStartDateTicksKey, Engine::TicksText(start));
}

const std::vector<Configurations::BonusRushStepConfiguration>& BonusRushManager::Steps() {
  return Config().BonusRushConfiguration;
}

// Also true for a stored step beyond a shortened list, and for an empty list at step 0.
bool BonusRushManager::AllStepsDone() const {
  return CurrentStep.Value() >= static_cast<int>(Steps().size());
}

}  // namespace Palvenor::Game::Common
