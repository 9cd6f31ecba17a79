#pragma once
// Base of everything that lives in a scene, and the weak handle by which objects refer to each
// other. Destroying an object marks it dead at once; its memory lasts at least to the end of the
// frame, and a handle to it then tests false and throws when dereferenced.

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Palvenor::Engine {

class World;

class DeadObjectError : public std::runtime_error {
 public:
  DeadObjectError() : std::runtime_error("a destroyed object was used") {}
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  // A copy is a new object: it shares neither the original's owner nor its handles.
  Object(const Object& other) : std::enable_shared_from_this<Object>(other) {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool IsAlive() const { return alive_; }

 protected:
  void MarkDead() { alive_ = false; }

 private:
  bool alive_ = true;
};

namespace Detail {
// While a live hierarchy is copied, every handle copied into the copy is remembered so that, once
// all copies exist, handles to objects inside the original point into the copy instead.
struct CloneFixups;
extern thread_local CloneFixups* activeCloneFixups;
void RememberClonedHandle(CloneFixups& fixups, void* handle, void (*remap)(void*, CloneFixups&));
Object* RemappedTarget(CloneFixups& fixups, Object* original);
}  // namespace Detail

// A weak handle to an Object. Tests false once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }
  template <class U>
    requires std::derived_from<U, T>
  Ref(const Ref<U>& other) : weak_(other.weak_), raw_(other.raw_) {}

  Ref(const Ref& other) : weak_(other.weak_), raw_(other.raw_) {
    if (Detail::activeCloneFixups && raw_)
      Detail::RememberClonedHandle(*Detail::activeCloneFixups, this, &Ref::Remap);
  }
  Ref& operator=(const Ref& other) = default;
  Ref(Ref&& other) noexcept = default;
  Ref& operator=(Ref&& other) noexcept = default;

  explicit operator bool() const { return raw_ && !weak_.expired() && raw_->IsAlive(); }
  bool operator==(const Ref& other) const { return raw_ == other.raw_; }
  bool operator==(const T* other) const { return raw_ == other; }

  T* Get() const {
    if (!*this) throw DeadObjectError();
    return raw_;
  }
  T* TryGet() const { return *this ? raw_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  void Reset(T* target = nullptr) {
    raw_ = target;
    weak_.reset();
    if (target) weak_ = std::static_pointer_cast<const Object>(target->shared_from_this());
  }

 private:
  template <class U>
  friend class Ref;

  static void Remap(void* self, Detail::CloneFixups& fixups) {
    auto* ref = static_cast<Ref*>(self);
    Object* target = Detail::RemappedTarget(fixups, ref->raw_);
    if (target) ref->Reset(static_cast<T*>(target));
  }

  std::weak_ptr<const Object> weak_;
  T* raw_ = nullptr;
};

}  // namespace Palvenor::Engine
