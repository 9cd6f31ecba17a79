/*
 * Runs a spin from the price to the payout. Start decides between a free and a paid spin; a press
 * charges the price, draws the segment and fires that segment's animator trigger. The SpinWheel
 * component passes the animation's end back to the popup, which closes and hands over to a
 * detached task that shows the reward. One index, selectedItem, ties together the animator
 * trigger, the widget and the prize, so those three lists must keep the same order.
 */
#include "game/menus/spin_wheel/spin_wheel_popup.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/anim/loop_motion.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/core/texts.hpp"
#include "game/menus/spin_wheel/spin_wheel_texts.hpp"
#include "game/meta/daily_bonus/daily_bonus_service.hpp"
#include "game/play/popups/reward_popup.hpp"
#include "game/player/coins_system.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Common::PuzzleMatchManager;

constexpr auto kDayLength = std::chrono::hours(24);
// Prize kinds from Lives to ColorBomb are boosters and lives: no coins burst for them.
constexpr int kFirstWithoutCoins = static_cast<int>(Common::DailyBonusType::Lives);
constexpr int kLastWithoutCoins = static_cast<int>(Common::DailyBonusType::ColorBomb);

constexpr float kChosenScale = 1.3f;
constexpr double kChosenPulseSeconds = 0.25;
constexpr int kChosenPulses = 4;

void PlayClip(const char* name) {
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlayClip(name, false);
}

}  // namespace

// ---- SpinWheelWidget

void SpinWheelWidget::SetInfo(Common::DailyBonusType type, int amount) {
  const auto kind = static_cast<std::size_t>(type);
  // A kind with no picture in the list leaves the image as it was, while the amount is still
  // written.
  if (auto* image = itemImage.TryGet(); image && kind < itemSprites.size())
    image->SetSprite(itemSprites[kind]);
  if (auto* text = amountText.TryGet()) text->SetText(std::to_string(amount));
}

// ---- SpinWheel

void SpinWheel::OnSpinWheelAnimationFinished() {
  if (auto* owner = popup.TryGet()) owner->OnSpinWheelAnimationFinished();
}

void SpinWheel::OnSpinWheelStopped() {
  PlayClip(SpinWheelPopup::kStopSound);
  auto* owner = popup.TryGet();
  if (!owner) return;
  const auto segments = owner->Segments();
  // The remainder keeps the index within the eight segments whatever selectedItem holds.
  auto* chosen = segments[static_cast<std::size_t>(owner->selectedItem) % segments.size()].TryGet();
  if (!chosen) return;
  auto& object = chosen->GetGameObject();
  GetWorld()
      .Tweens()
      .Scale(object, glm::vec2(kChosenScale), kChosenPulseSeconds)
      .SetEase(Engine::Ease::OutQuad)
      .SetLoops(kChosenPulses, Engine::LoopType::Yoyo)
      .SetLink(owner->DestroyToken());
}

// ---- SpinWheelPopup

std::array<Engine::Ref<SpinWheelWidget>, SpinWheelPopup::kSegments> SpinWheelPopup::Segments()
    const {
  // The order must match kSegmentTriggers: index 2 is yellow in both, so the wheel stops on the
  // widget whose prize is paid.
  return {blueDarkItem, greenItem, yellowItem, orangeItem,
          pinkItem,     redItem,   purpleItem, blueLightItem};
}

void SpinWheelPopup::SetInfo(std::vector<Common::RewardItem> items, int cost) {
  spinWheelItems = std::move(items);
  const auto segments = Segments();
  // Stops at the shorter list: with six items, the last two segments keep what they showed before.
  for (std::size_t i = 0; i < segments.size() && i < spinWheelItems.size(); ++i)
    if (auto* widget = segments[i].TryGet())
      widget->SetInfo(spinWheelItems[i].type, spinWheelItems[i].amount);
  if (auto* text = costText.TryGet()) text->SetText(std::to_string(cost));
}

void SpinWheelPopup::Start() {
  // A date that cannot be read counts as none: the player gets the day's free spin.
  const auto last = DailyBonusService::ParseDate(Engine::Prefs().GetString(dateLastSpinKey));
  // The stored date is the start of the day of the last spin, not its moment. A spin on Monday at
  // 18:00 is stored as Monday 0:00, so on an ordinary day the 24 hours run out at midnight and not
  // at 18:00 on Tuesday.
  if (last && Engine::Now() - *last < kDayLength)
    SetSpinCost();
  else
    SetFreeSpin();
}

void SpinWheelPopup::SetFreeSpin() {
  isFreeSpin = true;
  if (auto* coin = coinImage.TryGet()) coin->GetGameObject().SetActive(false);
  if (auto* text = costText.TryGet()) text->GetGameObject().SetActive(false);
  if (auto* caption = spinText.TryGet()) caption->SetText(Tr(texts::SpinWheelFree));
  // Restarts the day's count, so the free spin raises it to 1 and the next one costs the base
  // price.
  Engine::Prefs().SetInt(numSpinsKey, 0);
}

void SpinWheelPopup::SetSpinCost() {
  isFreeSpin = false;
  const auto& config = PuzzleMatchManager::instance->gameConfig;
  // The count comes from the store, which an older or edited file may fill with anything: the
  // price is worked out wide and kept between nothing and the largest price a label can show.
  constexpr std::int64_t kMostSpins = std::numeric_limits<int>::max();
  const auto spins =
      std::clamp<std::int64_t>(Engine::Prefs().GetInt(numSpinsKey, 0), 1, kMostSpins);
  // With a cost of 100 and an increment of 50, a count of 1 gives 100 and a count of 3 gives 100 +
  // 50 * 2 = 200. A count of 0 is raised to 1 above, so it also gives the base price.
  spinCost = static_cast<int>(std::clamp<std::int64_t>(
      config.spinWheelCost + std::int64_t{config.spinWheelCostIncrement} * (spins - 1), 0,
      std::numeric_limits<int>::max()));
  if (auto* text = costText.TryGet()) text->SetText(std::to_string(spinCost));
  if (auto* caption = spinText.TryGet()) caption->SetText(Tr(texts::SpinWheelSpin));
}

void SpinWheelPopup::OnSpinButtonPressed() {
  if (isSpinning) return;
  if (!isFreeSpin) {
    // A balance equal to the price is enough. The price is the one worked out in SetSpinCost, so
    // the player pays what the label showed.
    if (Common::CoinsSystem::Balance() < spinCost) {
      PlayClip(kRefusedSound);
      return;
    }
    PuzzleMatchManager::instance->coinsSystem->SpendCoins(spinCost);
  }
  // Nothing in this class sets it back: the popup closes after its spin, so one opening gives one
  // spin.
  isSpinning = true;
  if (auto* close = closeButton.TryGet()) close->SetActive(false);
  if (auto* button = spinButton.TryGet()) {
    skin::SetTone(*button, skin::Tone::Grey);
    if (auto* breathe = button->GetComponent<Engine::Breathe>()) breathe->SetEnabled(false);
  }
  // The prize is settled here, before the wheel moves; the animation just plays out the result.
  selectedItem = Engine::Rng().Range(0, kSegments);
  if (auto* wheel = wheelAnimator.TryGet())
    wheel->SetTrigger(kSegmentTriggers[static_cast<std::size_t>(selectedItem)]);
  PlayClip(kSpinSound);
  // Count and date are written as the spin starts, so the day's free spin is already used while
  // the wheel still turns.
  auto& store = Engine::Prefs();
  const auto spins = store.GetInt(numSpinsKey, 0);
  // At the largest int the count stays put, since one more would overflow.
  if (spins < std::numeric_limits<int>::max()) store.SetInt(numSpinsKey, spins + 1);
  store.SetString(dateLastSpinKey,
                  DailyBonusService::FormatDate(Engine::StartOfDay(Engine::Now())));
}

void SpinWheelPopup::OnCloseButtonPressed() {
  if (!isSpinning) Close();
}

void SpinWheelPopup::OnSpinWheelAnimationFinished() {
  // A repeated end event finds the popup closing and stops here, so the prize is not paid twice.
  if (IsClosing()) return;
  Close();
  AwardPrize().Forget();
}

Engine::Task<> SpinWheelPopup::AwardPrize() {
  Engine::Ref<SpinWheelPopup> self(this);
  const auto index = static_cast<std::size_t>(selectedItem);
  if (index >= spinWheelItems.size()) co_return;
  // Copied, because the popup is already closing and may be gone once the task resumes; after the
  // first wait the code uses just locals and static constants.
  const Common::RewardItem prize = spinWheelItems[index];
  auto* scene = parentScene.TryGet();
  if (!scene) co_return;
  auto reward = co_await scene->OpenPopupAsync<RewardPopup>(kRewardTemplate);
  reward->SetRewards({RewardPopupItem(prize.type, prize.amount)});
  co_await reward->ShowAllElements(false);
  co_await reward->ExecuteDialog();
  // Reported after the dialog's task has finished, not when the wheel stops.
  GlimbetAnalytics::ItemAcquired(prize.type, prize.amount, kAnalyticsContext);
}

// ---- SpinWheelPrizePopup

void SpinWheelPrizePopup::SetInfo(const Common::RewardItem& item, std::string_view rewardContext) {
  SetReward(item.type, item.amount, rewardContext);
}

void SpinWheelPrizePopup::SetReward(Common::DailyBonusType rewardType, int amount,
                                    std::string_view rewardContext) {
  const auto kind = static_cast<std::size_t>(rewardType);
  if (auto* picture = image.TryGet(); picture && kind < sprites.size())
    picture->SetSprite(sprites[kind]);
  if (auto* label = text.TryGet()) label->SetText(std::to_string(amount));
  GlimbetAnalytics::ItemAcquired(rewardType, amount, rewardContext);
  PlayParticles(rewardType);
}

void SpinWheelPrizePopup::SetCoins(Common::DailyBonusType rewardType, int amount,
                                   std::string_view rewardContext) {
  SetReward(rewardType, amount, rewardContext);
}

void SpinWheelPrizePopup::PlayParticles(Common::DailyBonusType rewardType) {
  const int kind = static_cast<int>(rewardType);
  // Both ends are included, so Lives and ColorBomb themselves give no burst either.
  if (kind >= kFirstWithoutCoins && kind <= kLastWithoutCoins) return;
  if (auto* particles = coinParticles.TryGet()) {
    particles->GetGameObject().SetActive(true);
    particles->Play();
  }
}

}  // namespace Palvenor::Game::Popups
