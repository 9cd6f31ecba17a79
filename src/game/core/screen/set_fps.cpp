/*
 * Hands the component's fps, 60 unless changed, to the world.
 */
#include "game/core/screen/set_fps.hpp"

#include "engine/core/world.hpp"

namespace Palvenor::Core {

void SetFps::Start() {
  GetWorld().SetTargetFrameRate(fps);
}

}  // namespace Palvenor::Core
