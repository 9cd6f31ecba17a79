#include "game/core/core_templates.hpp"

#include "game/core/alert_popup.hpp"

namespace Palvenor::Core {

void RegisterCoreTemplates(Engine::World& world) {
  Game::Popups::RegisterAlertPopupTemplate(world);
}

}  // namespace Palvenor::Core
