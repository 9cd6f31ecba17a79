#pragma once
// Switches the menu scene between its two screens, "levels" (home screen and level map) and
// "gameplay" (level play), behind the loading overlay: the old screen's objects and camera go
// off, the new one's come on, and other screens hear each state's enable and disable events. The
// level-play root is made from its template the first time it is needed and kept after that.

#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/reactive.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/event.hpp"

namespace Palvenor::Game {

class StateManager : public Engine::Component {
  LUMI_COMPONENT(StateManager)
 public:
  static constexpr const char* kLevels = "levels";
  static constexpr const char* kGameplay = "gameplay";
  // The template of a state's root when the scene gives none.
  static constexpr const char* kGameplayTemplate = "CoreGameplay";
  // How long the new screen has to settle before its enable event.
  static constexpr double kSettleSeconds = 0.2;

  struct StateConfig {
    std::string name;
    // For "gameplay" empty until its root is made, then the first enabled camera in it.
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::GameObject> root;
    Engine::Event<> onEnable;   // after the state has been shown
    Engine::Event<> onDisable;  // when the state is about to be hidden
  };

  static Engine::Ref<StateManager> Instance;

  std::vector<StateConfig> States;
  // Shown only during a switch, so that the screen always has a camera under the overlay.
  Engine::Ref<Engine::Camera> tempCamera;

  // Switches to the named state; a name that is not configured is an error before anything
  // happens. Switching to the state that shows runs its disable and then its enable event.
  Engine::Task<> ChangeState(std::string newState);
  StateConfig* GetByName(std::string_view state);
  // The state whose camera is on and whose root exists; null when none is.
  StateConfig* ShowingState();
  // The state a switch is bringing in once the old one has gone off; empty outside a switch.
  const std::string& SwitchingTo() const { return switchingTo_; }

 protected:
  void Awake() override;

 private:
  Engine::Task<> Activate(std::size_t state);
  void MakeRoot(StateConfig& state);

  std::string switchingTo_;
};

// Tells whoever listens when the level-play root is switched on (true) and off (false).
class LifecycleEvents : public Engine::Component {
  LUMI_COMPONENT(LifecycleEvents)
 public:
  LifecycleEvents() = default;
  LifecycleEvents(const LifecycleEvents& other) : Component(other) {}

  Engine::Subject<bool>& OnStateChanged() { return onStateChanged_; }

 protected:
  void OnEnable() override { onStateChanged_.OnNext(true); }
  void OnDisable() override { onStateChanged_.OnNext(false); }

 private:
  Engine::Subject<bool> onStateChanged_;
};

}  // namespace Palvenor::Game
