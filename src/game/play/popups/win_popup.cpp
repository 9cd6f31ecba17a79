/*
 * Runs the win popup's opening show. Start loads the level configuration first, because the chest
 * bar is worked out from it, then schedules the star pops and launches the season animation, which
 * runs on as a coroutine beside them. The star count is shared state: SetStars has to come before
 * Start, since PopStars reads it once while scheduling. The season animation launches one
 * StarFlight per added star, and each flight moves the season bar on by one when it lands.
 */
#include "game/play/popups/win_popup.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"
#include "game/model/file_utils.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Popups {
namespace {

// The season widget's waits, in the order the animation takes them.
constexpr double kSeasonStartSeconds = 0.5;
constexpr double kSeasonMoveSeconds = 0.5;
constexpr double kSeasonSettleSeconds = 0.5;
constexpr double kSeasonStarGapSeconds = 0.5;
// Added to the gap after the last star: 0.5 + 0.2 = 0.7 s, so the last 0.5 s flight is over before
// the widget leaves.
constexpr double kSeasonLastStarSeconds = 0.2;
// A star copy's flight.
constexpr double kFlightSeconds = 0.5;
// Arrival and linger add up to kFlightSeconds, 0.35 + 0.15 = 0.5, so the copy goes just as its
// flight ends; change the three together.
constexpr double kFlightArrivalSeconds = 0.35;
constexpr double kFlightLingerSeconds = 0.15;
constexpr float kFlightTurnDegrees = 720;
constexpr float kFlightScale = 0.6f;

// Skipping inactive effects is what keeps the stars dimmed by SetStars from sparkling.
void PlayParticles(Engine::GameObject* effect) {
  if (!effect || !effect->ActiveInHierarchy()) return;
  for (auto* particles : effect->GetComponentsInChildren<Engine::UiParticles>()) particles->Play();
}

}  // namespace

// A count outside 0 to 3 is ignored and the earlier one stays, 3 by default. With 1, the second
// and third stars get the empty sprite and their effects are switched off.
void WinPopup::SetStars(int stars) {
  if (stars < 0 || stars > 3) return;
  stars_ = stars;
  const std::array<Engine::Image*, 3> images{star1.TryGet(), star2.TryGet(), star3.TryGet()};
  const std::array<std::array<Engine::GameObject*, 2>, 3> effects{
      {{star1Particles.TryGet(), star1WhiteParticles.TryGet()},
       {star2Particles.TryGet(), star2WhiteParticles.TryGet()},
       {star3Particles.TryGet(), star3WhiteParticles.TryGet()}}};
  for (int i = stars; i < 3; ++i) {
    if (auto* image = images[static_cast<std::size_t>(i)]) image->SetSprite(disabledStarSprite);
    for (auto* effect : effects[static_cast<std::size_t>(i)])
      if (effect) effect->SetActive(false);
  }
}

void WinPopup::Start() {
  gameConfig = Core::FileUtils::LoadJsonFile<Common::GameConfiguration>("game_configuration");
  GlimbetAnalytics::ResetLevelAttempts();
  SetUpChestProgress();
  PopStars();
  SeasonPassAnimation().Forget();
}

// The bar runs from the last chest below the highest won level to the first chest at or above it.
// With chests on 10 and 20 and a next level of 11, the highest is 10: the range is 0 to 10 and the
// fill goes from 9 to 10, so a chest level ends on a full bar.
void WinPopup::SetUpChestProgress() {
  const int n = Common::PlayerKeys::StoredNextLevel();
  const int highest = n - 1;
  auto rows = gameConfig.levelRewards;
  // Both loops below need ascending levels: the first keeps the last match, the second stops at
  // its first. The sort works on a copy, so the configuration keeps its order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.level < b.level; });
  prevReward = 0;
  // Stands when no chest is left ahead: the bar then runs to the last level and the chest icon is
  // hidden.
  nextReward = gameConfig.levelsCount;
  bool chestAhead = false;
  for (const auto& row : rows)
    if (row.level < highest) prevReward = row.level;
  for (const auto& row : rows)
    if (row.level >= highest) {
      nextReward = row.level;
      chestAhead = true;
      break;
    }
  if (auto* chest = chestIcon.TryGet()) chest->GetGameObject().SetActive(chestAhead);
  auto* slider = rewardSlider.TryGet();
  if (!slider) return;
  slider->minValue = static_cast<float>(prevReward);
  slider->maxValue = static_cast<float>(nextReward);
  slider->SetValue(static_cast<float>(n - 2));
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  // CheckLevelReward uses the same test, so the bar moves for the wins it treats as new.
  if (!app || n != app->lastSelectedLevel) return;
  // The tween outlives this call, so it holds a Ref and looks the slider up again on each step.
  Engine::Ref<Engine::Slider> bar = slider;
  GetWorld()
      .Tweens()
      .Value(
          static_cast<float>(n - 2), static_cast<float>(n - 1), kChestFillSeconds,
          [bar](float value) {
            if (auto* shown = bar.TryGet()) shown->SetValue(value);
          },
          &slider->GetGameObject())
      .SetDelay(kChestDelaySeconds);
}

void WinPopup::PopStars() {
  const std::array<Engine::Image*, 3> images{star1.TryGet(), star2.TryGet(), star3.TryGet()};
  const std::array<std::array<Engine::GameObject*, 2>, 3> effects{
      {{star1Particles.TryGet(), star1WhiteParticles.TryGet()},
       {star2Particles.TryGet(), star2WhiteParticles.TryGet()},
       {star3Particles.TryGet(), star3WhiteParticles.TryGet()}}};
  auto& tweens = GetWorld().Tweens();
  for (std::size_t i = 0; i < images.size(); ++i) {
    auto* image = images[i];
    if (!image) continue;
    auto& star = image->GetGameObject();
    // The resting scale has to be read before the star is set to zero, or the pop would have
    // nothing to grow to.
    const glm::vec2 rest = star.GetTransform().LocalScale();
    star.GetTransform().SetLocalScale(0.f);
    // The stars start at 0.15, 0.37 and 0.59 s; sound and sparkles follow 0.175 s later, halfway
    // through each pop.
    const double at = kFirstStarSeconds + kStarGapSeconds * static_cast<double>(i);
    tweens.Scale(star, rest, kStarPopSeconds).SetEase(Engine::Ease::OutBack).SetDelay(at);
    // Unearned stars pop in too, with their empty sprite, but without sound or sparkles.
    if (static_cast<int>(i) >= stars_) continue;
    auto pair = effects[i];
    tweens.DelayedCall(
        at + kStarPopSeconds * 0.5,
        [pair] {
          if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(kStarSound);
          for (auto* effect : pair) PlayParticles(effect);
        },
        &star);
  }
}

void WinPopup::SetSeasonLabel(int value, int need) {
  if (auto* label = seasonPassCurrentProgress.TryGet())
    label->SetText(fmt::format("{}/{}", value, need));
}

Engine::Task<> WinPopup::SeasonPassAnimation() {
  auto* pass = Common::SeasonPassManager::Instance.TryGet();
  if (!pass || !pass->IsSeasonStarted()) co_return;
  const auto changes = pass->LastProgressChanges;
  // Slot 4 holds the stars this win added; slots 0 and 1 are the bar's starting value and its
  // maximum.
  const int added = changes[4];
  // Asks about the progress before this win, so the stars that complete the pass are still shown
  // flying in.
  if (added == 0 || !Common::SeasonPassManager::NeedMoreStars(
                        Common::SeasonPassManager::GetCurrentProgress() - added))
    co_return;
  auto stop = DestroyToken();
  if (auto* slider = seasonPassProgressSlider.TryGet()) {
    slider->minValue = 0;
    slider->maxValue = static_cast<float>(changes[1]);
    slider->SetValue(static_cast<float>(changes[0]));
  }
  SetSeasonLabel(changes[0], changes[1]);
  co_await Engine::Delay(kSeasonStartSeconds, stop);
  auto* widget = seasonPassProgressButton.TryGet();
  auto* target = seasonPassProgressButtonTarget.TryGet();
  if (widget && target) {
    widget->SetActive(true);
    GetWorld().Tweens().MoveWorld(*widget, target->GetTransform().Position(), kSeasonMoveSeconds);
  }
  co_await Engine::Delay(kSeasonMoveSeconds, stop);
  co_await Engine::Delay(kSeasonSettleSeconds, stop);
  for (int i = 0; i < added; ++i) {
    // Not awaited, so the gap counts from launch to launch: each star lands at 0.35 s, before the
    // next leaves at 0.5 s.
    StarFlight(i).Forget();
    co_await Engine::Delay(kSeasonStarGapSeconds, stop);
  }
  co_await Engine::Delay(kSeasonLastStarSeconds, stop);
  auto* home = seasonPassProgressButtonStartTarget.TryGet();
  // Looked up again, since the object may have gone during the waits.
  widget = seasonPassProgressButton.TryGet();
  if (widget && home)
    GetWorld().Tweens().MoveWorld(*widget, home->GetTransform().Position(), kSeasonMoveSeconds);
  co_await Engine::Delay(kSeasonMoveSeconds, stop);
  if (auto* shown = seasonPassProgressButton.TryGet()) shown->SetActive(false);
}

Engine::Task<> WinPopup::StarFlight(int index) {
  if (index < 0 || index > 2) co_return;
  const std::array<Engine::Image*, 3> images{star1.TryGet(), star2.TryGet(), star3.TryGet()};
  auto* star = images[static_cast<std::size_t>(index)];
  auto* target = seasonPassProgressButtonTarget.TryGet();
  if (!star || !target) co_return;
  auto stop = DestroyToken();
  auto& source = star->GetGameObject();
  // The first flight leaves after 1.5 s of waits, while the last star has finished popping at 0.94
  // s, so the copy is taken at its resting scale.
  auto& copy = GetWorld().Instantiate(source, &GetGameObject());
  copy.GetTransform().SetPosition(source.GetTransform().Position());
  // Drops the tilt of the side stars, so two full turns end upright.
  copy.GetTransform().SetLocalRotation(0);
  copy.SetAsLastSibling();
  if (auto* animator = copy.GetComponent<Engine::Animator>()) animator->SetEnabled(false);
  Engine::Ref<Engine::GameObject> flying = copy;
  auto& tweens = GetWorld().Tweens();
  // Must come before the flight's own tweens, which it would otherwise stop as well.
  tweens.Kill(copy);
  tweens.MoveWorld(copy, target->GetTransform().Position(), kFlightSeconds);
  tweens.Rotate(copy, kFlightTurnDegrees, kFlightSeconds);
  tweens.Scale(copy, {kFlightScale, kFlightScale}, kFlightSeconds);
  co_await Engine::Delay(kFlightArrivalSeconds, stop);
  PlayParticles(seasonPassParticleSystem[static_cast<std::size_t>(index)].TryGet());
  if (auto* slider = seasonPassProgressSlider.TryGet()) {
    // The label is read back from the slider, so bar and text show the same count.
    slider->SetValue(slider->Value() + 1);
    SetSeasonLabel(static_cast<int>(slider->Value()), static_cast<int>(slider->maxValue));
  }
  co_await Engine::Delay(kFlightLingerSeconds, stop);
  if (auto* gone = flying.TryGet()) GetWorld().Destroy(*gone);
}

}  // namespace Palvenor::Game::Popups
