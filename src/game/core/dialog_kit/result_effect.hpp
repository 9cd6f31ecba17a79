#pragma once
// The dialog kit's three-star result: the stars light one after another, each starting a little
// before the previous one ends, and a radiance shows behind them at the end. A replay button
// starts the sequence over.

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/transient.hpp"

namespace Veltrana {

namespace Engine = Palvenor::Engine;

class ResultEffectManager final : public Engine::Component {
  LUMI_COMPONENT(ResultEffectManager)
 public:
  // The state every star waits in before it lights.
  static constexpr std::string_view kWaitingState = "Stay";
  static constexpr double kFirstStarDelay = 0.5;
  static constexpr float kDefaultOverlap = -0.1f;

  Engine::Ref<Engine::Animator> animator_Stars00;
  Engine::Ref<Engine::Animator> animator_Stars01;
  Engine::Ref<Engine::Animator> animator_Stars02;
  Engine::Ref<Engine::GameObject> gameobj_Radiation;
  std::string starAnimClip00;
  std::string starAnimClip01;
  std::string starAnimClip02;
  // Added to each star's clip length before the next star: negative starts it before the end.
  float _nextEffectWaitTime = kDefaultOverlap;

  // Starts the sequence from the beginning, cancelling one that is under way.
  void PlayAllEffectAnimation();

 protected:
  void Start() override { PlayAllEffectAnimation(); }
  void OnDestroy() override;

 private:
  Engine::Task<> RunSequence(Engine::CancellationToken token);
  // Plays the star's clip and returns how long to wait before the next step.
  double LightStar(const Engine::Ref<Engine::Animator>& star, const std::string& clip) const;

  Engine::Transient<std::shared_ptr<Engine::CancellationSource>> sequence_;
};

class ResultEffectReplayButton final : public Engine::Component {
  LUMI_COMPONENT(ResultEffectReplayButton)
 public:
  Engine::Ref<ResultEffectManager> resultEffect;
  void ReplayEffect();
};

}  // namespace Veltrana
