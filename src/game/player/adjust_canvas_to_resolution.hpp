#pragma once
// Fits a canvas's scaling to the screen: the configuration's default width-or-height match,
// unless one of its resolution overrides names this screen's exact size in pixels.

#include "engine/scene/component.hpp"
#include "engine/ui/canvas.hpp"

namespace Palvenor::Game::UI {

class AdjustCanvasToResolution final : public Engine::Component {
  LUMI_COMPONENT(AdjustCanvasToResolution)
 public:
  // The canvas of the same object, which carries its own scaler.
  Engine::Ref<Engine::Canvas> canvasScaler;

 protected:
  void Start() override;
};

}  // namespace Palvenor::Game::UI
