#pragma once
// The board's templates: the pieces, cells, frame, conveyor cells and effects, their pools, and
// the board itself ("Board/GameBoard"), which holds the pools and its centre and is handed its
// mechanics by whoever registers it.

#include "game/board/mechanics/game_mechanics.hpp"

namespace Palvenor::Engine {
class World;
}

namespace Palvenor::Game::Common {

inline constexpr const char* kGameBoardTemplate = "Board/GameBoard";

// Registers every board template; each board made from them gets the factory's mechanics.
void RegisterBoardTemplates(Engine::World& world, MechanicFactory mechanics);

}  // namespace Palvenor::Game::Common
