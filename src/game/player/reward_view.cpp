#include "game/player/reward_view.hpp"

#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {

void GrantRewardLine(const Popups::RewardPopupItem& line) {
  using Common::BonusType;
  using Common::BoosterType;
  using Popups::RewardPopupItemType;
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  if (!app) return;
  const auto booster = [&](BoosterType type) {
    app->SetBoosterCount(type, Common::PuzzleMatchManager::GetBoosterCount(type) + line.amount);
  };
  const auto bonus = [&](BonusType type) {
    app->SetBonusCount(type, Common::PuzzleMatchManager::GetBonusesCount(type) + line.amount);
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
