#pragma once
// The level-play screen's root, "CoreGameplay", which the state switcher makes the first time the
// game enters level play. For now it holds the screen's camera and an empty dusk canvas; the
// level-play screen itself fills it.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game {

void RegisterCoreGameplayTemplate(Engine::World& world);

}  // namespace Palvenor::Game
