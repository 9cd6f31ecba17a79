#pragma once
// Plays a named sound effect, when the sound switch is on. The sound manager is the one player;
// code below the screens (the app manager, the board) reaches it through this interface.

#include <string_view>

namespace Palvenor::Core {

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void PlaySound(std::string_view name) = 0;
};

}  // namespace Palvenor::Core
