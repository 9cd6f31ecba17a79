#pragma once
// The dialog kit's window controls: buttons that open and close a dialog window (the close one
// after its closing animation), the window's opening animation, the sounds its animation calls
// for, a button that loads a scene and one that quits the game. Each is driven by the events a
// template binds to it.

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"

namespace Veltrana {

namespace Engine = Palvenor::Engine;

class AppExitButton final : public Engine::Component {
  LUMI_COMPONENT(AppExitButton)
 public:
  void OnCallExit();
};

class CloseButton final : public Engine::Component {
  LUMI_COMPONENT(CloseButton)
 public:
  Engine::Ref<Engine::GameObject> closeObject;
  Engine::Ref<Engine::Animator> closeAnimator;
  std::string closeAnimationClip;  // also the name of the state that plays it

  // Plays the closing animation, then hides the window once the clip has run.
  void GetCloseAnimation();
  void DialogClose();
};

// Plays the window's sounds when its animation's events ask: "Pop" as it opens, "Close" as it
// closes.
class DialogAnimator final : public Engine::Component {
  LUMI_COMPONENT(DialogAnimator)
 public:
  std::string clip_WindowPop;
  std::string clip_WindowClose;
  Engine::Ref<Engine::AudioSource> _animAudiosource;

  void PlayWindowAudio(const std::string& timing);

 protected:
  void Start() override { _animAudiosource = GetComponent<Engine::AudioSource>(); }
};

class DialogOpenButton final : public Engine::Component {
  LUMI_COMPONENT(DialogOpenButton)
 public:
  Engine::Ref<Engine::GameObject> dialogWindow;
  void DialogOpen();
};

// Plays the window's opening animation each time the window is shown.
class DialogWindow final : public Engine::Component {
  LUMI_COMPONENT(DialogWindow)
 public:
  Engine::Ref<Engine::Animator> popAnimator;
  std::string popAnimationclip;

 protected:
  void OnEnable() override;
};

class SceneMoveButton final : public Engine::Component {
  LUMI_COMPONENT(SceneMoveButton)
 public:
  void SceneMove(const std::string& sceneName);
};

// Whether the kit's own audio sources may sound: they obey the player's sound switch as every
// other effect does.
bool KitSoundsOn();

}  // namespace Veltrana
