/*
 * Runs the star sequence as a cancellable task. Each start cancels the previous run, puts the
 * stars and the radiance back to their first look and launches a new run, whose token also ends
 * with the component.
 */
#include "game/core/dialog_kit/result_effect.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace Veltrana {

void ResultEffectManager::PlayAllEffectAnimation() {
  if (*sequence_) (*sequence_)->Cancel();
  for (const auto* star : {&animator_Stars00, &animator_Stars01, &animator_Stars02})
    if (*star) (*star)->Play(kWaitingState);
  if (gameobj_Radiation) gameobj_Radiation->SetActive(false);
  *sequence_ = std::make_shared<Engine::CancellationSource>(
      Engine::CancellationSource::Linked({DestroyToken()}));
  RunSequence((*sequence_)->Token()).Forget();
}

Engine::Task<> ResultEffectManager::RunSequence(Engine::CancellationToken token) {
  co_await Engine::Delay(kFirstStarDelay, token);
  // LightStar starts the clip while the argument is evaluated; the delay it returns is then
  // awaited, so the stars light in order.
  co_await Engine::Delay(LightStar(animator_Stars00, starAnimClip00), token);
  co_await Engine::Delay(LightStar(animator_Stars01, starAnimClip01), token);
  co_await Engine::Delay(LightStar(animator_Stars02, starAnimClip02), token);
  if (gameobj_Radiation) gameobj_Radiation->SetActive(true);
}

double ResultEffectManager::LightStar(const Engine::Ref<Engine::Animator>& star,
                                      const std::string& clip) const {
  if (!star) return std::max(0.0, static_cast<double>(_nextEffectWaitTime));
  star->Play(clip);
  // A clip of 1.0 s with the default overlap gives 0.9 s; one of 0.05 s would give a negative
  // wait, which is raised to 0.
  return std::max(0.0, static_cast<double>(star->GetClipLength(clip) + _nextEffectWaitTime));
}

void ResultEffectManager::OnDestroy() {
  if (*sequence_) (*sequence_)->Cancel();
}

void ResultEffectReplayButton::ReplayEffect() {
  if (resultEffect) resultEffect->PlayAllEffectAnimation();
}

}  // namespace Veltrana
