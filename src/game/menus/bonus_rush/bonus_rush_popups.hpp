#pragma once
// The bonus rush's popups: the introduction that explains the rush with pictures, the ladder of
// every step with its prizes, and the after-win popup that moves the points a won level earned
// onto the scale and closes itself.

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"
#include "game/menus/bonus_rush/bonus_rush_scale_panel.hpp"
#include "game/play/play_views.hpp"

namespace Palvenor::Game {

class BonusRushPopup : public Core::Popup {
  LUMI_COMPONENT(BonusRushPopup)
 public:
  static constexpr const char* kTemplate = "Popups/BonusRushPopup";
  Engine::Ref<Engine::GameObject> bonusRushPanel;

  // The play button only closes the introduction.
  void OnPlayButtonPressed() {}
  void OnCloseButtonPressed() { Close(); }

 protected:
  void Start() override;
};

// One row of the ladder: a step's number, its prize and whether it is done, current or locked.
class BonusRushRewardStage : public Engine::Component, public Popups::PrizeIcons {
  LUMI_COMPONENT(BonusRushRewardStage)
 public:
  Engine::Ref<Engine::Image> rewardIcon;
  Engine::Ref<Engine::GameObject> lockIcon;
  Engine::Ref<Engine::GameObject> stageCompletedIcon;
  Engine::Ref<Engine::Text> stageNumberText;
  Engine::Ref<Engine::Text> rewardAmountText;
  Engine::Ref<Engine::GameObject> rewardAmountBack;
  Engine::Ref<Engine::Text> roundRewardAmountText;
  Engine::Ref<Engine::GameObject> roundRewardAmountBack;
  // The line to the row below, and the number's looks for the current, a locked and a done step.
  Engine::Ref<Engine::GameObject> connector;
  Engine::Ref<Engine::GameObject> activeStageNumber;
  Engine::Ref<Engine::GameObject> lockedStageNumber;
  Engine::Ref<Engine::GameObject> completedStageNumber;

  void SetupStage(int step);
};

class BonusRushRewardsPopup : public Core::Popup {
  LUMI_COMPONENT(BonusRushRewardsPopup)
 public:
  static constexpr const char* kTemplate = "Popups/BonusRushRewardsPopup";
  // Where the step being filled stands once the ladder opens: this far below the top of the view.
  static constexpr float kCurrentStepBelowTop = 450;

  Engine::Ref<BonusRushRewardStage> rewardStageTemplate;
  std::vector<Engine::Ref<BonusRushRewardStage>> _stages;
  Engine::Ref<Engine::GameObject> content;
  Engine::Ref<Engine::GameObject> bonusRushPanel;

  void InfoButtonPressed() { ShowIntroduction().Forget(); }
  void OnCloseButtonPressed() { Close(); }

 protected:
  void Start() override;

 private:
  Engine::Task<> ShowIntroduction();
};

class BonusRushProgressPopup : public Core::Popup, public IBonusRushProgressView {
  LUMI_COMPONENT(BonusRushProgressPopup)
 public:
  static constexpr const char* kTemplate = "Popups/BonusRushProgressPopup";
  static constexpr double kBeforeScaleSeconds = 0.2;
  static constexpr double kAroundCloseSeconds = 0.25;

  Engine::Ref<Engine::GameObject> bonusRushPanel;

  // The level-play screen opens the popup and awaits this; the popup closes itself.
  Engine::Task<> ShowEarningAnimations() override;
};

}  // namespace Palvenor::Game
