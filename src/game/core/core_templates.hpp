#pragma once
// Registers the templates of the framework's own pieces, such as the alert popup.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Core {

void RegisterCoreTemplates(Engine::World& world);

}  // namespace Palvenor::Core
