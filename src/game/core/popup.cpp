/*
 * Close starts the ending and Finish completes it, at once or through DestroyPopup after the
 * animation's time.
 */
#include "game/core/popup.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/base_scene.hpp"

namespace Palvenor::Core {

void Popup::Awake() {
  animator = GetComponent<Engine::Animator>();
}

Engine::Task<> Popup::ExecuteDialog() {
  // Nothing would ever clear the flag of a popup that is already gone.
  if (finished_) co_return;
  executing = true;
  co_await Engine::WaitUntil([this] { return !executing; });
}

void Popup::Close() {
  if (closeStarted_) return;
  closeStarted_ = true;
  if (auto* group = GetComponent<Engine::CanvasGroup>()) group->interactable = false;
  if (auto* scene = parentScene.TryGet()) scene->ClosePopup(*this).Forget();
  if (auto* own = animator.TryGet()) {
    own->Play(kCloseState);
    DestroyPopup().Forget();
  } else {
    Finish();
  }
}

Engine::Task<> Popup::DestroyPopup() {
  co_await Engine::Delay(kCloseAnimationSeconds, DestroyToken());
  // Finish destroys the object, so it runs only if the popup has outlived the wait.
  if (IsAlive()) Finish();
}

void Popup::Finish() {
  // The two flags serve different callers: clearing executing lets a waiting ExecuteDialog go on,
  // and finished_ turns a later one back.
  executing = false;
  finished_ = true;
  GetWorld().Destroy(GetGameObject());
}

}  // namespace Palvenor::Core
