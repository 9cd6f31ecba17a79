/*
 * Runs the season from stored values and publishes it to observers. Start resets, begins or
 * restores a season, then FollowProgress links the values: a new star total updates the cleared
 * steps and in-step stars, and cleared or claimed steps update the reward counts. CheckEndOfSeason
 * gathers what is unclaimed, rolls the season over and then presents the prizes. The step list
 * comes from PuzzleMatchManager::instance, which must exist before Start runs.
 */
#include "game/meta/season_pass/season_pass_manager.hpp"

#include <algorithm>

#include "engine/core/json.hpp"
#include "engine/core/services.hpp"
#include "engine/scene/single_instance.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Common {
namespace {

using PlayerKeys::StoredInt;
using Step = Configurations::SeasonPassStepConfiguration;

enum Change { kStarsBefore, kNeedBefore, kStarsAfter, kNeedAfter, kStarsAdded };

const std::vector<Step>& Steps() {
  return PuzzleMatchManager::instance->gameConfig.SeasonPassConfiguration;
}

void StoreAndSave(std::string_view key, int value) {
  Engine::Prefs().SetInt(key, value);
  Engine::Prefs().Save();
}

// A stored list that cannot be read counts as empty.
std::vector<int> StoredSteps(std::string_view key) {
  return Engine::ParseIntList(Engine::Prefs().GetString(key, "[]")).value_or(std::vector<int>{});
}

void StoreSteps(std::string_view key, std::span<const int> steps) {
  Engine::Prefs().SetString(key, Engine::WriteIntList(steps));
  Engine::Prefs().Save();
}

// Changes the collection in place, so the subscriptions made in FollowProgress stay attached.
void Refill(Engine::ReactiveCollection<int>& collection, const std::vector<int>& steps) {
  collection.Clear();
  for (const int step : steps) collection.Add(step);
}

// The prizes of one track at a step, 1-based.
const std::vector<RewardItem>& Track(int step, bool free) {
  // There is no range check: callers must pass a step from 1 to the number of configured steps.
  const auto& row = Steps()[static_cast<std::size_t>(step - 1)];
  return free ? row.Rewards : row.PassRewards;
}

int StarsOfClearedSteps(int cleared) {
  int stars = 0;
  for (int i = 0; i < cleared; ++i) stars += Steps()[static_cast<std::size_t>(i)].Stars;
  return stars;
}

// Adds the prizes to the list, one entry per kind in the order the kinds first appear.
void Gather(std::vector<RewardItem>& list, const std::vector<RewardItem>& prizes) {
  for (const auto& prize : prizes) {
    // Amounts of one kind add up, so prizes of 2 and 3 become a single entry of 5.
    const auto same = std::ranges::find(list, prize.type, &RewardItem::type);
    if (same != list.end()) {
      same->amount += prize.amount;
    } else {
      list.push_back(prize);
    }
  }
}

}  // namespace

Engine::Ref<SeasonPassManager> SeasonPassManager::Instance;

void SeasonPassManager::Awake() {
  if (!Engine::KeepFirstInstance(*this, Instance)) return;
  GetWorld().DontDestroyOnLoad(GetGameObject());
}

void SeasonPassManager::Start() {
  const int season = GetSeasonNumber();
  // Below the start level, the stored season number and star total go back to 0 along with the
  // published values.
  if (!CanSeasonStart()) {
    Progress.SetValue(0);
    SeasonNumber.SetValue(0);
    Refill(ReceivedFreeRewards, {});
    Refill(ReceivedPassRewards, {});
    StoreAndSave(kSeasonNumberKey, 0);
    StoreAndSave(kProgressKey, 0);
  } else if (season == 0 || Engine::Prefs().GetString(kEndDateTicksKey).empty()) {
    StartSeasonFromScratch();
  } else {
    RestoreSeason(season);
  }
  FollowProgress();
}

void SeasonPassManager::StartSeasonFromScratch() {
  Progress.SetValue(0);
  Refill(ReceivedFreeRewards, {});
  Refill(ReceivedPassRewards, {});
  SetSeasonNumber(1);
  StoreAndSave(kProgressKey, 0);
  SetEndDate(Engine::FirstDayOfNextMonth(Engine::Now()));
}

void SeasonPassManager::RestoreSeason(int season) {
  Progress.SetValue(GetCurrentProgress());
  EndDate.SetValue(GetEndDate());
  SeasonNumber.SetValue(season);
  Refill(ReceivedFreeRewards, StoredSteps(kReceivedFreeRewardKey));
  Refill(ReceivedPassRewards, StoredSteps(kReceivedPassRewardKey));
}

void SeasonPassManager::FollowProgress() {
  Progress.Subscribe(this, [this](int stars) {
    ClearedLevels.SetValue(GetClearedLevelsCountForProgress(stars));
    CurrentLevelProgress.SetValue(GetCurrentLevelProgressForProgress(stars));
    CurrentLevelProgressMax.SetValue(GetCurrentLevelMaxProgressForProgress(stars));
  });
  auto recount = [this](auto&&) { RecountAvailable(); };
  ClearedLevels.Subscribe(this, recount);
  ReceivedFreeRewards.ObserveCountChanged().Subscribe(this, recount);
  ReceivedPassRewards.ObserveCountChanged().Subscribe(this, recount);
  // Set last: until then SetCurrentProgress must not read the derived values, which do not follow
  // Progress yet.
  derivedReady_ = true;
}

void SeasonPassManager::RecountAvailable() {
  const int cleared = ClearedLevels.Value();
  // The reached steps less the claimed ones, less those whose track pays nothing: such a step
  // can never be claimed, and would keep the count above 0 for the rest of the season.
  const auto available = [&](bool free) {
    const auto& claimed = free ? ReceivedFreeRewards : ReceivedPassRewards;
    int nothingToClaim = 0;
    // Claimed steps are skipped because the claimed count already takes them off. With 5 steps
    // reached, 2 claimed and 1 unclaimed step that pays nothing, 5 - 2 - 1 leaves 2 available.
    for (int step = 1; step <= cleared; ++step)
      if (!claimed.Contains(step) && Track(step, free).empty()) ++nothingToClaim;
    return cleared - static_cast<int>(claimed.Count()) - nothingToClaim;
  };
  CountOfAvailableFreeRewards.SetValue(available(true));
  CountOfAvailablePassRewards.SetValue(available(false));
  CountOfAvailableRewards.SetValue(CountOfAvailableFreeRewards.Value() +
                                   CountOfAvailablePassRewards.Value());
}

bool SeasonPassManager::IsRewardWaiting(int step, bool free) const {
  // This check must come before Track, which indexes the step list directly.
  if (step < 1 || step > ClearedLevels.Value()) return false;
  const auto& received = free ? ReceivedFreeRewards : ReceivedPassRewards;
  return !received.Contains(step) && !Track(step, free).empty();
}

bool SeasonPassManager::CanSeasonStart() const {
  // The comparison is strict: with a start level of 20, the stored next level must be at least 21.
  return PuzzleMatchManager::instance->gameConfig.SeasonPassStartLevel <
         PlayerKeys::StoredNextLevel();
}

bool SeasonPassManager::IsSeasonStarted() const {
  return CanSeasonStart() && EndDate.Value().has_value();
}

// Serves a player who passes the start level after Start has run. Unlike StartSeasonFromScratch,
// it leaves the star total and the claimed steps alone.
void SeasonPassManager::StartFirstSeason() {
  SetEndDate(Engine::FirstDayOfNextMonth(Engine::Now()));
  SetSeasonNumber(1);
}

void SeasonPassManager::SetCurrentProgress(int value) {
  const int before = Progress.Value();
  const int clearedBefore = derivedReady_ ? ClearedLevels.Value() : 0;
  const bool changes = derivedReady_ && value != before;
  // The old in-step values must be copied before Progress changes, because its subscription
  // overwrites them. With steps of 10 and 15 stars, going from 8 to 13 records 8 of 10 before, 3
  // of 15 after, and 5 added.
  if (changes) {
    LastProgressChanges[kStarsBefore] = CurrentLevelProgress.Value();
    LastProgressChanges[kNeedBefore] = CurrentLevelProgressMax.Value();
  }
  StoreAndSave(kProgressKey, value);
  Progress.SetValue(value);
  // The two "before" entries keep what an earlier call left in them.
  if (!changes) {
    LastProgressChanges[kStarsAfter] = LastProgressChanges[kNeedAfter] = 0;
    LastProgressChanges[kStarsAdded] = 0;
    return;
  }
  LastProgressChanges[kStarsAfter] = CurrentLevelProgress.Value();
  LastProgressChanges[kNeedAfter] = CurrentLevelProgressMax.Value();
  LastProgressChanges[kStarsAdded] = value - before;
  // Passing several steps in one call sends one report, with the highest step reached. A drop, as
  // at a new season, sends none.
  if (ClearedLevels.Value() > clearedBefore) {
    GlimbetAnalytics::PassStepPassed(ClearedLevels.Value(), SeasonNumber.Value());
  }
}

int SeasonPassManager::GetCurrentProgress() {
  return StoredInt(kProgressKey);
}

int SeasonPassManager::GetSeasonNumber() {
  return StoredInt(kSeasonNumberKey);
}

void SeasonPassManager::SetSeasonNumber(int season) {
  StoreAndSave(kSeasonNumberKey, season);
  SeasonNumber.SetValue(season);
}

void SeasonPassManager::SetEndDate(Engine::WallTime end) {
  Engine::Prefs().SetString(kEndDateTicksKey, Engine::TicksText(end));
  Engine::Prefs().Save();
  EndDate.SetValue(end);
}

Engine::WallTime SeasonPassManager::GetEndDate() {
  const auto stored = Engine::ParseTicks(Engine::Prefs().GetString(kEndDateTicksKey));
  // The fallback date is only returned, not written to the store.
  return stored.value_or(Engine::FirstDayOfNextMonth(Engine::Now()));
}

Engine::WallTime SeasonPassManager::GetStartOfCurrentMonth() {
  const auto today = Engine::LocalDate(Engine::Now());
  return std::chrono::sys_days(today.year() / today.month() / 1);
}

// Writes the store only. The ReceivedFreeRewards collection is changed separately, and the two
// must be kept equal, since RestoreSeason refills the collection from this list.
void SeasonPassManager::SetReceivedFreeRewards(std::span<const int> steps) {
  StoreSteps(kReceivedFreeRewardKey, steps);
}

void SeasonPassManager::SetReceivedPassRewards(std::span<const int> steps) {
  StoreSteps(kReceivedPassRewardKey, steps);
}

int SeasonPassManager::GetClearedLevelsCountForProgress(int stars) {
  const auto& steps = Steps();
  int reached = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    reached += steps[i].Stars;
    // Meeting a step's total clears it. With steps of 10 and 15 stars, 9 stars clear none, 10
    // clear one and 25 clear both.
    if (stars < reached) return static_cast<int>(i);
  }
  return static_cast<int>(steps.size());
}

int SeasonPassManager::GetCurrentLevelProgressForProgress(int stars) {
  // Stars beyond the last step stay in the result: 30 stars on steps of 10 and 15 give 5.
  return stars - StarsOfClearedSteps(GetClearedLevelsCountForProgress(stars));
}

int SeasonPassManager::GetCurrentLevelMaxProgressForProgress(int stars) {
  const auto& steps = Steps();
  if (steps.empty()) return 0;
  const int last = static_cast<int>(steps.size()) - 1;
  // Once every step is cleared the count equals the list size, so it is held to the last index and
  // the last step's need is returned.
  return steps[static_cast<std::size_t>(std::min(GetClearedLevelsCountForProgress(stars), last))]
      .Stars;
}

bool SeasonPassManager::NeedMoreStars(int stars) {
  // Turns false as soon as the total of all steps is reached: for steps of 10 and 15, at 25 stars.
  return stars < StarsOfClearedSteps(static_cast<int>(Steps().size()));
}

Engine::Task<> SeasonPassManager::CheckEndOfSeason() {
  if (!CanSeasonStart()) co_return;
  if (!IsSeasonStarted()) StartFirstSeason();
  // The season still runs at the exact end moment; it is over only when the end lies before now.
  if (const auto end = EndDate.Value(); !end || *end >= Engine::Now()) co_return;
  // Collected before StartNextSeason, which empties the claimed lists and resets the star total
  // this is worked out from.
  auto prizes = UnclaimedPrizes();
  // A missing presenter throws here, while the old season is still stored, so the unclaimed prizes
  // are not wiped by the rollover.
  if (!prizes.empty()) RequireRewards();
  // The next season is stored in the frame in which the prizes are granted, so quitting while
  // the popup is open can neither lose them nor pay them again.
  StartNextSeason();
  if (!prizes.empty()) co_await ClaimRewards(std::move(prizes));
}

std::vector<RewardItem> SeasonPassManager::UnclaimedPrizes() const {
  std::vector<RewardItem> prizes;
  const auto& steps = Steps();
  for (int i = 0; i < ClearedLevels.Value(); ++i) {
    const auto& step = steps[static_cast<std::size_t>(i)];
    // The second track is gathered first, so its kinds lead the merged list.
    if (!IsRewardPassReceived(i + 1)) Gather(prizes, step.PassRewards);
    if (!IsRewardFreeReceived(i + 1)) Gather(prizes, step.Rewards);
  }
  return prizes;
}

void SeasonPassManager::StartNextSeason() {
  SetSeasonNumber(SeasonNumber.Value() + 1);
  Engine::Prefs().SetInt(kSeenProgressKey, 0);
  SetEndDate(Engine::FirstDayOfNextMonth(Engine::Now()));
  // Refill empties the published collections and the SetReceived calls empty the stored lists;
  // skipping the latter would bring the old claims back at the next restore.
  Refill(ReceivedFreeRewards, {});
  Refill(ReceivedPassRewards, {});
  SetReceivedFreeRewards({});
  SetReceivedPassRewards({});
  // Going through SetCurrentProgress also records the reset in LastProgressChanges: a total of 40
  // gives -40 stars added.
  SetCurrentProgress(0);
}

Engine::Task<> SeasonPassManager::ClaimRewards(std::vector<RewardItem> prizes) {
  // The local shared pointer keeps the presenter alive while the coroutine waits, and taking the
  // prizes by value keeps them in its frame.
  auto rewards = RequireRewards();
  co_await rewards->Present(Popups::ToRewardPopupItems(prizes), RewardTitle::Template);
}

std::shared_ptr<IRewardPresenter> SeasonPassManager::RequireRewards() const {
  if (!rewards_) throw std::logic_error("the season pass has no reward presenter");
  return rewards_;
}

}  // namespace Palvenor::Game::Common
