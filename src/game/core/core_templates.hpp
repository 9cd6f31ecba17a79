#pragma once
// Registers the templates of the framework's own pieces: the alert popup and the loading overlay.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Core {

void RegisterCoreTemplates(Engine::World& world);

}  // namespace Palvenor::Core
