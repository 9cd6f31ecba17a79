/*
 * Fills the day cards from the configured prizes, remembers today's, and hands it to the reward
 * popup when the button is pressed. SetInfo has to run before the press, since the payout uses the
 * type and amount stored there.
 */
#include "game/menus/daily_bonus/daily_bonus_popup.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/play/popups/reward_popup.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Popups {

void DailyBonusWidget::SetInfo(Common::DailyBonusType type, int amount, bool active) {
  const auto kind = static_cast<std::size_t>(type);
  // A kind beyond the end of the list keeps the sprite the card was built with.
  if (auto* image = itemImage.TryGet(); image && kind < itemSprites.size())
    image->SetSprite(itemSprites[kind]);
  if (auto* text = amountText.TryGet()) text->SetText(fmt::format("x{}", amount));
  if (auto* overlay = overlaySprite.TryGet()) overlay->SetEnabled(active);
  // The tick is switched off for days not reached and never switched back on here, so a card
  // counts on its tick being on when built.
  if (auto* tick = tickImage.TryGet(); tick && !active) tick->SetEnabled(false);
}

void DailyBonusPopup::SetInfo(int day) {
  const auto& rows = Common::PuzzleMatchManager::instance->gameConfig.dailyBonus;
  if (rows.empty()) return;
  // Stops at the shorter of the two lists. With day 2, cards 0, 1 and 2 are marked as reached.
  for (std::size_t i = 0; i < items.size() && i < rows.size(); ++i)
    if (auto* widget = items[i].TryGet())
      widget->SetInfo(rows[i].type, rows[i].amount, day >= static_cast<int>(i));
  // A day outside the cycle, which the game never stores, pays within it rather than past it.
  const int count = static_cast<int>(rows.size());
  // The second remainder brings negatives into range: with 7 rows, day 9 gives 2, and day -1 gives
  // (-1 + 7) % 7 = 6.
  const auto& today = rows[static_cast<std::size_t>(((day % count) + count) % count)];
  currentType = today.type;
  currentAmount = today.amount;
}

void DailyBonusPopup::OnButtonPressed() {
  // Set before the payout starts, so a second press while the reward popup is open does nothing.
  if (rewardTaken) return;
  rewardTaken = true;
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(kCollectSound);
  DailyBonusReward().Forget();
}

Engine::Task<> DailyBonusPopup::DailyBonusReward() {
  Engine::Ref<DailyBonusPopup> self(this);
  Core::BaseScene* scene = Core::BaseScene::FirstWithActiveCanvas(GetWorld());
  if (!scene) {
    Close();
    co_return;
  }
  auto reward = co_await scene->OpenPopupAsync<RewardPopup>(kRewardTemplate);
  reward->SetRewards({RewardPopupItem(currentType, currentAmount)});
  reward->ShowAllElements(false).Forget();
  co_await reward->ExecuteDialog();
  // This popup may be gone by the time the dialog ends, so it is looked up again through the
  // reference.
  if (auto* popup = self.TryGet()) popup->Close();
}

}  // namespace Palvenor::Game::Popups
