#pragma once
// The bonus rush: a timed event in which striped pieces exploded in won levels fill a ladder of
// steps, each paying its prizes. One instance kept across scenes; its state lives in the store
// and is published as observable values for the home-screen panel and the progress popup.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/reactive/reactive.hpp"
#include "engine/scene/component.hpp"
#include "game/model/game_configuration.hpp"
#include "game/player/reward_presenter.hpp"

namespace Palvenor::Game::Common {

class BonusRushManager final : public Engine::Component {
  LUMI_COMPONENT(BonusRushManager)
 public:
  static constexpr std::string_view kStepProgressKey = "BonusRush_StepProgress";
  static constexpr std::string_view kEarnedStepProgressKey = "BonusRush_EarnedStepProgress";
  static constexpr std::string_view kCompletedStepNumberKey = "BonusRush_CompletedStepNumber";
  static constexpr std::string_view kStartDateTicksKey = "BonusRush_StartDateTicks";
  static constexpr std::string_view kIsActiveKey = "BonusRush_IsActive";
  static constexpr std::string_view kWonAmountKey = "BonusRush_WonAmount";
  static constexpr std::string_view kFirstTimeKey = "BonusRush_FirstTime";

  explicit BonusRushManager(std::shared_ptr<IRewardPresenter> rewards = nullptr)
      : rewards_(std::move(rewards)) {}
  BonusRushManager(const BonusRushManager&) = delete;

  // The first model created; later copies destroy their object.
  static Engine::Ref<BonusRushManager> Instance;

  // Units collected inside the step being filled.
  Engine::ReactiveProperty<int> Progress;
  // Units earned in the last level and not yet committed.
  Engine::ReactiveProperty<int> EarnedProgress;
  // Completed steps, which is the index of the step being filled.
  Engine::ReactiveProperty<int> CurrentStep;
  Engine::ReactiveProperty<bool> IsBonusRushActive;

  // Sets the observable values from the store; a restart sets them again, so subscribers stay.
  void LoadData();
  // The event's clock: starts, ends or restarts the rush by the days since it started.
  void UpdateBonusRushState();
  // The striped pieces of the level just won replace the earned units; ignored while inactive.
  void EarnProgress(int progress);
  // Whether the earned units complete the step being filled; true once every step is done.
  bool EarnedEnoughForNextStep() const;
  // Moves the earned units into steps, reporting each completed step to analytics; units left
  // when the last step completes are dropped. Returns the prizes of the steps completed.
  std::vector<RewardItem> CommitBonusRushProgress(bool eventFinished);
  // Commits the earned units and grants the prizes of the steps they complete in one frame, so
  // that the two are saved together; returns those prizes, to be shown.
  std::vector<RewardItem> PayEarnedProgress();
  // Grants and shows the prizes under the bonus rush's title.
  Engine::Task<> ClaimRewards(std::vector<RewardItem> prizes);
  // Shows prizes granted already under the bonus rush's title.
  Engine::Task<> ShowRewards(std::vector<RewardItem> prizes);

  bool IsBonusRushFirstTimeAvailable() const;
  void BonusRushFirstTimeShown();

  static int GetCurrentProgress();
  static int GetEarnedProgress();
  static int GetCurrentStep();
  void SaveCurrentProgress(int progress);
  void SaveCurrentStep(int step);
  void SaveEarnedBonusesAmount(int amount);
  void SetBonusRushActiveState(bool active);
  static int GetCompletedRushesAmount();
  void SetCompleteAllSteps();
  void ResetBonusRushAfterExpiring();
  // The start of the current rush; one missing or unreadable starts the clock now.
  static Engine::WallTime BonusRushStartTime();
  static void SetBonusRushStartTime(Engine::WallTime start);

 protected:
  void Awake() override;
  void Start() override { LoadData(); }

 private:
  static const std::vector<Configurations::BonusRushStepConfiguration>& Steps();
  bool AllStepsDone() const;
  std::shared_ptr<IRewardPresenter> RequireRewards() const;

  std::shared_ptr<IRewardPresenter> rewards_;
};

}  // namespace Palvenor::Game::Common
