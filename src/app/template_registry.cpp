#include "app/template_registry.hpp"

#include "game/core/core_templates.hpp"

namespace Palvenor::App {

void RegisterTemplates(Engine::World& world) {
  Core::RegisterCoreTemplates(world);
}

}  // namespace Palvenor::App
