/*
 * Turns configured prizes into popup lines, with LineKind as the one place that folds the kinds.
 */
#include "game/model/reward_popup_item.hpp"

namespace Palvenor::Game::Popups {
namespace {

RewardPopupItemType LineKind(Common::DailyBonusType prize) {
  using enum Common::DailyBonusType;
  switch (prize) {
    case Lollipop:
      return RewardPopupItemType::Lollipop;
    case Bomb:
      return RewardPopupItemType::Bomb;
    case ColorBomb:
      return RewardPopupItemType::ColorBomb;
    case Cross:
      return RewardPopupItemType::Cross;
    case LineBonus:
      return RewardPopupItemType::LineBonus;
    case BombBonus:
      return RewardPopupItemType::BombBonus;
    case ColorBombBonus:
      return RewardPopupItemType::ColorBombBonus;
    // Only the kind is folded: Lives with an amount of 3 becomes 3 coins. A prize kind added later
    // also lands here until it gets its own case.
    default:
      return RewardPopupItemType::Coins;
  }
}

}  // namespace

RewardPopupItem::RewardPopupItem(Common::DailyBonusType prize, int amount)
    : type(LineKind(prize)), amount(amount) {}

std::vector<RewardPopupItem> ToRewardPopupItems(const std::vector<Common::RewardItem>& prizes) {
  std::vector<RewardPopupItem> lines;
  lines.reserve(prizes.size());
  // One line per prize in the same order; equal kinds are not merged.
  for (const auto& prize : prizes) lines.emplace_back(prize);
  return lines;
}

}  // namespace Palvenor::Game::Popups
