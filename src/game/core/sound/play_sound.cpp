/*
 * Passes each request to the shared SoundManager, where the method called decides whether the
 * sound loops; while no manager exists, a call does nothing and logs nothing.
 */
#include "game/core/sound/play_sound.hpp"

#include "game/core/sound/sound_manager.hpp"

namespace Palvenor::Core {

void PlaySound::Play(const std::string& soundName) {
  if (auto* manager = SoundManager::instance.TryGet()) manager->PlaySound(soundName, false);
}

void PlaySound::PlayLooped(const std::string& soundName) {
  if (auto* manager = SoundManager::instance.TryGet()) manager->PlaySound(soundName, true);
}

void PlaySound::Stop(const std::string& soundName) {
  if (auto* manager = SoundManager::instance.TryGet()) manager->StopSound(soundName);
}

}  // namespace Palvenor::Core
