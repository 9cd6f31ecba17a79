#pragma once
// A component is a piece of behaviour attached to a GameObject. The World tells it when it wakes,
// is enabled, starts, updates (when it asks to), is disabled and is destroyed.

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.hpp"
#include "engine/task/cancellation.hpp"

namespace Palvenor::Engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  // A copy is a fresh component with the same settings; it is not attached until added.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override;

  GameObject& GetGameObject() const { return *owner_; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Cancelled when this component is destroyed (also with its object).
  CancellationToken DestroyToken();

  template <class T>
  T* GetComponent() const;

  virtual std::shared_ptr<Component> CloneComponent() const = 0;
  virtual std::string_view TypeName() const = 0;

  // A small number for this component's class, handed out as classes are first met, so that a
  // component lookup can keep its answer for each class in a plain array.
  std::size_t ClassIndex() const {
    if (classIndex_ == kNoClassIndex) classIndex_ = IndexOfClass(typeid(*this));
    return classIndex_;
  }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Asks for Update once a frame while active and enabled.
  void SetUpdating(bool updating);

 private:
  friend class GameObject;
  friend class World;

  static constexpr std::size_t kNoClassIndex = ~std::size_t{0};
  static std::size_t IndexOfClass(const std::type_info& type);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledNotified_ = false;  // OnEnable was called and OnDisable not yet
  bool wantsUpdate_ = false;
  int updateSlot_ = -1;
  std::unique_ptr<CancellationSource> destroySource_;
  mutable std::size_t classIndex_ = kNoClassIndex;
};

namespace Detail {
template <class T>
std::shared_ptr<Component> CloneAs(const T& self) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_shared<T>(self);
  } else {
    throw std::logic_error(std::string("this component cannot be copied: ") +
                           std::string(self.TypeName()));
  }
}
}  // namespace Detail

// Placed at the top of every concrete component class.
#define LUMI_COMPONENT(Type)                                                       \
 public:                                                                           \
  std::shared_ptr<::Palvenor::Engine::Component> CloneComponent() const override { \
    return ::Palvenor::Engine::Detail::CloneAs<Type>(*this);                       \
  }                                                                                \
  std::string_view TypeName() const override {                                     \
    return #Type;                                                                  \
  }                                                                                \
                                                                                   \
 private:

}  // namespace Palvenor::Engine
