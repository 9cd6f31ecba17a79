#pragma once
// The templates of the popups before a level: the pre-level popup, the win streak's explanation
// and the bonus shop.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game::Popups {

void RegisterPreLevelPopupTemplates(Engine::World& world);

}  // namespace Palvenor::Game::Popups
