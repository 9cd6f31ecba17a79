#pragma once
// How a step's prize is shown, alike on the scale and on a row of the ladder: a step with
// several prizes shows the chest and no amount; a single prize shows its picture, coins with
// their amount in the coin badge and every other prize in the round badge.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/menus/prize_icons.hpp"
#include "game/model/game_configuration.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::RushPrizes {

inline const std::vector<Common::Configurations::BonusRushStepConfiguration>& Steps() {
  static const std::vector<Common::Configurations::BonusRushStepConfiguration> none;
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  return app ? app->gameConfig.BonusRushConfiguration : none;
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
  const bool coins = Popups::IsCoins(prize.type);
  if (coinBack) coinBack->SetActive(coins);
  if (roundBack) roundBack->SetActive(!coins);
  if (auto* text = (coins ? look.rewardAmountText : look.roundRewardAmountText).TryGet())
    text->SetText(fmt::format("{}", prize.amount));
  if (icon) icon->SetSprite(look.PrizeIcon(prize.type, look.coinsIcon));
}

}  // namespace Palvenor::Game::RushPrizes
