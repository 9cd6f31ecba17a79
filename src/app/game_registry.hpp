#pragma once
// Everything the game hands a new world: its sorting layers, scenes and templates. Each screen
// registers its own templates; this is the one list of them.

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::App {

inline constexpr const char* kBootScene = "Boot";

void RegisterGame(Engine::World& world);

}  // namespace Palvenor::App
