/*
 * Calls three registration functions in turn, handing each the same world.
 */
#include "game/skin/templates/framework_templates.hpp"

namespace Palvenor::Game {

void RegisterFrameworkTemplates(Engine::World& world) {
  Popups::RegisterAlertPopupTemplate(world);
  RegisterLoadingOverlayTemplate(world);
  RegisterTooltipTemplates(world);
}

}  // namespace Palvenor::Game
