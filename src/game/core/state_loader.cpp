#include "game/core/state_loader.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/single_instance.hpp"
#include "game/core/ui_sounds.hpp"

namespace Palvenor::Game {

Engine::Ref<StateLoader> StateLoader::Instance;

void StateLoader::Awake() {
  // An older curtain left on screen with nothing to draw it away would cover the game for good.
  Core::ReplaceInstance(*this, Instance, Core::Replaced::Object);
  GetWorld().DontDestroyOnLoad(GetGameObject());
  animator = GetComponent<Engine::Animator>();
}

Engine::Task<> StateLoader::RunLoadingAnimation() {
  Engine::Log::Info("RunLoadingAnimation");
  loadingStarting = true;
  animator->ResetTrigger(kCompleteTrigger);
  animator->SetTrigger(kLoadingTrigger);
  Core::PlayUiSound(kLoadingSound);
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
