#pragma once
// A member that a copied component does not take over: running state such as a press, a drag or a
// tween handle belongs to the original, and the copy starts from the value's default.

#include <utility>

namespace Palvenor::Engine {

template <class T>
class Transient {
 public:
  Transient() = default;
  Transient(const Transient&) : value_() {}
  Transient& operator=(const Transient&) {
    value_ = T();
    return *this;
  }

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

}  // namespace Palvenor::Engine
