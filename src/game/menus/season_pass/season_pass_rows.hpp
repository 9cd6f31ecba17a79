#pragma once
// A step of the season-pass screen: its row, with the step's number, its two reward cells, the
// marks of a cleared step, the glow of the step in progress and the borders that frame it; and
// the reward cell, which shows one track's prizes of one step and claims them through the reward
// popup once the step is cleared.

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/tooltip.hpp"
#include "game/menus/prize_icons.hpp"
#include "game/model/game_configuration.hpp"

namespace Palvenor::Game::Popups {

class SeasonPassRewardIcon : public Engine::Component, public IRewardIconSource, public PrizeIcons {
  LUMI_COMPONENT(SeasonPassRewardIcon)
 public:
  using Step = Common::Configurations::SeasonPassStepConfiguration;
  static constexpr const char* kRewardPopup = "Popups/RewardPopup";

  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> countLabel;
  Engine::Ref<Engine::GameObject> receivedRewardIcon;
  Engine::Ref<TooltipReward> rewardTooltip;
  Engine::Ref<TooltipBase> passLockedTooltip;
  Engine::Ref<TooltipBase> freeLockedTooltip;
  Engine::Ref<Engine::GameObject> claimButton;
  Engine::Ref<Engine::GameObject> tutorArrow;
  std::string openedChestIcon;

  void SetInfo(const Step& stepConfiguration, int index, bool free);
  Engine::GameObject* GetTutorialArrow() const { return tutorArrow.TryGet(); }
  std::string GetRewardSprite(Common::DailyBonusType type) override;
  bool IsChest() const { return _rewards.size() > 1; }
  void ButtonPressed();
  // Grants the prizes through the reward popup and records the claim in the same frame, so a
  // game closed while the popup shows can neither lose the prizes nor pay them again.
  Engine::Task<> ReceiveReward();

  bool IsAvailable() const { return _isAvailable; }

 private:
  void ShowClaimState();
  void RecordClaim();

  std::vector<Common::RewardItem> _rewards;
  bool _isReceived = false;
  int _index = 0;
  bool _free = true;
  bool _isAvailable = false;
};

class SeasonPassLevelPanel : public Engine::Component {
  LUMI_COMPONENT(SeasonPassLevelPanel)
 public:
  using Step = Common::Configurations::SeasonPassStepConfiguration;
  static constexpr double kBorderSeconds = 0.8;

  Engine::Ref<SeasonPassRewardIcon> freeReward;
  Engine::Ref<SeasonPassRewardIcon> passReward;
  // The first mark's image is the cleared mask, whose fill the screen animates.
  std::vector<Engine::Ref<Engine::GameObject>> clearedMarks;
  Engine::Ref<Engine::Text> levelNumber;
  Engine::Ref<Engine::Image> topBreakActive;
  Engine::Ref<Engine::Image> bottomBreakActive;
  Engine::Ref<Engine::GameObject> glow;

  void SetInfo(const Step& step, int index);
  Engine::Task<> AnimateFillingBorder(bool toRight);
  Engine::Task<> AnimateFillingBottomBorder(bool toRight);
  Engine::Task<> AnimateFillingOutBorder(bool toRight);
  void TurnBorderOff();
  void TurnBorderOn();
  Engine::Image* GetClearedMask() const;
  Engine::GameObject* GetFreeRewardButton() const;
  Engine::GameObject* GetPassRewardButton() const;
  Engine::GameObject* GetFreeRewardButtonTutorialArrow() const;
  Engine::GameObject* GetPassRewardButtonTutorialArrow() const;

 private:
  Engine::Task<> FillBorder(Engine::Ref<Engine::Image> border, bool toRight, float from, float to);
};

}  // namespace Palvenor::Game::Popups
