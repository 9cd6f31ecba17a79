#pragma once
// The daily gift: the seven days of the cycle with their prizes, the days reached so far marked,
// and one collect button that pays today's prize through the reward popup and then closes. The
// opener dates the claim before it opens the popup and moves the cycle on after it has closed.

#include <string>
#include <vector>

#include "engine/task/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/popup.hpp"
#include "game/model/enumerations.hpp"

namespace Palvenor::Game::Popups {

// One day of the cycle: its prize's picture and amount, with the overlay and the tick of a day
// already reached.
class DailyBonusWidget : public Engine::Component {
  LUMI_COMPONENT(DailyBonusWidget)
 public:
  // Prize pictures by the number of the prize kind.
  std::vector<std::string> itemSprites;
  Engine::Ref<Engine::Image> itemImage;
  Engine::Ref<Engine::Image> overlaySprite;
  Engine::Ref<Engine::Image> tickImage;
  Engine::Ref<Engine::Text> amountText;

  void SetInfo(Common::DailyBonusType type, int amount, bool active);
};

class DailyBonusPopup : public Core::Popup {
  LUMI_COMPONENT(DailyBonusPopup)
 public:
  static constexpr const char* kTemplate = "Popups/DailyBonusPopup";
  static constexpr const char* kRewardTemplate = "Popups/RewardPopup";
  static constexpr const char* kCollectSound = "DailyBonusCollect";

  std::vector<Engine::Ref<DailyBonusWidget>> items;
  Common::DailyBonusType currentType = Common::DailyBonusType::Coins1;
  int currentAmount = 0;
  bool rewardTaken = false;

  // Fills the days from the configuration and remembers the prize of today, day 0 to 6.
  void SetInfo(int day);
  void OnButtonPressed();
  // Grants and shows today's prize, then closes.
  Engine::Task<> DailyBonusReward();
};

void RegisterDailyBonusPopupTemplate(Engine::World& world);

}  // namespace Palvenor::Game::Popups
