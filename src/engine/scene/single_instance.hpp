#pragma once
// Components that live once per game: managers keep the first live copy as their instance (a
// later copy destroys its own object), screen-wide pieces hand over to their newest copy. Either
// way the instance is let go when the world is torn down.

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

// What of the older copy goes when a newer one takes over: the component alone, or its whole
// object when what it shows would otherwise stay on screen with nothing to drive it.
enum class Replaced { Component, Object };

template <class T>
void ReplaceInstance(T& self, Ref<T>& instance, Replaced replaced) {
  if (auto* older = instance.TryGet(); older && older != &self) {
    if (replaced == Replaced::Object) {
      self.GetWorld().Destroy(older->GetGameObject());
    } else {
      self.GetWorld().Destroy(static_cast<Component&>(*older));
    }
  }
  instance = &self;
  self.GetWorld().OnTeardown([&instance] { instance = nullptr; });
}

}  // namespace Palvenor::Engine
