#pragma once
// The templates of level play's popups and of the booster shop.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game {

void RegisterLevelPlayPopupTemplates(Engine::World& world);

}  // namespace Palvenor::Game
