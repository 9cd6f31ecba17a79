#pragma once
// Lets a control play, loop or stop a named sound through the sound manager; each operation
// takes the name, so a template binds it to the control's event with the name it wants.

#include <string>

#include "engine/scene/component.hpp"

namespace Palvenor::Core {

class PlaySound final : public Engine::Component {
  LUMI_COMPONENT(PlaySound)
 public:
  void Play(const std::string& soundName);
  void PlayLooped(const std::string& soundName);
  void Stop(const std::string& soundName);
};

}  // namespace Palvenor::Core
