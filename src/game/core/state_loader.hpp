#pragma once
// The full-screen loading overlay that hides a change of screen: "loading" draws a dusk curtain
// over the screen and calls OnLoadingStart once it is fully covered; "complete-loading" draws it
// away and calls OnLoadingEnd when the screen is clear. The object it sits in outlives scene
// loads, and a newer overlay replaces an older one.

#include "engine/anim/animator.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game {

class StateLoader : public Engine::Component {
  LUMI_COMPONENT(StateLoader)
 public:
  static constexpr const char* kTemplate = "LoadingOverlay";
  static constexpr const char* kLoadingTrigger = "loading";
  static constexpr const char* kCompleteTrigger = "complete-loading";
  static constexpr const char* kLoadingSound = "PopupOpenWhoosh";
  // The names of the animation events that call back.
  static constexpr const char* kCoveredEvent = "OnLoadingStart";
  static constexpr const char* kClearedEvent = "OnLoadingEnd";

  static Engine::Ref<StateLoader> Instance;

  Engine::Ref<Engine::Animator> animator;
  bool loadingStarting = false;
  bool loadingEnding = false;

  // Covers the screen; completes on the first frame update after it is fully covered.
  Engine::Task<> RunLoadingAnimation();
  // Uncovers the screen; completes on the first frame update after it is clear.
  Engine::Task<> CompleteLoadingAnimation();
  void OnLoadingStart() { loadingStarting = false; }
  void OnLoadingEnd() { loadingEnding = false; }

 protected:
  void Awake() override;
};

}  // namespace Palvenor::Game
