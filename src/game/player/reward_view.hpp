#pragma once
// The reward popup as a caller that opens it by name drives it: it grants the prize lines it is
// handed at once, then reveals them, with or without the chest, and the caller awaits its
// closing. The reward popup implements it. Granting is GrantRewardLine's alone, wherever the
// prize comes from.

#include <vector>

#include "engine/task/task.hpp"
#include "game/model/reward_popup_item.hpp"

namespace Palvenor::Game {

// Heard for every booster prize; a coin prize is heard through the wallet.
inline constexpr const char* kBoosterSound = "GetCoins";

class IRewardView {
 public:
  static constexpr const char* kTemplate = "Popups/RewardPopup";

  virtual ~IRewardView() = default;
  // Shows the lines and grants them.
  virtual void SetRewards(std::vector<Popups::RewardPopupItem> items) = 0;
  // Shows the lines only: the caller granted them in the frame in which it stored what they pay
  // for, so that a game closed in between keeps both or neither.
  virtual void PrepareRewards(std::vector<Popups::RewardPopupItem> items) = 0;
  virtual Engine::Task<> ShowAllElements(bool withChest) = 0;
};

// Grants one prize line: coins to the wallet, boosters to their stored counts with the sound of
// coins, pre-level bonuses to theirs (a colour bomb to the bonus). The reserved kind grants
// nothing. Counts saturate rather than wrap.
void GrantRewardLine(const Popups::RewardPopupItem& line);
void GrantRewardLines(const std::vector<Popups::RewardPopupItem>& lines);

}  // namespace Palvenor::Game
