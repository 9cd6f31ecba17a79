#pragma once
// One prize line as the reward popup shows and grants it: the configuration's many prize kinds
// folded into the kinds the player can actually receive.

#include <vector>

#include "game/model/game_configuration.hpp"

namespace Palvenor::Game::Popups {

// 4 is reserved: it shows the coins picture and grants nothing.
enum class RewardPopupItemType : int {
  Coins = 0,
  Lollipop = 1,
  Bomb = 2,
  ColorBomb = 3,
  LineBonus = 5,
  BombBonus = 6,
  ColorBombBonus = 7,
  Cross = 8,
};

struct RewardPopupItem {
  RewardPopupItem() = default;
  RewardPopupItem(RewardPopupItemType type, int amount) : type(type), amount(amount) {}
  // Coins1 to Coins6, Lives, Switch and every unknown kind become coins of the same amount.
  RewardPopupItem(Common::DailyBonusType prize, int amount);
  explicit RewardPopupItem(const Common::RewardItem& prize)
      : RewardPopupItem(prize.type, prize.amount) {}

  bool operator==(const RewardPopupItem&) const = default;

  RewardPopupItemType type = RewardPopupItemType::Coins;
  int amount = 0;
};

std::vector<RewardPopupItem> ToRewardPopupItems(const std::vector<Common::RewardItem>& prizes);

}  // namespace Palvenor::Game::Popups
