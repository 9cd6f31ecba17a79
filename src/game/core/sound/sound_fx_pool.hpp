#pragma once
// Where the sound manager takes its players from and gives them back: a pool of inactive copies
// of one player, kept as children of the pool's object. SoundFxStack is the plain last-in,
// first-out stack that does this job; the game's general object pool can take its place behind
// the same two calls.

#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/ui/transient.hpp"

namespace Palvenor::Core {

class ISoundFxPool {
 public:
  virtual ~ISoundFxPool() = default;
  // An active player: the one returned last, or a new copy when none is idle.
  virtual Engine::GameObject& GetObject() = 0;
  // Deactivates the player, which stops its sound, and keeps it for the next GetObject.
  virtual void ReturnObject(Engine::GameObject& player) = 0;
};

class SoundFxStack final : public Engine::Component, public ISoundFxPool {
  LUMI_COMPONENT(SoundFxStack)
 public:
  // The player that is copied: an inactive child of the pool's object.
  Engine::Ref<Engine::GameObject> prototype;

  Engine::GameObject& GetObject() override;
  void ReturnObject(Engine::GameObject& player) override;
  std::size_t IdleCount() const { return idle_->size(); }

 private:
  Engine::Transient<std::vector<Engine::Ref<Engine::GameObject>>> idle_;
};

}  // namespace Palvenor::Core
