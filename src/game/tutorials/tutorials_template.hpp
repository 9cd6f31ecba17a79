#pragma once
// The level-play screen's tutorials: the manager, its props and the shipped list of in-level
// tutorials with their levels, built into the screen's root by the screen's template.

#include "engine/scene/game_object.hpp"

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game::Tutorials {

void RegisterTutorialTemplates(Engine::World& world);

}  // namespace Palvenor::Game::Tutorials
