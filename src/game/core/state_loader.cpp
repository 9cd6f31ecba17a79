/*
 * Plays the curtain by pairing an animator trigger with a flag. Each coroutine raises its flag,
 * fires its trigger and waits until the matching callback, OnLoadingStart or OnLoadingEnd, lowers
 * the flag again. If the animation does not call back, the coroutine does not finish.
 */
#include "game/core/state_loader.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/single_instance.hpp"
#include "game/core/sound/sound_manager.hpp"

namespace Palvenor::Game {

Engine::Ref<StateLoader> StateLoader::Instance;

void StateLoader::Awake() {
  // An older curtain left on screen with nothing to draw it away would cover the game for good.
  Engine::ReplaceInstance(*this, Instance, Engine::Replaced::Object);
  GetWorld().DontDestroyOnLoad(GetGameObject());
  animator = GetComponent<Engine::Animator>();
}

Engine::Task<> StateLoader::RunLoadingAnimation() {
  Engine::Log::Info("RunLoadingAnimation");
  loadingStarting = true;
  // Drops a leftover opposite trigger, so that the curtain is not drawn away again right after it
  // closes.
  animator->ResetTrigger(kCompleteTrigger);
  animator->SetTrigger(kLoadingTrigger);
  // The sound is optional: without a sound manager the curtain closes silently.
  if (auto* sounds = Core::SoundManager::instance.TryGet()) sounds->PlaySound(kLoadingSound);
  co_await Engine::WaitUntil([this] { return !loadingStarting; });
}

Engine::Task<> StateLoader::CompleteLoadingAnimation() {
  Engine::Log::Info("CompleteLoadingAnimation");
  animator->ResetTrigger(kLoadingTrigger);
  animator->SetTrigger(kCompleteTrigger);
  loadingEnding = true;
  co_await Engine::WaitUntil([this] { return !loadingEnding; });
}

}  // namespace Palvenor::Game
