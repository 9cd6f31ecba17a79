#pragma once
// The templates and pools of the chargeable generators that turn gems into something at the end
// of a turn (lamps and the three bonus generators, each in its three stages, the last one empty
// or charged) and of the lamp candies they make, with the effects they show: a burst at each
// stage, a glow while charged, a spark flying to each picked gem and a flash where it changes.

#include <string>

#include "game/model/board_enumerations.hpp"

namespace Palvenor::Engine {
class World;
class GameObject;
}  // namespace Palvenor::Engine

namespace Palvenor::Game::Common {

class TilePool;
class FxPool;

// "Pieces/RedLampCandy".
std::string LampCandyTemplate(CandyColor color);
// The charged look of a last stage: "Game/LampActive2Charged".
std::string ChargedSprite(SpecialBlockType type);
// The last stage's two looks on its picture: empty while it waits for its charging hit, the
// charged one once charged.
void AddChargedLook(Engine::GameObject& root, SpecialBlockType type);

void RegisterGeneratorTemplates(Engine::World& world);
void AddGeneratorPools(Engine::GameObject& holder, TilePool& pools);
void AddGeneratorEffectPools(Engine::GameObject& holder, FxPool& pools);

}  // namespace Palvenor::Game::Common
