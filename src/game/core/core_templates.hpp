#pragma once
// Registers the templates of the framework's own pieces: the alert popup, the loading overlay
// and the reward tooltip.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Core {

void RegisterCoreTemplates(Engine::World& world);

}  // namespace Palvenor::Core
