/*
 * Runs the switch between states as one coroutine: the curtain closes, the showing state is told
 * and turned off, the target is turned on and told, and the curtain opens. Activate does the
 * second half and has MakeRoot build a root for a target that has none. Both halves use
 * StateLoader::Instance, so an overlay must exist before ChangeState is called.
 */
#include "game/core/state_manager.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/scene/single_instance.hpp"
#include "game/core/state_loader.hpp"

namespace Palvenor::Game {
namespace {

// The first enabled camera at or below the object, on an active object or not, in hierarchy
// order; the search ends there rather than visiting the whole screen.
Engine::Camera* FirstEnabledCamera(const Engine::GameObject& object) {
  // The object's own components are looked at before its children, so a camera on the parent wins
  // over one deeper down.
  for (const auto& c : object.Components())
    if (auto* camera = Engine::ComponentCast::As<Engine::Camera>(c.get());
        camera && camera->IsAlive() && camera->Enabled())
      return camera;
  for (const auto& child : object.Children())
    if (auto* camera = FirstEnabledCamera(*child)) return camera;
  return nullptr;
}

}  // namespace

Engine::Ref<StateManager> StateManager::Instance;

void StateManager::Awake() {
  Engine::ReplaceInstance(*this, Instance, Engine::Replaced::Component);
}

StateManager::StateConfig* StateManager::GetByName(std::string_view state) {
  for (auto& config : States)
    if (config.name == state) return &config;
  return nullptr;
}

StateManager::StateConfig* StateManager::ShowingState() {
  for (auto& config : States)
    if (auto* camera = config.camera.TryGet(); camera && camera->Enabled() && config.root)
      return &config;
  return nullptr;
}

Engine::Task<> StateManager::ChangeState(std::string newState) {
  if (!IsAlive()) co_return;
  StateConfig* target = GetByName(newState);
  if (!target) throw std::runtime_error(fmt::format("there is no state \"{}\"", newState));
  // Kept as an index because a pointer into the vector would dangle if States were resized during
  // the waits below.
  const auto index = static_cast<std::size_t>(target - States.data());
  auto stop = DestroyToken();

  co_await StateLoader::Instance->RunLoadingAnimation();
  // The component may have been destroyed while the curtain closed, so its members must not be
  // touched before this check.
  if (!IsAlive()) co_return;
  if (auto* temp = tempCamera.TryGet()) temp->GetGameObject().SetActive(true);

  StateConfig* showing = ShowingState();
  if (!showing) throw std::runtime_error("no state is showing to switch from");
  // Listeners hear of the change while the old camera and root are still on.
  showing->onDisable.Invoke();
  showing->camera->SetEnabled(false);
  Engine::Ref<Engine::GameObject> oldRoot = showing->root;
  oldRoot->SetActive(false);
  switchingTo_ = newState;
  // However the switch ends, it is no longer under way.
  struct Done {
    std::string& switchingTo;
    // Runs on a normal end, on an exception and when the suspended coroutine is destroyed, so the
    // name cannot stay set.
    ~Done() { switchingTo.clear(); }
  } done{switchingTo_};
  // A root destroyed in the meantime counts as switched off, otherwise the wait would not end.
  co_await Engine::WaitUntil([oldRoot] { return !oldRoot || !oldRoot->ActiveInHierarchy(); }, stop);
  co_await Activate(index);
}

Engine::Task<> StateManager::Activate(std::size_t index) {
  auto stop = DestroyToken();
  if (!States[index].root) MakeRoot(States[index]);
  Engine::Ref<Engine::GameObject> root = States[index].root;
  root->SetActive(true);
  if (auto* camera = States[index].camera.TryGet()) camera->SetEnabled(true);
  co_await Engine::WaitUntil([root] { return !root || root->ActiveInHierarchy(); }, stop);
  co_await Engine::Delay(kSettleSeconds, stop);
  // The curtain is still closed here, so what the listeners change on the new screen is not seen
  // happening.
  States[index].onEnable.Invoke();
  co_await StateLoader::Instance->CompleteLoadingAnimation();
  // The temporary camera goes off last, when the target's own camera has long been on.
  if (auto* temp = tempCamera.TryGet()) temp->GetGameObject().SetActive(false);
}

void StateManager::MakeRoot(StateConfig& state) {
  Engine::GameObject& root = GetWorld().Instantiate(kGameplayTemplate);
  state.root = root;
  root.AddComponent<LifecycleEvents>();
  if (auto* camera = FirstEnabledCamera(root)) state.camera = camera;
}

}  // namespace Palvenor::Game
