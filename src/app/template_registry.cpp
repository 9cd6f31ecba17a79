/*
 * Fills the given world with the core templates first, then the core gameplay template.
 */
#include "app/template_registry.hpp"

#include "game/core/core_templates.hpp"
#include "game/play/core_gameplay_template.hpp"

namespace Palvenor::App {

void RegisterTemplates(Engine::World& world) {
  Core::RegisterCoreTemplates(world);
  Game::RegisterCoreGameplayTemplate(world);
}

}  // namespace Palvenor::App
