#pragma once
// Keeps a scene canvas's "SafeArea" child inside the part of the screen that notches and home
// bars leave free, and tells the game when a phone turns or a desktop window is resized. One
// helper of the world watches the screen for all of them.

#include "engine/platform/platform.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/event.hpp"

namespace Palvenor::Game {

class CanvasHelper : public Engine::Component {
  LUMI_COMPONENT(CanvasHelper)
 public:
  static constexpr const char* kSafeAreaChild = "SafeArea";

  // What the watching helper last saw; shared by every helper of the world.
  struct ScreenState {
    bool recorded = false;
    bool isLandscape = false;
    Engine::ImageSize size;
    glm::vec4 safeArea{0, 0, 0, 0};
    Engine::Event<> onOrientationChange;  // phones only
    Engine::Event<> onResolutionChange;   // desktops only
  };
  static ScreenState& Screen();

  // Fits the "SafeArea" child to the recorded safe area.
  void ApplySafeArea();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void WatchPhone(Engine::IDevice& device, ScreenState& screen);
  void WatchDesktop(Engine::IDevice& device, ScreenState& screen);

  Engine::Ref<Engine::GameObject> safeArea_;
};

}  // namespace Palvenor::Game
