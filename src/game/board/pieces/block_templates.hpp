#pragma once
// The templates and pools of the cell elements (ice, syrup, honey, rainbow tiles) and of the
// blocks that stand in a cell instead of a gem (marshmallows, boxes, honeycombs, lilies,
// generators, chocolate, multilayer blocks, layered obstacles), with the effects they show.

#include <string>

#include "engine/core/math.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/model/board_enumerations.hpp"

namespace Palvenor::Engine {
class World;
class GameObject;
}  // namespace Palvenor::Engine

namespace Palvenor::Game::Common {

class TilePool;
class FxPool;

// "Pieces/Marshmallow3", "Elements/Ice2": one template a kind.
std::string BlockTemplate(SpecialBlockType type);
std::string ElementTemplate(ElementType type);

void RegisterBlockTemplates(Engine::World& world);
// Pools under the holder, entered into the pool lists' fields.
void AddBlockPools(Engine::GameObject& holder, TilePool& pools);
void AddBlockEffectPools(Engine::GameObject& holder, FxPool& pools);

}  // namespace Palvenor::Game::Common
