#pragma once
// One pooled player of sound effects: plays a clip on its audio source and gives itself back to
// its pool once the clip has had its time. The return timer belongs to one play: a player given
// back early (a stopped sound) forgets it, so the timer cannot cut off the next sound it plays.

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/transient.hpp"

namespace Palvenor::Core {

class SoundFx final : public Engine::Component {
  LUMI_COMPONENT(SoundFx)
 public:
  // Time the player stays out after its clip ends, so that the clip's last samples are heard.
  static constexpr double kReturnMargin = 0.1;

  Engine::Ref<Engine::AudioSource> audioSource;

  // Nothing for an empty clip. A looped clip also ends after one pass and the margin.
  void Play(const std::string& clip, bool loop);
  // Gives the player back to the pool it came from, which deactivates it and stops its sound.
  void DisableSoundFx();
  const std::string& Clip() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Transient<Engine::Tween> returnTimer_;
};

}  // namespace Palvenor::Core
