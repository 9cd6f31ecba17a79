#pragma once
// The game's two scenes: the boot scene, whose objects create the app-wide services and run the
// start of the game, and the menu scene with its two states, the menu and level play.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::App {

void RegisterBootScene(Engine::World& world);
void RegisterMenuScene(Engine::World& world);

}  // namespace Palvenor::App
