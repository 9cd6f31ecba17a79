/*
 * Passes the world to each piece's own registration function in turn; a further core piece adds
 * its call here.
 */
#include "game/core/core_templates.hpp"

#include "game/core/alert_popup.hpp"
#include "game/core/state_loader.hpp"
#include "game/core/tooltip.hpp"

namespace Palvenor::Core {

void RegisterCoreTemplates(Engine::World& world) {
  Game::Popups::RegisterAlertPopupTemplate(world);
  Game::RegisterLoadingOverlayTemplate(world);
  Game::RegisterTooltipTemplates(world);
}

}  // namespace Palvenor::Core
