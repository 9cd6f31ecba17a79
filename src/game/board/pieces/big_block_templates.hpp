#pragma once
// The templates and pools of the 2x2 blocks: the cell part that stands in each of a block's four
// cells, the big object drawn over them for each kind (the fill-up blocks with their step points,
// the multicolour box with its coloured parts, the collection boxes with their counters), and
// the effects the blocks show as they fill, open and release.

#include <string>

#include "game/model/board_enumerations.hpp"

namespace Palvenor::Engine {
class World;
class GameObject;
}  // namespace Palvenor::Engine

namespace Palvenor::Game::Common {

class TilePool;
class FxPool;

inline constexpr const char* kBlock2x2CellTemplate = "Pieces/Block2x2Cell";

// "Pieces/BigBombBox": the big object of a 2x2 kind.
std::string BigBlockTemplate(SpecialBlockType type);
// The steps a fill-up block of the kind takes to open; 0 for a kind that does not fill up.
int FillUpSteps(SpecialBlockType type);

void RegisterBigBlockTemplates(Engine::World& world);
// Pools under the holder, entered into the pool lists' fields.
void AddBigBlockPools(Engine::GameObject& holder, TilePool& pools);
void AddBigBlockEffectPools(Engine::GameObject& holder, FxPool& pools);

}  // namespace Palvenor::Game::Common
