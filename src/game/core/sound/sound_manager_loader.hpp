#pragma once
// Makes sure the game has a sound manager: when none exists yet it makes one from its template.

#include <string>

#include "engine/scene/component.hpp"
#include "game/core/sound/sound_templates.hpp"

namespace Palvenor::Core {

class SoundManagerLoader : public Engine::Component {
  LUMI_COMPONENT(SoundManagerLoader)
 public:
  std::string soundManagerTemplate{kSoundManagerTemplate};

 protected:
  void Awake() override;
};

}  // namespace Palvenor::Core
