/*
 * Keeps the route as a system of its world, so each world has its own and PlayUiSound looks it up
 * in the world that is current when the sound plays.
 */
#include "game/core/ui_sounds.hpp"

#include "engine/audio/sound_bank.hpp"
#include "engine/core/world.hpp"

namespace Palvenor::Core {
namespace {

constexpr float kFullVolume = 1;

class UiSoundRoute final : public Engine::WorldSystem {
 public:
  SoundRoute route;
};

UiSoundRoute& RouteOf(Engine::World& world) {
  if (auto* existing = world.GetSystem<UiSoundRoute>()) return *existing;
  return world.AddSystem<UiSoundRoute>();
}

}  // namespace

void RouteUiSounds(Engine::World& world, SoundRoute route) {
  RouteOf(world).route = std::move(route);
}

void PlayUiSound(std::string_view name) {
  Engine::World& world = Engine::World::Current();
  // Resetting to an empty route leaves the system in place, so the function is tested too.
  if (auto* custom = world.GetSystem<UiSoundRoute>(); custom && custom->route) {
    custom->route(name);
    return;
  }
  auto& bank = Engine::SoundBank::Of(world);
  if (const auto* clip = bank.Find(name)) bank.Play(*clip, kFullVolume, false);
}

}  // namespace Palvenor::Core
