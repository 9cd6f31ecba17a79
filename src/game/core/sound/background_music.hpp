#pragma once
// The music player: one looping audio source kept across scenes. Music always plays; the music
// switch only mutes it, so switching it back on resumes the loop where it is.

#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"

namespace Palvenor::Core {

class BackgroundMusic final : public Engine::Component {
  LUMI_COMPONENT(BackgroundMusic)
 public:
  // The object's name, by which the sound manager finds the player.
  static constexpr std::string_view kObjectName = "BackgroundMusic";

  BackgroundMusic() = default;
  BackgroundMusic(const BackgroundMusic&) = delete;

  // The first player created; later copies destroy their object.
  static Engine::Ref<BackgroundMusic> instance;

  Engine::Ref<Engine::AudioSource> audioSource;

  void SetMuted(bool muted);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Task<> PlayAfterFirstFrame();
};

}  // namespace Palvenor::Core
