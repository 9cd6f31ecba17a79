/*
 * Copies the template in Awake, and only while SoundManager::instance refers to no manager.
 */
#include "game/core/sound/sound_manager_loader.hpp"

#include "engine/core/world.hpp"
#include "game/core/sound/sound_manager.hpp"

namespace Palvenor::Core {

void SoundManagerLoader::Awake() {
  if (!SoundManager::instance) GetWorld().Instantiate(soundManagerTemplate);
}

}  // namespace Palvenor::Core
