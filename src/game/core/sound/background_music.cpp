#include "game/core/sound/background_music.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/single_instance.hpp"
#include "game/core/sound/sound_switches.hpp"

namespace Palvenor::Core {

Engine::Ref<BackgroundMusic> BackgroundMusic::instance;

void BackgroundMusic::Awake() {
  if (!Engine::KeepFirstInstance(*this, instance)) return;
  GetWorld().DontDestroyOnLoad(GetGameObject());
  audioSource = GetComponent<Engine::AudioSource>();
}

void BackgroundMusic::Start() {
  if (!audioSource) return;
  if (MusicMutedAtStart()) audioSource->SetMute(true);
  PlayAfterFirstFrame().Forget();
}

Engine::Task<> BackgroundMusic::PlayAfterFirstFrame() {
  // The music is the largest file the game loads, so it loads once the first screen is shown.
  co_await Engine::NextFrame(DestroyToken());
  if (audioSource) audioSource->Play();
}

void BackgroundMusic::SetMuted(bool muted) {
  if (audioSource) audioSource->SetMute(muted);
}

}  // namespace Palvenor::Core
