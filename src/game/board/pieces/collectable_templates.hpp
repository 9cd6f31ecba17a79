#pragma once
// The templates and pools of the collectables (cherries, watermelons, balls, the layered
// collectables, movable lilies and rainbow-tile generators, colourful drops) and of the
// rainbow-tile and colour generators, with the effects they show and the sounds they play.

#include <string>
#include <vector>

#include "game/model/board_enumerations.hpp"

namespace Palvenor::Engine {
class World;
class GameObject;
}  // namespace Palvenor::Engine

namespace Palvenor::Game::Common {

class TilePool;
class FxPool;

// "Pieces/Ball", "Pieces/ColorfulDropRed": one template a kind.
std::string CollectableTemplate(CollectableType type);

void RegisterCollectableTemplates(Engine::World& world);
// Pools under the holder, entered into the pool lists' fields.
void AddCollectablePools(Engine::GameObject& holder, TilePool& pools);
void AddCollectableEffectPools(Engine::GameObject& holder, FxPool& pools);
// The sounds the collectables and the generators play.
const std::vector<std::string>& CollectableSounds();

}  // namespace Palvenor::Game::Common
