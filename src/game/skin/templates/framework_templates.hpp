#pragma once
// The templates of the framework's own pieces, drawn with the widget kit: the alert popup, the
// loading overlay and the reward tooltip. They live here rather than beside their components,
// since the kit stands above the framework.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game {

namespace Popups {
void RegisterAlertPopupTemplate(Engine::World& world);
}
void RegisterLoadingOverlayTemplate(Engine::World& world);
void RegisterTooltipTemplates(Engine::World& world);

// All three.
void RegisterFrameworkTemplates(Engine::World& world);

}  // namespace Palvenor::Game
