#pragma once
// A node of a scene: a name, a tag, an active flag, a transform, children in sibling order and a
// list of components.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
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

// Whether a component of this exact class is a T. A dynamic_cast that fails walks the whole class
// tree comparing type names, and most lookups ask objects that carry several components, so
// each class's answer is kept once found (main thread only, as the scene is).
template <class T>
bool IsA(const Component& component) {
  static std::vector<std::pair<const std::type_info*, bool>> known;
  const std::type_info* type = &typeid(component);
  for (const auto& [seen, answer] : known)
    if (seen == type) return answer;
  const bool answer = dynamic_cast<const T*>(&component) != nullptr;
  known.emplace_back(type, answer);
  return answer;
}

// The component as a T, or null: dynamic_cast, quick on a miss.
template <class T>
T* As(Component* component) {
  return component && IsA<T>(*component) ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace ComponentCast

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (ComponentCast::IsA<T>(*c) && c->IsAlive()) return dynamic_cast<T*>(c.get());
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
      if (ComponentCast::IsA<T>(*c) && c->IsAlive()) result.push_back(dynamic_cast<T*>(c.get()));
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
