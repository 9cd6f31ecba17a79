#pragma once
// The World runs one game: its scenes and objects, the frame loop with its fixed order of steps,
// the flows and tweens, and the device services. One world runs at a time on the main thread,
// and a world can be torn down completely, static instances included, so that one process can
// boot many games.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/main_thread_queue.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/task/scheduler.hpp"
#include "engine/task/task.hpp"

namespace Palvenor::Engine {

class TweenSystem;

// A part of the engine that takes part in the frame at fixed steps (input routing, animators,
// layout, drawing, saving).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void OnInput(const InputFrame&) {}
  virtual void OnAnimate(double deltaSeconds) {}
  virtual void OnLayout() {}
  virtual void OnFrameEnd() {}
  virtual void OnDraw(DrawList&, ImageSize) {}
  virtual void OnTeardown() {}
};

using TemplateBuilder = std::function<void(GameObject& root)>;
using SceneBuilder = std::function<void(World& world)>;

class World final : public IApplication {
 public:
  explicit World(DeviceServices services = {});
  ~World() override;
  World(const World&) = delete;

  static World& Current();
  static World* TryCurrent();

  // Objects.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A copy of a live object and everything under it, with handles inside it pointing into the
  // copy. The copy is made active or not as the original is.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // A new object made by the template registered under that resource name.
  GameObject& Instantiate(std::string_view templateName, GameObject* parent = nullptr);
  bool HasTemplate(std::string_view templateName) const;
  void RegisterTemplate(std::string name, TemplateBuilder builder);
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // Scenes: a scene is a builder registered by name. Loading one destroys every root object
  // that was not kept with DontDestroyOnLoad.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  Task<> LoadScene(std::string name);
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveScene() const { return activeScene_; }
  void DontDestroyOnLoad(GameObject& object);
  std::vector<GameObject*> Roots() const;
  // The same without a copy, for per-frame walks; not to be changed while walked.
  const std::vector<std::shared_ptr<GameObject>>& RootObjects() const { return roots_; }

  // Finding; inactive objects only when asked. A search for a type that no live component has
  // (no bomb gem was ever made, say) ends without a walk.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  GameObject* Find(std::string_view name) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // Time: frame time since the world started.
  double Time() const { return time_; }
  double DeltaTime() const { return deltaTime_; }
  std::uint64_t FrameCount() const { return frameCount_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  Scheduler& Tasks() { return scheduler_; }
  TweenSystem& Tweens() { return *tweens_; }
  const DeviceServices& Services() const { return services_; }
  const InputFrame& Input() const { return input_; }

  // Systems take part in every frame; a world owns them and tears them down with it.
  template <class T, class... A>
  T& AddSystem(A&&... args);
  template <class T>
  T* GetSystem() const;

  // Runs at teardown: static instances of the game reset themselves here.
  void OnTeardown(std::function<void()> callback) {
    teardownCallbacks_.push_back(std::move(callback));
  }
  void Quit() { quitRequested_ = true; }

  // IApplication.
  void Frame(double deltaSeconds, const InputFrame& input) override;
  void Draw(DrawList& list, ImageSize output) override;
  bool WantsToQuit() const override { return quitRequested_; }
  int TargetFrameRate() const override { return targetFrameRate_; }

  // Called by the scene code.
  void RegisterStart(Component& c);
  void SetUpdating(Component& c, bool on);
  std::shared_ptr<GameObject> TakeRoot(GameObject& object);
  void AddRoot(std::shared_ptr<GameObject> object, int index = -1);
  bool IsBuilding() const { return buildDepth_ > 0; }
  void AttachClone(GameObject& target, std::shared_ptr<Component> component);
  // Keeps count of the live components of each class, as they are attached and destroyed.
  void CountComponent(Component& c, bool alive);

  // Runs the action on the main thread at the start of the next frame; safe from any thread.
  void Post(std::function<void()> action) { posted_.Post(std::move(action)); }

 private:
  static std::size_t NextSystemSlot();
  template <class T>
  static std::size_t SystemSlot() {
    static const std::size_t slot = NextSystemSlot();
    return slot;
  }

  template <class T>
  bool MayHold() const;
  void EndComponent(Component& c);

  void VisitActive(const std::function<bool(GameObject&)>& visit) const;
  void RunStarts();
  void RunUpdates();
  void Teardown();
  void WakeHierarchy(GameObject& root);

  DeviceServices services_;
  Scheduler scheduler_;
  MainThreadQueue posted_;
  std::unique_ptr<TweenSystem> tweens_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  mutable std::vector<void*> systemsFound_;  // by SystemSlot: the system as that type, or null
  InputFrame input_;

  std::vector<std::shared_ptr<GameObject>> roots_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string activeScene_;
  std::string persistentScene_ = "DontDestroyOnLoad";

  std::vector<Ref<Component>> startQueue_;
  std::vector<Component*> updaters_;
  // By component class index: how many are alive, and the last attached while it lives, which
  // tells a search whether that class is the type it looks for.
  std::vector<int> liveByClass_;
  std::vector<const Component*> sampleByClass_;
  std::vector<std::shared_ptr<Object>> graveyard_;
  std::vector<std::function<void()>> teardownCallbacks_;
  int buildDepth_ = 0;

  double time_ = 0;
  double deltaTime_ = 0;
  std::uint64_t frameCount_ = 0;
  int targetFrameRate_ = 60;
  bool quitRequested_ = false;
  World* previous_ = nullptr;

  friend class GameObject;
};

template <class T, class... A>
T& World::AddSystem(A&&... args) {
  auto system = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *system;
  systems_.push_back(std::move(system));
  return ref;
}

template <class T>
T* World::GetSystem() const {
  // Components ask for their system as they wake and play: a system once found is kept, by a
  // number for each type asked for.
  const std::size_t slot = SystemSlot<T>();
  if (slot < systemsFound_.size() && systemsFound_[slot])
    return static_cast<T*>(systemsFound_[slot]);
  for (auto& s : systems_)
    if (auto* t = dynamic_cast<T*>(s.get())) {
      if (systemsFound_.size() <= slot) systemsFound_.resize(slot + 1, nullptr);
      systemsFound_[slot] = t;
      return t;
    }
  return nullptr;
}

template <class T>
bool World::MayHold() const {
  const auto& known = ComponentCast::Answers<T>();
  for (std::size_t index = 0; index < liveByClass_.size(); ++index) {
    if (liveByClass_[index] == 0) continue;
    if (const Component* sample = sampleByClass_[index]) {
      if (ComponentCast::IsA<T>(*sample)) return true;
    } else if (index >= known.size() || known[index] != ComponentCast::Answer::No) {
      return true;
    }
  }
  return false;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  if (!MayHold<T>()) return nullptr;
  for (auto& root : roots_)
    if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> result;
  if (!MayHold<T>()) return result;
  for (auto& root : roots_) {
    auto part = root->GetComponentsInChildren<T>(includeInactive);
    result.insert(result.end(), part.begin(), part.end());
  }
  return result;
}

// Shorthands for flows.
inline Scheduler::Wait Delay(double seconds, CancellationToken token = {}) {
  return World::Current().Tasks().Delay(seconds, std::move(token));
}
inline Scheduler::Wait NextFrame(CancellationToken token = {}) {
  return World::Current().Tasks().NextFrame(std::move(token));
}
inline Scheduler::Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
  return World::Current().Tasks().Until(std::move(condition), std::move(token));
}
inline Scheduler::Wait EndOfFrame(CancellationToken token = {}) {
  return World::Current().Tasks().EndOfFrame(std::move(token));
}

}  // namespace Palvenor::Engine
