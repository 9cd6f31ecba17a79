#pragma once
// A node of a scene: a name, a tag, an active flag, a transform, children in sibling order and a
// list of components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace Palvenor::Engine {

class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  World& GetWorld() const { return *world_; }

  GameObject* Parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject& Child(std::size_t i) const { return *children_.at(i); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Moves this object under parent (nullptr: to the top of its scene), keeping its local layout
  // or, with keepWorldPosition, its place on screen.
  void SetParent(GameObject* parent, bool keepWorldPosition = false);
  bool IsChildOf(const GameObject& ancestor) const;
  // A descendant by a path of names such as "Panel/Title"; active or not.
  GameObject* FindChild(std::string_view path) const;

  template <class T, class... A>
  T& AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  const std::string& SceneName() const;

 private:
  friend class World;
  friend class Component;
  friend class Transform;

  void Attach(std::shared_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);
  void NotifyEnable();
  void NotifyDisable();

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool everActive_ = false;
  GameObject* parent_ = nullptr;
  std::string scene_;  // the scene of a root object; children ask their root
  Transform transform_;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
  auto component = std::make_shared<T>(std::forward<A>(args)...);
  T& ref = *component;
  Attach(std::move(component));
  return ref;
}

namespace ComponentCast {

// Whether a component is a T. A dynamic_cast walks the whole class tree comparing type names, and
// most lookups ask objects that carry several components, so each class's answer is kept once
// found, by the class's index (main thread only, as the scene is).
enum class Answer : unsigned char { Unknown, Yes, No };

// Whether each component class, by its index, is a T, as far as found so far.
template <class T>
std::vector<Answer>& Answers() {
  static std::vector<Answer> known;
  return known;
}

template <class T>
bool IsA(const Component& component) {
  auto& known = Answers<T>();
  const std::size_t index = component.ClassIndex();
  if (index >= known.size()) known.resize(index + 1, Answer::Unknown);
  if (known[index] == Answer::Unknown)
    known[index] = dynamic_cast<const T*>(&component) ? Answer::Yes : Answer::No;
  return known[index] == Answer::Yes;
}

// The component as a T, or null. Once the class is known to be a T, a component class needs no
// further search; an interface beside Component still takes a dynamic_cast.
template <class T>
T* As(Component* component) {
  if (!component || !IsA<T>(*component)) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>)
    return static_cast<T*>(component);
  else
    return dynamic_cast<T*>(component);
}

}  // namespace ComponentCast

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (c->IsAlive())
      if (T* t = ComponentCast::As<T>(c.get())) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  // Depth first, this object before its children, children in sibling order.
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* go = stack.back();
    stack.pop_back();
    if (!includeInactive && !go->activeInHierarchy_) continue;
    found = go->GetComponent<T>();
    if (found) return found;
    for (auto it = go->children_.rbegin(); it != go->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* go = stack.back();
    stack.pop_back();
    if (!includeInactive && !go->activeInHierarchy_) continue;
    for (auto& c : go->components_)
      if (c->IsAlive())
        if (T* t = ComponentCast::As<T>(c.get())) result.push_back(t);
    for (auto it = go->children_.rbegin(); it != go->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go; go = go->parent_)
    if (auto* t = go->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace Palvenor::Engine
