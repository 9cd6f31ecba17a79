#pragma once
// The one way the framework's own pieces (the loading overlay, popups, buttons) make a sound: by
// name, through a route that the sound manager takes over when it starts. Until one does, the
// sound goes straight to the world's sound bank.

#include <functional>
#include <string_view>

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Core {

using SoundRoute = std::function<void(std::string_view name)>;

// Sends the framework's sounds of this world through the route; an empty route restores the
// sound bank.
void RouteUiSounds(Engine::World& world, SoundRoute route);
void PlayUiSound(std::string_view name);

}  // namespace Palvenor::Core
