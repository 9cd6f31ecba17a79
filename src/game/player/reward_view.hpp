#pragma once
// The reward popup as a caller that opens it by name drives it: it grants the prize lines it is
// handed at once, then reveals them, with or without the chest, and the caller awaits its
// closing. The reward popup implements it.

#include <vector>

#include "engine/task/task.hpp"
#include "game/model/reward_popup_item.hpp"

namespace Palvenor::Game {

class IRewardView {
 public:
  static constexpr const char* kTemplate = "Popups/RewardPopup";

  virtual ~IRewardView() = default;
  virtual void SetRewards(std::vector<Popups::RewardPopupItem> items) = 0;
  virtual Engine::Task<> ShowAllElements(bool withChest) = 0;
};

// Grants one prize line as the reward popup does: coins to the wallet, boosters and pre-level
// bonuses to their stored counts (a colour bomb to the bonus). The reserved kind grants nothing.
void GrantRewardLine(const Popups::RewardPopupItem& line);

}  // namespace Palvenor::Game
