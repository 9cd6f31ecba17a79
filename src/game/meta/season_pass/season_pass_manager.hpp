#pragma once
// The season pass: a monthly ladder of steps reached with the stars won in levels, each step
// paying prizes on two tracks that every player can claim. What was reached but not claimed is
// paid when the season ends, and the next season starts from zero. One instance kept across
// scenes; its state lives in the store and is published as observable values.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/reactive/reactive.hpp"
#include "engine/scene/component.hpp"
#include "game/model/game_configuration.hpp"
#include "game/player/reward_presenter.hpp"

namespace Palvenor::Game::Common {

class SeasonPassManager final : public Engine::Component {
  LUMI_COMPONENT(SeasonPassManager)
 public:
  static constexpr std::string_view kProgressKey = "SeasonPass_Progress";
  static constexpr std::string_view kSeasonNumberKey = "SeasonPass_SeasonNumber";
  static constexpr std::string_view kEndDateTicksKey = "SeasonPass_EndDateTicks";
  static constexpr std::string_view kReceivedFreeRewardKey = "SeasonPass_ReceivedFreeReward";
  static constexpr std::string_view kReceivedPassRewardKey = "SeasonPass_ReceivedPassReward";
  // Owned by the season-pass screen; a new season sets it back to 0.
  static constexpr std::string_view kSeenProgressKey = "SeasonPass_SeenProgress";

  explicit SeasonPassManager(std::shared_ptr<IRewardPresenter> rewards = nullptr)
      : rewards_(std::move(rewards)) {}
  SeasonPassManager(const SeasonPassManager&) = delete;

  // The first model created; later copies destroy their object.
  static Engine::Ref<SeasonPassManager> Instance;

  // The season's star total.
  Engine::ReactiveProperty<int> Progress;
  // When the season ends; none until a season was started or restored.
  Engine::ReactiveProperty<std::optional<Engine::WallTime>> EndDate;
  Engine::ReactiveProperty<int> SeasonNumber;
  // The 1-based numbers of the steps claimed on the first and on the second track.
  Engine::ReactiveCollection<int> ReceivedFreeRewards;
  Engine::ReactiveCollection<int> ReceivedPassRewards;
  // Derived from Progress, which they follow; not to be set from outside.
  Engine::ReactiveProperty<int> ClearedLevels;
  Engine::ReactiveProperty<int> CurrentLevelProgress;
  Engine::ReactiveProperty<int> CurrentLevelProgressMax;
  Engine::ReactiveProperty<int> CountOfAvailableFreeRewards;
  Engine::ReactiveProperty<int> CountOfAvailablePassRewards;
  Engine::ReactiveProperty<int> CountOfAvailableRewards;
  // The last change of the star total: in-step stars and step need before, the same after, and
  // the stars added; the last three are 0 when the total did not change.
  std::array<int, 5> LastProgressChanges{};

  bool CanSeasonStart() const;
  bool IsSeasonStarted() const;
  void StartFirstSeason();
  // Sets the star total; reports newly reached steps to analytics once per call.
  void SetCurrentProgress(int value);
  static int GetCurrentProgress();
  static int GetSeasonNumber();
  void SetSeasonNumber(int season);
  void SetEndDate(Engine::WallTime end);
  // The stored end; the first day of next month when none can be read.
  static Engine::WallTime GetEndDate();
  static Engine::WallTime GetStartOfCurrentMonth();
  void SetReceivedFreeRewards(std::span<const int> steps);
  void SetReceivedPassRewards(std::span<const int> steps);
  bool IsRewardFreeReceived(int step) const { return ReceivedFreeRewards.Contains(step); }
  bool IsRewardPassReceived(int step) const { return ReceivedPassRewards.Contains(step); }
  // Whether the step (1-based) is reached and its track pays a prize that was not claimed yet. A
  // track may pay nothing at a step: there is nothing to claim there, and nothing waits.
  bool IsRewardWaiting(int step, bool free) const;

  static int GetClearedLevelsCountForProgress(int stars);
  static int GetCurrentLevelProgressForProgress(int stars);
  static int GetCurrentLevelMaxProgressForProgress(int stars);
  static bool NeedMoreStars(int stars);

  // Once the season has ended: pays what was reached and not claimed, and starts the next season.
  Engine::Task<> CheckEndOfSeason();
  Engine::Task<> ClaimRewards(std::vector<RewardItem> prizes);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void StartSeasonFromScratch();
  void RestoreSeason(int season);
  void FollowProgress();
  void RecountAvailable();
  std::vector<RewardItem> UnclaimedPrizes() const;
  void StartNextSeason();
  std::shared_ptr<IRewardPresenter> RequireRewards() const;

  std::shared_ptr<IRewardPresenter> rewards_;
  bool derivedReady_ = false;
};

}  // namespace Palvenor::Game::Common
