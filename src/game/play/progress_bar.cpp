/*
 * Turns a score into the bar's fill, the lit or unlit state of three star markers and the markers'
 * places along the bar. Fill loads a level's thresholds and empties the bar; UpdateProgressBar
 * then does the whole job for each new score. The achieved flags carry state between calls, so a
 * marker pops once per crossing, not once per update.
 */
#include "game/play/progress_bar.hpp"

#include <algorithm>
#include <array>

#include "game/core/sound/sound_manager.hpp"

namespace Palvenor::Game {

void ProgressStar::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (auto* shown = image.TryGet()) shown->SetSprite(offSprite);
}

void ProgressStar::Activate() {
  if (auto* shown = image.TryGet()) shown->SetSprite(onSprite);
  if (auto* pop = animator.TryGet()) pop->SetTrigger(kStarPopTrigger);
}

void ProgressStar::Diactivate() {
  if (auto* shown = image.TryGet()) shown->SetSprite(offSprite);
}

void ProgressBar::Fill(int score1, int score2, int score3) {
  if (auto* fill = progressSlider.TryGet()) fill->fillAmount = 0;
  star1 = score1;
  star2 = score2;
  star3 = score3;
  // Reads the thresholds just stored, so it must come after the three assignments; it also moves
  // the markers to the new level's places.
  UpdateProgressBar(0);
  star1Achieved = star2Achieved = star3Achieved = false;
}

// A level whose third threshold is 0 has a full bar as soon as it scores and all its markers
// at the end, rather than a division by zero.
int ProgressBar::GetProgressValue(int value) const {
  if (star3 == 0) return value > 0 ? 100 : 0;
  // Integer division drops the fraction: 250 of 300 gives 83.
  return value * 100 / star3;
}

float ProgressBar::ShareOf(int threshold) const {
  if (star3 == 0) return 1;
  // In whole percent, as the bar's markers have always stood.
  // NOLINTNEXTLINE(bugprone-integer-division)
  return static_cast<float>(threshold * 100 / star3) / 100;
}

float ProgressBar::Value() const {
  const auto* fill = progressSlider.TryGet();
  return fill ? fill->fillAmount : 0;
}

void ProgressBar::UpdateProgressBar(int score) {
  const float value = static_cast<float>(GetProgressValue(score)) / 100;
  if (auto* fill = progressSlider.TryGet()) fill->fillAmount = std::clamp(value, 0.0f, 1.0f);

  const std::array<int, 3> thresholds{star1, star2, star3};
  const std::array<bool*, 3> achieved{&star1Achieved, &star2Achieved, &star3Achieved};
  const std::array<ProgressStar*, 3> stars{star1Image.TryGet(), star2Image.TryGet(),
                                           star3Image.TryGet()};
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (score < thresholds[i] || *achieved[i]) continue;
    *achieved[i] = true;
    if (stars[i]) stars[i]->Activate();
    if (auto* sounds = Core::SoundManager::instance.TryGet())
      sounds->PlaySound(kStarProgressBarSound);
  }
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // A score that falls back below a threshold clears its flag, so reaching it again pops the
    // marker and plays the sound again.
    if (score >= thresholds[i]) continue;
    *achieved[i] = false;
    if (stars[i]) stars[i]->Diactivate();
  }

  const auto* bar = progressBarImage.TryGet();
  if (!bar) return;
  const float width = bar->GetTransform().LocalRect().width;
  // Offsets are taken from the bar's middle, hence the half width subtracted: with width 400 and
  // thresholds 100 and 300, the first share is 0.33 and its marker stands at 132 - 200 = -68.
  const std::array<float, 3> at{width * ShareOf(star1) - width * 0.5f,
                                width * ShareOf(star2) - width * 0.5f, width * 0.5f};
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->GetTransform().SetAnchoredPosition({at[i], 0});
}

}  // namespace Palvenor::Game
