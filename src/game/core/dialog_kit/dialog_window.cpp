/*
 * Small handlers that template events call to show, hide and sound a dialog window, change scene
 * or quit. Closing runs in two steps: the animation starts first, and a delayed call hides the
 * window after the clip's length.
 */
#include "game/core/dialog_kit/dialog_window.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/sound/sound_switches.hpp"

namespace Veltrana {

namespace Log = Palvenor::Engine::Log;

bool KitSoundsOn() {
  return Palvenor::Core::SoundEffectsOn();
}

void AppExitButton::OnCallExit() {
  GetWorld().Quit();
}

void CloseButton::GetCloseAnimation() {
  if (!closeAnimator) return;
  closeAnimator->Play(closeAnimationClip);
  // The call is registered under this button, since the lambda holds it by a bare pointer.
  GetWorld().Tweens().DelayedCall(
      closeAnimator->GetClipLength(closeAnimationClip), [this] { DialogClose(); }, this);
}

void CloseButton::DialogClose() {
  if (closeObject) closeObject->SetActive(false);
}

void DialogAnimator::PlayWindowAudio(const std::string& timing) {
  if (!_animAudiosource) return;
  if (timing == "Pop") {
    _animAudiosource->clip = clip_WindowPop;
  } else if (timing == "Close") {
    _animAudiosource->clip = clip_WindowClose;
  } else {
    Log::Error("No hit string of argument");
  }
  // The switch is read at each play, so a change by the player counts from the next sound on.
  if (KitSoundsOn()) _animAudiosource->Play();
}

void DialogOpenButton::DialogOpen() {
  if (dialogWindow) dialogWindow->SetActive(true);
}

void DialogWindow::OnEnable() {
  if (popAnimator) popAnimator->Play(popAnimationclip);
}

void SceneMoveButton::SceneMove(const std::string& sceneName) {
  if (sceneName.empty()) {
    Log::Error("No arguments");
    return;
  }
  GetWorld().LoadSceneNow(sceneName);
}

}  // namespace Veltrana
