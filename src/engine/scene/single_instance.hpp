#pragma once
// Managers that live once per game keep the first live copy as their instance: a later copy
// destroys its own object, and the instance is let go when the world is torn down.

#include "engine/core/world.hpp"

namespace Palvenor::Engine {

// Returns false when another instance already lives and this copy's object was destroyed.
template <class T>
bool KeepFirstInstance(T& self, Ref<T>& instance) {
  if (instance && instance.Get() != &self) {
    self.GetWorld().Destroy(self.GetGameObject());
    return false;
  }
  instance = &self;
  self.GetWorld().OnTeardown([&instance] { instance = nullptr; });
  return true;
}

}  // namespace Palvenor::Engine
