#pragma once
// The templates of the popups that end a level: out of moves, lost and won.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game::Popups {

void RegisterEndOfLevelPopupTemplates(Engine::World& world);

}  // namespace Palvenor::Game::Popups
