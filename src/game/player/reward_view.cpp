#include "game/player/reward_view.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {

void GrantRewardLine(const Popups::RewardPopupItem& line) {
  using Common::BonusType;
  using Common::BoosterType;
  using Popups::RewardPopupItemType;
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  if (!app) return;
  // Held counts come from the store, saturated to an int; the sum is saturated the same way.
  const auto added = [&](int held) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{held} + line.amount,
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
  };
  const auto booster = [&](BoosterType type) {
    app->SetBoosterCount(type, added(Common::PuzzleMatchManager::GetBoosterCount(type)));
  };
  const auto bonus = [&](BonusType type) {
    app->SetBonusCount(type, added(Common::PuzzleMatchManager::GetBonusesCount(type)));
  };
  switch (line.type) {
    case RewardPopupItemType::Coins:
      if (auto* wallet = app->coinsSystem.TryGet()) wallet->BuyCoins(line.amount);
      break;
    case RewardPopupItemType::Lollipop:
      booster(BoosterType::Lollipop);
      break;
    case RewardPopupItemType::Bomb:
      booster(BoosterType::Bomb);
      break;
    case RewardPopupItemType::Cross:
      booster(BoosterType::Cross);
      break;
    case RewardPopupItemType::ColorBomb:
    case RewardPopupItemType::ColorBombBonus:
      bonus(BonusType::ColorBomb);
      break;
    case RewardPopupItemType::LineBonus:
      bonus(BonusType::Line);
      break;
    case RewardPopupItemType::BombBonus:
      bonus(BonusType::Bomb);
      break;
  }
}

}  // namespace Palvenor::Game
