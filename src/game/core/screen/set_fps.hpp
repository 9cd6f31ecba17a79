#pragma once
// Sets the game's target frame rate when its scene starts.

#include "engine/scene/component.hpp"

namespace Palvenor::Core {

class SetFps : public Engine::Component {
  LUMI_COMPONENT(SetFps)
 public:
  static constexpr int kDefaultFps = 60;
  int fps = kDefaultFps;

 protected:
  void Start() override;
};

}  // namespace Palvenor::Core
