#pragma once
// How a step's prize is shown, alike on the scale and on a row of the ladder: a step with
// several prizes shows the chest and no amount; a single prize shows its picture, coins with
// their amount in the coin badge and every other prize in the round badge.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/model/game_configuration.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::RushPrizes {

inline const std::vector<Common::Configurations::BonusRushStepConfiguration>& Steps() {
  static const std::vector<Common::Configurations::BonusRushStepConfiguration> none;
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  return app ? app->gameConfig.BonusRushConfiguration : none;
}

// The coin kinds are Coins1 to Coins6.
inline bool IsCoins(Common::DailyBonusType type) {
  return static_cast<int>(type) <= static_cast<int>(Common::DailyBonusType::Coins6);
}

template <class Look>
std::string Sprite(const Look& look, Common::DailyBonusType type) {
  using Common::DailyBonusType;
  switch (type) {
    case DailyBonusType::Lollipop:
      return look.lollipopIcon;
    case DailyBonusType::Bomb:
      return look.bombIcon;
    case DailyBonusType::ColorBomb:
      return look.colorBombIcon;
    case DailyBonusType::Cross:
      return look.crossIcon;
    case DailyBonusType::LineBonus:
      return look.lineBonusIcon;
    case DailyBonusType::BombBonus:
      return look.bombBonusIcon;
    default:
      return look.coinsIcon;
  }
}

template <class Look>
void Show(Look& look, int step) {
  const auto& steps = Steps();
  if (step < 0 || step >= static_cast<int>(steps.size())) return;
  const auto& prizes = steps[static_cast<std::size_t>(step)].Rewards;
  auto* icon = look.rewardIcon.TryGet();
  auto* coinBack = look.rewardAmountBack.TryGet();
  auto* roundBack = look.roundRewardAmountBack.TryGet();
  if (prizes.size() != 1) {
    if (coinBack) coinBack->SetActive(false);
    if (roundBack) roundBack->SetActive(false);
    if (icon) icon->SetSprite(look.chestIcon);
    return;
  }
  const auto& prize = prizes.front();
  const bool coins = IsCoins(prize.type);
  if (coinBack) coinBack->SetActive(coins);
  if (roundBack) roundBack->SetActive(!coins);
  if (auto* text = (coins ? look.rewardAmountText : look.roundRewardAmountText).TryGet())
    text->SetText(fmt::format("{}", prize.amount));
  if (icon) icon->SetSprite(Sprite(look, prize.type));
}

}  // namespace Palvenor::Game::RushPrizes
