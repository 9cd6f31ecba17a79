#pragma once
// Components that live once per game: managers keep the first live copy as their instance (a
// later copy destroys its own object), screen-wide pieces hand over to their newest copy. Either
// way the instance is let go when the world is torn down.

#include "engine/core/world.hpp"

namespace Palvenor::Engine {

// What of a copy goes when another one is the instance: the component alone, or its whole
// object (a manager's object, or an older copy whose object would otherwise stay on screen with
// nothing to drive it).
enum class Replaced { Component, Object };

template <class T>
void DestroyCopy(T& copy, Replaced what) {
  if (what == Replaced::Object) {
    copy.GetWorld().Destroy(copy.GetGameObject());
  } else {
    copy.GetWorld().Destroy(static_cast<Component&>(copy));
  }
}

// Returns false when another instance already lives and this copy (its object, by default) was
// destroyed.
template <class T>
bool KeepFirstInstance(T& self, Ref<T>& instance, Replaced doomed = Replaced::Object) {
  if (instance && instance.Get() != &self) {
    DestroyCopy(self, doomed);
    return false;
  }
  instance = &self;
  self.GetWorld().OnTeardown([&instance] { instance = nullptr; });
  return true;
}

template <class T>
void ReplaceInstance(T& self, Ref<T>& instance, Replaced replaced) {
  if (auto* older = instance.TryGet(); older && older != &self) DestroyCopy(*older, replaced);
  instance = &self;
  self.GetWorld().OnTeardown([&instance] { instance = nullptr; });
}

}  // namespace Palvenor::Engine
