#pragma once
// Registers every template of the game under its resource name, so that popups, screens and
// pooled pieces can be made by name.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::App {

void RegisterTemplates(Engine::World& world);

}  // namespace Palvenor::App
