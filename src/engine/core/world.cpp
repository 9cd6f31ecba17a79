/*
 * Builds trees of game objects, steps them frame by frame and takes them apart. Instantiate and
 * LoadSceneNow count themselves in buildDepth_ while they build, and WakeHierarchy notifies the
 * new objects once the tree is complete. Destroying marks an object or component dead at once but
 * moves its owner pointer to graveyard_, which Frame and Teardown empty late, so raw pointers held
 * during a step stay valid. Frame, Draw and Teardown make this world the thread's current one
 * while they run and then restore the one before.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"

namespace Palvenor::Engine {

namespace Detail {
void ReleaseDeferredObjects();

// copies maps each original object and component to its copy. handles holds the address of every
// non-null Ref copied meanwhile, with the function that redirects it.
struct CloneFixups {
  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<void*, void (*)(void*, CloneFixups&)>> handles;
};
thread_local CloneFixups* activeCloneFixups = nullptr;

void RememberClonedHandle(CloneFixups& fixups, void* handle, void (*remap)(void*, CloneFixups&)) {
  fixups.handles.emplace_back(handle, remap);
}

// Null means the target lies outside the copied tree; Ref::Remap then leaves the handle on its old
// target.
Object* RemappedTarget(CloneFixups& fixups, Object* original) {
  auto it = fixups.copies.find(original);
  return it == fixups.copies.end() ? nullptr : it->second;
}
}  // namespace Detail

namespace {
thread_local World* currentWorld = nullptr;
}

// Worlds on one thread nest: each remembers the one before it and its destructor hands the place
// back, so they must end in the reverse order of their creation.
World::World(DeviceServices services)
    : services_(services), tweens_(std::make_unique<TweenSystem>()), previous_(currentWorld) {
  currentWorld = this;
}

World::~World() {
  Teardown();
  currentWorld = previous_;
}

World& World::Current() {
  if (!currentWorld) throw std::logic_error("no world is running");
  return *currentWorld;
}

World* World::TryCurrent() {
  return currentWorld;
}

// The order matters: objects go while the scheduler, the tweens and the systems still exist, so an
// OnDestroy can use them, and the graveyard is emptied after the systems are gone. The destructor
// calls this again after an explicit call; by then the lists are empty.
void World::Teardown() {
  World* outer = currentWorld;
  currentWorld = this;
  for (auto it = teardownCallbacks_.rbegin(); it != teardownCallbacks_.rend(); ++it) (*it)();
  teardownCallbacks_.clear();
  auto roots = roots_;
  for (auto& root : roots) Destroy(*root);
  scheduler_.Clear();
  tweens_->Clear();
  Detail::PromiseBase::DestroyAll();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnTeardown();
  systemsFound_.clear();
  systems_.clear();
  graveyard_.clear();
  Detail::ReleaseDeferredObjects();
  currentWorld = outer;
}

std::size_t World::NextSystemSlot() {
  static std::atomic<std::size_t> count{0};  // worlds may run on several threads at once
  return count++;
}

// ---- Objects

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  // The parent's list, or roots_, owns the object. Only a root is given the scene's name here,
  // which is why DontDestroyOnLoad climbs to the root.
  if (parent) {
    object->parent_ = parent;
    parent->children_.push_back(object);
    object->UpdateActiveInHierarchy(parent->activeInHierarchy_);
  } else {
    object->scene_ = activeScene_;
    AddRoot(object);
    object->UpdateActiveInHierarchy(true);
  }
  return ref;
}

std::shared_ptr<GameObject> World::TakeRoot(GameObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
  if (it == roots_.end()) return nullptr;
  auto self = *it;
  roots_.erase(it);
  return self;
}

// With three roots, index 1 makes the object the second; -1 or 7 appends it.
void World::AddRoot(std::shared_ptr<GameObject> object, int index) {
  if (index < 0 || index > static_cast<int>(roots_.size())) {
    roots_.push_back(std::move(object));
  } else {
    roots_.insert(roots_.begin() + index, std::move(object));
  }
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> result;
  result.reserve(roots_.size());
  for (auto& r : roots_) result.push_back(r.get());
  return result;
}

// Parents are notified before their children. NotifyEnable may change the tree, so the loop walks
// a copy of the list and skips children that have since moved to another parent.
void World::WakeHierarchy(GameObject& root) {
  if (!root.IsAlive() || !root.activeInHierarchy_) return;
  root.NotifyEnable();
  auto children = root.children_;
  for (auto& child : children)
    if (child->parent_ == &root) WakeHierarchy(*child);
}

namespace {
// Records components as well as objects in fixups.copies, because a Ref may point to either. Dead
// components and children are not copied.
void CloneInto(World& world, const GameObject& original, GameObject* parent,
               Detail::CloneFixups& fixups, GameObject*& made) {
  GameObject& copy = world.CreateObject(original.Name(), parent);
  copy.SetTag(original.Tag());
  copy.SetLayer(original.Layer());
  copy.SetActive(original.ActiveSelf());
  fixups.copies[&original] = &copy;
  made = &copy;
  for (auto& component : original.Components()) {
    if (!component->IsAlive()) continue;
    auto clone = component->CloneComponent();
    fixups.copies[component.get()] = clone.get();
    world.AttachClone(copy, std::move(clone));
  }
  for (auto& child : original.Children()) {
    if (!child->IsAlive()) continue;
    GameObject* ignored = nullptr;
    CloneInto(world, *child, &copy, fixups, ignored);
  }
}
}  // namespace

void World::AttachClone(GameObject& target, std::shared_ptr<Component> component) {
  target.Attach(std::move(component));
}

// Once only, should its OnDestroy have destroyed it already.
void World::EndComponent(Component& c) {
  if (!c.IsAlive()) return;
  c.MarkDead();
  CountComponent(c, false);
}

// The sample is one live component of the class, or null. Null does not mean that none lives: with
// A and then B counted the sample is B, and when B ends the count is 1 but the sample is null.
void World::CountComponent(Component& c, bool alive) {
  const std::size_t index = c.ClassIndex();
  if (index >= liveByClass_.size()) {
    liveByClass_.resize(index + 1, 0);
    sampleByClass_.resize(index + 1, nullptr);
  }
  if (alive) {
    ++liveByClass_[index];
    sampleByClass_[index] = &c;
  } else {
    --liveByClass_[index];
    if (sampleByClass_[index] == &c) sampleByClass_[index] = nullptr;
  }
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
  Detail::CloneFixups fixups;
  // The previous record is kept so that an Instantiate made from within a CloneComponent can put
  // it back.
  auto* outer = std::exchange(Detail::activeCloneFixups, &fixups);
  ++buildDepth_;
  GameObject* copy = nullptr;
  try {
    CloneInto(*this, original, parent, fixups, copy);
    // Transforms are copied once the whole tree exists, so rectangles resolve against the copy.
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    for (auto& [from, to] : fixups.copies)
      if (auto* go = dynamic_cast<GameObject*>(to))
        pairs.emplace_back(static_cast<const GameObject*>(from), go);
    for (auto& [from, to] : pairs) {
      to->transform_ = from->transform_;
      // The assignment above also copied the owner, which is still the original object.
      to->transform_.owner_ = to;
    }
  } catch (...) {
    Detail::activeCloneFixups = outer;
    --buildDepth_;
    throw;
  }
  // Recording stops before anything wakes: Refs copied by woken components must not be entered in
  // this local record. The next loop redirects a handle to a label inside the tree to the copied
  // label, and leaves one to an outside object alone.
  Detail::activeCloneFixups = outer;
  for (auto& [handle, remap] : fixups.handles) remap(handle, fixups);
  Transform::Invalidate();
  // A nested build only lowers the count, say from 2 to 1; the outermost one wakes the whole tree.
  if (--buildDepth_ == 0) WakeHierarchy(*copy);
  return *copy;
}

GameObject& World::Instantiate(std::string_view templateName, GameObject* parent) {
  auto it = templates_.find(templateName);
  if (it == templates_.end())
    throw std::runtime_error(fmt::format("no template named \"{}\"", templateName));
  // "ui/buttons/Play" names its object "Play"; without a slash the whole name is used.
  auto slash = templateName.rfind('/');
  std::string name(slash == std::string_view::npos ? templateName : templateName.substr(slash + 1));
  ++buildDepth_;
  GameObject* root = nullptr;
  try {
    root = &CreateObject(std::move(name), parent);
    it->second(*root);
  } catch (...) {
    --buildDepth_;
    if (root) Destroy(*root);
    throw;
  }
  if (--buildDepth_ == 0) WakeHierarchy(*root);
  return *root;
}

bool World::HasTemplate(std::string_view templateName) const {
  return templates_.find(templateName) != templates_.end();
}

void World::RegisterTemplate(std::string name, TemplateBuilder builder) {
  templates_[std::move(name)] = std::move(builder);
}

void World::Destroy(GameObject& object) {
  // Children before parents, so a component's OnDestroy still finds its parent. A child whose end
  // runs nothing (no component of it awoke or gave out its destroy token) leaves its parent's list
  // together with the quiet children before it, not one at a time from the front of the list; a
  // child that does run something still finds its earlier siblings gone and its later ones there.
  struct Ending {
    World& world;

    // Looks through the whole subtree, since one awoken component far down is enough to need the
    // slower path in End.
    static bool Quiet(const GameObject& go) {
      if (!go.IsAlive() || go.activeInHierarchy_) return false;
      for (auto& c : go.components_)
        if (c->IsAlive() && (c->awoken_ || c->destroySource_)) return false;
      return std::all_of(go.children_.begin(), go.children_.end(),
                         [](auto& child) { return Quiet(*child); });
    }

    // A quiet object's children are all quiet: they need not be asked again.
    void End(GameObject& object, bool detach, bool quiet = false) {
      if (!object.IsAlive()) return;
      if (object.activeInHierarchy_) {
        // Everything below goes off first, as when the object is switched off.
        object.activeSelf_ = false;
        object.UpdateActiveInHierarchy(false);
      }
      auto children = object.children_;
      auto& list = object.children_;
      std::size_t gone = 0;  // quiet children ended and still at the front of the list
      for (auto& child : children) {
        if (gone < list.size() && list[gone] == child && (quiet || Quiet(*child))) {
          End(*child, false, true);
          world.graveyard_.push_back(child);
          ++gone;
          continue;
        }
        // With children A and B quiet, C not and D quiet, A and B are only counted, then cut here
        // in one go, so C's OnDestroy finds just C and D in the list. C removes itself, D is
        // counted from the front again, and the erase after the loop takes it.
        list.erase(list.begin(), list.begin() + static_cast<long>(std::exchange(gone, 0)));
        End(*child, true);
      }
      list.erase(list.begin(), list.begin() + static_cast<long>(gone));
      auto components = object.components_;
      for (auto& c : components) {
        if (!c->IsAlive()) continue;
        if (c->awoken_) c->OnDestroy();
        world.EndComponent(*c);
        // Cancelled after EndComponent, so that whatever the token wakes finds the component
        // already dead.
        if (c->destroySource_) c->destroySource_->Cancel();
        world.graveyard_.push_back(c);
      }
      object.MarkDead();
      // False for a quiet child: its parent has put it in the graveyard's care and cuts it from
      // the list together with its neighbours.
      if (detach) {
        std::shared_ptr<GameObject> self;
        if (object.parent_) {
          auto& siblings = object.parent_->children_;
          auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](auto& c) { return c.get() == &object; });
          if (it != siblings.end()) {
            self = *it;
            siblings.erase(it);
          }
        } else {
          self = world.TakeRoot(object);
        }
        if (self) world.graveyard_.push_back(std::move(self));
      }
      Transform::Invalidate();
    }
  };
  Ending{*this}.End(object, true);
}

void World::Destroy(Component& component) {
  if (!component.IsAlive()) return;
  if (component.enabledNotified_) {
    component.enabledNotified_ = false;
    SetUpdating(component, false);
    component.OnDisable();
  }
  if (component.awoken_) component.OnDestroy();
  EndComponent(component);
  if (component.destroySource_) component.destroySource_->Cancel();
  auto& list = component.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
  if (it != list.end()) {
    // The graveyard takes a share before the erase, which could otherwise free the component while
    // its own code is still running.
    graveyard_.push_back(*it);
    list.erase(it);
  }
}

// ---- Scenes

void World::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
  return scenes_.find(name) != scenes_.end();
}

// The name is taken by value because the coroutine needs it after the wait, when a caller's string
// may be gone.
Task<> World::LoadScene(std::string name) {
  if (!HasScene(name)) throw std::runtime_error(fmt::format("no scene named \"{}\"", name));
  co_await NextFrame();
  LoadSceneNow(name);
}

void World::LoadSceneNow(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) throw std::runtime_error(fmt::format("no scene named \"{}\"", name));
  auto roots = roots_;
  for (auto& root : roots)
    if (root->scene_ != persistentScene_) Destroy(*root);
  activeScene_ = name;
  // Marks where the new roots begin: if 2 persistent roots remain and the builder appends 3, made
  // holds indices 2 to 4. Only those are woken, and from a copy, since waking may change roots_.
  std::size_t firstNew = roots_.size();
  ++buildDepth_;
  try {
    it->second(*this);
  } catch (...) {
    --buildDepth_;
    throw;
  }
  --buildDepth_;
  std::vector<std::shared_ptr<GameObject>> made(roots_.begin() + static_cast<long>(firstNew),
                                                roots_.end());
  for (auto& root : made) WakeHierarchy(*root);
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->scene_ = persistentScene_;
}

// Siblings are pushed in reverse so that the first is popped first. An inactive object is skipped
// with everything below it, so Find and the tag search do not see such objects.
void World::VisitActive(const std::function<bool(GameObject&)>& visit) const {
  // Depth first in sibling order; the visitor returns false to stop.
  std::vector<GameObject*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    if (!go->activeInHierarchy_) continue;
    if (!visit(*go)) return;
    for (auto it = go->children_.rbegin(); it != go->children_.rend(); ++it)
      stack.push_back(it->get());
  }
}

GameObject* World::Find(std::string_view name) const {
  GameObject* found = nullptr;
  VisitActive([&](GameObject& go) {
    if (go.name_ == name) found = &go;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> result;
  VisitActive([&](GameObject& go) {
    if (go.tag_ == tag) result.push_back(&go);
    return true;
  });
  return result;
}

// ---- Frame

void World::RegisterStart(Component& c) {
  if (c.startQueued_) return;
  c.startQueued_ = true;
  // The queue keeps a weak handle, so a component destroyed before its turn is passed over in
  // RunStarts.
  startQueue_.emplace_back(&c);
}

void World::SetUpdating(Component& c, bool on) {
  if (on && c.updateSlot_ < 0) {
    c.updateSlot_ = static_cast<int>(updaters_.size());
    updaters_.push_back(&c);
  } else if (!on && c.updateSlot_ >= 0) {
    // Removes in constant time by moving the last entry into the gap: taking A from A, B, C leaves
    // C, B, so update order is not the order of enabling. The slot is set to -1 last because c may
    // itself be the last entry.
    Component* last = updaters_.back();
    updaters_[c.updateSlot_] = last;
    last->updateSlot_ = c.updateSlot_;
    updaters_.pop_back();
    c.updateSlot_ = -1;
  }
}

void World::RunStarts() {
  // Taking the queue first makes components registered by a Start wait for the next frame.
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (auto& ref : queue) {
    Component* c = ref.TryGet();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_) continue;
    if (!c->enabledNotified_) continue;  // started when it is next enabled
    c->started_ = true;
    c->Start();
  }
}

void World::RunUpdates() {
  // A component destroyed during this step is still in memory until the end of the frame.
  static thread_local std::vector<Component*> snapshot;
  // Update may switch components on or off, which reorders updaters_. The copy keeps the walk
  // steady, and the checks below pass over those switched off since.
  snapshot.assign(updaters_.begin(), updaters_.end());
  for (Component* c : snapshot)
    if (c->IsAlive() && c->enabledNotified_ && c->updateSlot_ >= 0 && c->started_) c->Update();
}

// Systems are walked by index: one made on first use during a step (the first animator or
// particle effect of the game) takes its turn at the end of that step.
void World::Frame(double deltaSeconds, const InputFrame& input) {
  World* outer = std::exchange(currentWorld, this);
  deltaTime_ = deltaSeconds;
  time_ += deltaSeconds;
  ++frameCount_;
  scheduler_.BeginFrame(time_);
  input_ = input;

  // Posted actions run first, so their effects are seen by the whole frame. Starts come before
  // updates, so a component can get its first Update in the frame of its Start. Layout follows
  // updates, tasks, tweens and animation, which may all move things.
  posted_.Drain();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput(input_);
  RunStarts();
  RunUpdates();
  scheduler_.RunTasks();
  tweens_->Update(deltaSeconds);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAnimate(deltaSeconds);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnLayout();
  scheduler_.RunEndOfFrame();
  // Raw pointers to destroyed objects, such as those in the RunUpdates snapshot, may be used only
  // up to here.
  graveyard_.clear();
  Detail::ReleaseDeferredObjects();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameEnd();
  currentWorld = outer;
}

// Does not advance time, so a frame may be drawn more than once or not at all. Systems add to the
// list in the order of systems_.
void World::Draw(DrawList& list, ImageSize output) {
  World* outer = std::exchange(currentWorld, this);
  list.Clear();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnDraw(list, output);
  currentWorld = outer;
}

}  // namespace Palvenor::Engine
