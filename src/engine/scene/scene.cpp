/*
 * Runs the life cycle of components, the tree of objects and the layout of their transforms. A
 * change of active state or of parent goes through UpdateActiveInHierarchy, which notifies an
 * object's own components before it descends to the children. Callbacks may add, disable or move
 * things, so flags are set before a callback runs and tested again after it. All transforms share
 * one epoch counter: setters bump it, and matrices and rectangles are worked out again when next
 * read.
 */
#include <algorithm>
#include <unordered_map>

#include <glm/common.hpp>

#include "engine/core/world.hpp"

namespace Palvenor::Engine {

// ---- Component

Component::~Component() = default;

// Keyed by the type's record rather than its name: a class that has two records (one per shared
// library) gets two indexes, each with its own correct answers.
std::size_t Component::IndexOfClass(const std::type_info& type) {
  static std::unordered_map<const std::type_info*, std::size_t> indexes;
  // The size is read before the insertion, so the first class gets 0 and the next 1; a class
  // already present keeps its number.
  return indexes.try_emplace(&type, indexes.size()).first->second;
}

Transform& Component::GetTransform() const {
  return owner_->GetTransform();
}
World& Component::GetWorld() const {
  return owner_->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
  return IsAlive() && owner_ && enabled_ && owner_->ActiveInHierarchy();
}

// The source is made on the first request. After destruction the token handed out is already
// cancelled, so that nobody waits for a cancel that has passed.
CancellationToken Component::DestroyToken() {
  if (!destroySource_) {
    destroySource_ = std::make_unique<CancellationSource>();
    if (!IsAlive()) destroySource_->Cancel();
  }
  return destroySource_->Token();
}

// The wish is stored in any case, but the World hears of it now only while the component is
// enabled; otherwise SetEnabled or NotifyEnable passes it on later.
void Component::SetUpdating(bool updating) {
  wantsUpdate_ = updating;
  if (enabledNotified_) GetWorld().SetUpdating(*this, updating);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || !IsAlive()) return;
  enabled_ = enabled;
  // Without an owner, before Awake or on an inactive object only the flag changes; NotifyEnable
  // reads it when the object becomes active.
  if (!owner_ || !awoken_ || !owner_->ActiveInHierarchy()) return;
  if (enabled && !enabledNotified_) {
    // Set before OnEnable, so that a callback that disables the component again still gets its
    // OnDisable.
    enabledNotified_ = true;
    if (wantsUpdate_) GetWorld().SetUpdating(*this, true);
    if (!started_) GetWorld().RegisterStart(*this);
    OnEnable();
  } else if (!enabled && enabledNotified_) {
    enabledNotified_ = false;
    GetWorld().SetUpdating(*this, false);
    OnDisable();
  }
}

// ---- GameObject

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

const std::string& GameObject::SceneName() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  component->owner_ = this;
  world_->CountComponent(*component, true);
  components_.push_back(std::move(component));
  // The new component must be in the list by now, since NotifyEnable walks the list; components
  // enabled earlier are passed over by their flags.
  if (!world_->IsBuilding() && activeInHierarchy_) NotifyEnable();
}

void GameObject::NotifyEnable() {
  // Components added or objects switched off by these callbacks are handled as they happen.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // A share of its own keeps the component alive through its callbacks, and the index stays
    // usable when the vector grows.
    std::shared_ptr<Component> c = components_[i];
    if (!c->IsAlive() || !activeInHierarchy_) continue;
    if (!c->awoken_) {
      // Marked first, so that a nested walk, such as one from AddComponent inside Awake, does not
      // wake it twice.
      c->awoken_ = true;
      c->Awake();
    }
    // Awake may have destroyed or disabled the component, or switched the object off, so
    // everything is asked again.
    if (c->IsAlive() && activeInHierarchy_ && c->enabled_ && !c->enabledNotified_) {
      c->enabledNotified_ = true;
      if (c->wantsUpdate_) world_->SetUpdating(*c, true);
      if (!c->started_) world_->RegisterStart(*c);
      c->OnEnable();
    }
  }
}

void GameObject::NotifyDisable() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    std::shared_ptr<Component> c = components_[i];
    // OnDisable only answers an earlier OnEnable, so a component that was never enabled hears
    // nothing.
    if (!c->enabledNotified_) continue;
    c->enabledNotified_ = false;
    world_->SetUpdating(*c, false);
    c->OnDisable();
  }
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool active = parentActive && activeSelf_ && IsAlive();
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  if (active) everActive_ = true;
  if (!world_->IsBuilding()) {
    if (active) {
      NotifyEnable();
    } else {
      NotifyDisable();
    }
  }
  // A copy, because callbacks may change the list; a child moved elsewhere meanwhile is skipped.
  // The field is passed on rather than the local, as a callback may have switched this object
  // again.
  auto children = children_;
  for (auto& child : children)
    if (child->parent_ == this) child->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || !IsAlive()) return;
  activeSelf_ = active;
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  UpdateActiveInHierarchy(parentActive);
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  int current = SiblingIndex();
  if (current < 0) return;
  auto self = list[current];
  list.erase(list.begin() + current);
  // Clamped after the removal: with three siblings SetAsLastSibling passes 3, two remain, and
  // index 2 is the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
  Transform::Invalidate();
}

void GameObject::SetAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  SetSiblingIndex(static_cast<int>(list.size()));
}

// An object counts as a child of itself, which lets SetParent refuse both itself and its
// descendants with one test.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* go = this; go; go = go->parent_)
    if (go == &ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_ || !IsAlive()) return;
  if (parent && parent->IsChildOf(*this))
    throw std::logic_error("an object cannot be its own parent");
  // A copy taken before the move; the cached matrix is recomputed under the new parent.
  Affine2 world = transform_.LocalToWorld();
  std::shared_ptr<GameObject> self;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
    // Holds the object while it is in no list, where the erased entry may have been its last
    // owner.
    self = *it;
    list.erase(it);
  } else {
    self = world_->TakeRoot(*this);
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(self);
  } else {
    // SceneName reads the root's scene, so an object that becomes a root needs one of its own: the
    // active scene, not the one it came from.
    scene_ = world_->ActiveScene();
    world_->AddRoot(self);
  }
  Transform::Invalidate();
  if (keepWorldPosition) {
    Affine2 parentInverse = parent ? parent->transform_.LocalToWorld().Inverse() : Affine2{};
    Affine2 local = parentInverse * world;
    // Written directly, since SetLocalPosition below invalidates the caches, and turns the
    // position into an anchored one for a rectangle.
    transform_.rotation_ = local.RotationDegrees();
    transform_.scale_ = local.Scale();
    transform_.SetLocalPosition(local.t);
  }
  UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

// Each step follows the first live child of that name and does not go back to try a later sibling
// of the same name. An empty path gives this object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    auto name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& child : current->children_)
      if (child->IsAlive() && child->name_ == name) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

// ---- Transform

glm::vec2 Transform::LocalPosition() const {
  return isRect_ ? AnchorReference() + anchoredPosition_ : position_;
}

void Transform::SetLocalPosition(glm::vec2 p) {
  if (isRect_) {
    anchoredPosition_ = p - AnchorReference();
  } else {
    position_ = p;
  }
  Invalidate();
}

void Transform::SetLocalRotation(float degrees) {
  rotation_ = degrees;
  Invalidate();
}

void Transform::SetLocalScale(glm::vec2 s) {
  scale_ = s;
  Invalidate();
}

const Affine2& Transform::LocalToWorld() const {
  // Parents are brought up to date by the recursion, so each matrix on the way up is computed at
  // most once per epoch.
  if (worldEpoch_ != epoch_) {
    Affine2 local = Affine2::FromTrs(LocalPosition(), rotation_, scale_);
    GameObject* parent = owner_->Parent();
    world_ = parent ? parent->GetTransform().LocalToWorld() * local : local;
    worldEpoch_ = epoch_;
  }
  return world_;
}

void Transform::SetPosition(glm::vec2 world) {
  GameObject* parent = owner_->Parent();
  SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(world) : world);
}

glm::vec2 Transform::InverseTransformPoint(glm::vec2 world) const {
  return LocalToWorld().Inverse().Apply(world);
}

void Transform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  isRect_ = true;
  anchorMin_ = min;
  anchorMax_ = max;
  Invalidate();
}

void Transform::SetPivot(glm::vec2 pivot) {
  isRect_ = true;
  pivot_ = pivot;
  Invalidate();
}

void Transform::SetAnchoredPosition(glm::vec2 p) {
  isRect_ = true;
  anchoredPosition_ = p;
  Invalidate();
}

void Transform::SetSizeDelta(glm::vec2 s) {
  isRect_ = true;
  sizeDelta_ = s;
  Invalidate();
}

void Transform::SetSize(glm::vec2 size) {
  isRect_ = true;
  glm::vec2 parentSize = ParentRect().Size();
  // Takes off what the anchors will add: under a parent 800 wide with anchors 0 and 1, a width of
  // 300 is kept as -500. The size follows the parent if that is resized later.
  sizeDelta_ = size - parentSize * (anchorMax_ - anchorMin_);
  Invalidate();
}

void Transform::Stretch(float left, float bottom, float right, float top) {
  isRect_ = true;
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {-(left + right), -(bottom + top)};
  // Places the pivot so that the margins hold for any pivot. With a parent 800 wide, left 10,
  // right 30 and pivot 0.5, the width is 760 and the offset 5 - 15 = -10, so the left edge lies 10
  // inside.
  anchoredPosition_ = {left * (1 - pivot_.x) - right * pivot_.x,
                       bottom * (1 - pivot_.y) - top * pivot_.y};
  Invalidate();
}

Rect Transform::ParentRect() const {
  GameObject* parent = owner_->Parent();
  if (!parent || !parent->GetTransform().isRect_) return {};
  return parent->GetTransform().LocalRect();
}

Rect Transform::LocalRect() const {
  if (rectEpoch_ != epoch_) {
    glm::vec2 size = sizeDelta_;
    if (isRect_) size += ParentRect().Size() * (anchorMax_ - anchorMin_);
    // The origin is the pivot: a size of 100 by 100 with the pivot at 0.5 starts at -50, -50.
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectEpoch_ = epoch_;
  }
  return rect_;
}

glm::vec2 Transform::AnchorReference() const {
  Rect parent = ParentRect();
  // The pivot picks the point between the two anchors; when they coincide it has no effect.
  glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parent.Min() + parent.Size() * anchor;
}

Rect Transform::WorldRect() const {
  Rect r = LocalRect();
  const Affine2& m = LocalToWorld();
  // All four corners are needed, as a rotation can make any of them the outermost: a square of
  // side 100 turned by 45 degrees has bounds about 141 wide.
  glm::vec2 corners[4] = {m.Apply(r.Min()), m.Apply({r.x + r.width, r.y}), m.Apply(r.Max()),
                          m.Apply({r.x, r.y + r.height})};
  glm::vec2 lo = corners[0], hi = corners[0];
  for (auto& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace Palvenor::Engine
