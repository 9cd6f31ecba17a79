#pragma once
// The base of every popup: a template's root component that a scene opens above a darkening
// backdrop, that the opener configures through its setters and may await until it closes, and
// that ends itself with Close. A popup with an animator plays its "Close" state and goes half a
// second later; one without goes at once.

#include "engine/anim/animator.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "game/core/base_scene.hpp"

namespace Palvenor::Core {

class Popup : public Engine::Component {
 public:
  // How long a closing animation has before the popup object goes.
  static constexpr double kCloseAnimationSeconds = 0.5;
  static constexpr const char* kCloseState = "Close";

  // The scene that opened the popup; set when it opens.
  Engine::Ref<BaseScene> parentScene;
  // The animator on the popup's own object, taken when the popup is created; may be absent.
  Engine::Ref<Engine::Animator> animator;
  // True from ExecuteDialog until the popup has closed.
  bool executing = false;

  // Completes on the first frame update after the popup has closed; callers await it for the
  // player's answer. A popup that has already closed completes at once.
  Engine::Task<> ExecuteDialog();
  // Ends the popup and takes its own backdrop away, wherever it lies among the open popups. A
  // second call does nothing. A closing popup takes no more presses, so a handler that closes
  // it cannot run twice while it shrinks away.
  virtual void Close();
  bool IsClosing() const { return closeStarted_; }
  // A tap on the backdrop; nothing unless a popup overrides it.
  virtual void OnBackgroundClick() {}

 protected:
  // The creation hook: overrides call this first, so that the animator is taken.
  void Awake() override;

 private:
  Engine::Task<> DestroyPopup();
  void Finish();

  bool closeStarted_ = false;
  bool finished_ = false;
};

}  // namespace Palvenor::Core
