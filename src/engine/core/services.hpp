#pragma once
// The services every part of a game reaches through its World: the player's store, the
// resources, the wall clock and the game's random numbers. The app creates them once per world.

#include <memory>

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/key_value_store.hpp"

namespace Palvenor::Engine {

class GameServices final : public WorldSystem {
 public:
  GameServices(std::unique_ptr<KeyValueStore> store, Resources resources, const IDevice& device,
               std::uint64_t seed)
      : store_(std::move(store)), resources_(std::move(resources)), clock_(device), random_(seed) {}

  KeyValueStore& Store() { return *store_; }
  const Resources& Assets() const { return resources_; }
  GameClock& Clock() { return clock_; }
  Random& Rng() { return random_; }

  // The store is written at the end of any frame that changed it.
  void OnFrameEnd() override { store_->Flush(); }
  void OnTeardown() override { store_->Flush(); }

 private:
  std::unique_ptr<KeyValueStore> store_;
  Resources resources_;
  GameClock clock_;
  Random random_;
};

inline GameServices& Services() {
  auto* services = World::Current().GetSystem<GameServices>();
  if (!services) throw std::logic_error("this world has no game services");
  return *services;
}
inline KeyValueStore& Prefs() {
  return Services().Store();
}
inline const Resources& Assets() {
  return Services().Assets();
}
inline WallTime Now() {
  return Services().Clock().Now();
}
inline Random& Rng() {
  return Services().Rng();
}

}  // namespace Palvenor::Engine
