/*
 * Renders the rush manager's current step on a slider, a prize picture and a countdown, and plays
 * the two animations that bring new points in. SetupPanel picks the step and passes its numbers
 * through UpdateSliderValues, which sets the range, the progress and the prize together. The
 * animations change only what is seen and leave committing points to the caller. Update rewrites
 * the countdown from the configured duration while the rush is active. Work that finishes later
 * goes through references or the destroy token, so it can outlast the panel.
 */
#include "game/menus/bonus_rush/bonus_rush_scale_panel.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/menus/bonus_rush/bonus_rush_prize_look.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {
namespace {

using Common::BonusRushManager;
using Common::DailyBonusType;

using RushPrizes::Steps;
constexpr std::chrono::hours kDay{24};

void PlaySound(const char* name) {
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(name);
}

}  // namespace

// Leaves the panel as it stands when the manager or the step list is missing.
void BonusRushScalePanel::SetupPanel() {
  auto* rush = BonusRushManager::Instance.TryGet();
  const auto& steps = Steps();
  if (!rush || steps.empty()) return;
  const int step = rush->CurrentStep.Value();
  // With every step done the last one stays on the scale, full.
  if (step >= static_cast<int>(steps.size())) {
    // CurrentStep is one past the end here, so the last index is used instead; a last step needing
    // 40 points reads 40/40.
    const int last = static_cast<int>(steps.size()) - 1;
    const int required = steps.back().RequiredAmount;
    UpdateSliderValues(required, required, last);
    return;
  }
  UpdateSliderValues(steps[static_cast<std::size_t>(step)].RequiredAmount, rush->Progress.Value(),
                     std::max(step, 0));
}

void BonusRushScalePanel::SetupRewardSprite(int step) {
  RushPrizes::Show(*this, step);
}

std::string BonusRushScalePanel::GetRewardSprite(DailyBonusType type) const {
  return PrizeIcon(type, coinsIcon);
}

void BonusRushScalePanel::UpdateSliderValues(int requiredAmount, int value, int step) {
  // ShowAnimatedScale reads this maximum back as the step's requirement, so a panel has to be set
  // up before its count is animated.
  if (auto* slider = progressSlider.TryGet()) slider->maxValue = static_cast<float>(requiredAmount);
  ShowProgress(static_cast<float>(value), requiredAmount);
  SetupRewardSprite(step);
}

void BonusRushScalePanel::ShowProgress(float value, int requiredAmount) {
  if (auto* slider = progressSlider.TryGet()) slider->SetValueWithoutNotify(value);
  if (auto* text = progressText.TryGet())
    text->SetText(fmt::format("{}/{}", static_cast<int>(value), requiredAmount));
}

// Both arguments are totals on the scale, despite the second one's name. The tween runs on its
// own, and the delay of equal length is what makes the caller wait for it.
Engine::Task<> BonusRushScalePanel::ShowAnimatedScale(int startProgress, int earnedProgress) {
  auto* slider = progressSlider.TryGet();
  // With no slider to read a requirement from, the end value stands in for it, so the text
  // finishes as 17/17 for a count up to 17.
  const int required = slider ? static_cast<int>(slider->maxValue) : earnedProgress;
  GetWorld()
      .Tweens()
      .Value(
          static_cast<float>(startProgress), static_cast<float>(earnedProgress), kScaleSeconds,
          [panel = Engine::Ref<BonusRushScalePanel>(*this), required](float value) {
            if (auto* alive = panel.TryGet()) alive->ShowProgress(value, required);
          },
          this)
      .SetLink(DestroyToken());
  co_await Engine::Delay(kScaleSeconds, DestroyToken());
}

// Without a marker or a target there is no flight, and the task ends at once, with no sound and no
// waiting.
Engine::Task<> BonusRushScalePanel::AnimateFlyBonusesToScalePanel(int earnedProgress) {
  auto* marker = getBonusesIcon.TryGet();
  auto* target = targetIcon.TryGet();
  if (!marker || !target) co_return;
  // The last flight left the marker on the target.
  auto& placed = marker->GetTransform();
  // The outer star opens the transient wrapper and the inner value is the optional. It is filled
  // on the first flight only; recording it later would store the target's position as the rest.
  if (!*markerRest_) *markerRest_ = placed.AnchoredPosition();
  placed.SetAnchoredPosition(**markerRest_);
  marker->SetActive(true);
  if (auto* text = earnedAmountText.TryGet()) text->SetText(fmt::format("{}", earnedProgress));
  PlaySound(kFlySound);
  // The target's position is taken once at take-off, so a panel that moves during the flight is
  // not followed.
  GetWorld()
      .Tweens()
      .MoveWorld(*marker, target->GetTransform().Position(), kFlySeconds)
      .SetEase(Engine::Ease::InBack)
      .SetLink(DestroyToken())
      .OnComplete([icon = Engine::Ref<Engine::GameObject>(*marker),
                   landing = Engine::Ref<Engine::GameObject>(*target)] {
        if (auto* flown = icon.TryGet()) flown->SetActive(false);
        if (auto* at = landing.TryGet())
          if (auto* animator = at->GetComponent<Engine::Animator>())
            animator->SetTrigger(kPopTrigger);
        PlaySound(kLandSound);
      });
  // This matches the flight time, so the sparkles go off around the landing and not at take-off.
  co_await Engine::Delay(kFlySeconds, DestroyToken());
  if (auto* particles = getBonusesParticles.TryGet())
    for (auto* system : particles->GetComponentsInChildren<Engine::UiParticles>(true))
      system->Play();
}

std::string BonusRushScalePanel::RemainingText(std::chrono::seconds remaining,
                                               SystemLanguage language) {
  using std::chrono::duration_cast;
  remaining = std::max(remaining, std::chrono::seconds{0});
  // Exactly 24 hours still reads 24:00; 25 hours reads 1d 1h, and 5430 seconds read 1:30 with the
  // odd seconds dropped.
  if (remaining > kDay) {
    const auto days = duration_cast<std::chrono::days>(remaining);
    const auto hours = duration_cast<std::chrono::hours>(remaining - days);
    const bool cyrillic =
        language == SystemLanguage::Russian || language == SystemLanguage::Ukrainian;
    // Russian and Ukrainian share the day letter but not the hour letter, so Ukrainian is tested
    // first.
    const char* hourLetter = language == SystemLanguage::Ukrainian ? "г" : cyrillic ? "ч" : "h";
    return fmt::format("{}{} {}{}", days.count(), cyrillic ? "д" : "d", hours.count(), hourLetter);
  }
  const auto hours = duration_cast<std::chrono::hours>(remaining);
  const auto minutes = duration_cast<std::chrono::minutes>(remaining - hours);
  return fmt::format("{}:{:02}", hours.count(), minutes.count());
}

void BonusRushScalePanel::Update() {
  auto* text = timerText.TryGet();
  auto* rush = BonusRushManager::Instance.TryGet();
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  // When any of these is missing or the rush is not active, the label keeps its last text.
  if (!text || !rush || !app || !rush->IsBonusRushActive.Value()) return;
  const auto end =
      BonusRushManager::BonusRushStartTime() + kDay * app->gameConfig.BonusRushDuration;
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(end - Engine::Now());
  text->SetText(RemainingText(left, TranslatedText::DeviceLanguage()));
}

}  // namespace Palvenor::Game
