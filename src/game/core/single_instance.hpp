#pragma once
// Screen-wide components whose newest copy takes over from an older one. The instance is let go
// when the world is torn down.

#include "engine/core/world.hpp"

namespace Palvenor::Core {

// What of the older copy goes: the component alone, or its whole object when what it shows would
// otherwise stay on screen with nothing to drive it.
enum class Replaced { Component, Object };

template <class T>
void ReplaceInstance(T& self, Engine::Ref<T>& instance, Replaced replaced) {
  if (auto* older = instance.TryGet(); older && older != &self) {
    if (replaced == Replaced::Object) {
      self.GetWorld().Destroy(older->GetGameObject());
    } else {
      self.GetWorld().Destroy(static_cast<Engine::Component&>(*older));
    }
  }
  instance = &self;
  self.GetWorld().OnTeardown([&instance] { instance = nullptr; });
}

}  // namespace Palvenor::Core
