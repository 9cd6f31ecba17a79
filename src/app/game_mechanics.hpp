#pragma once
// The mechanics every board is handed, in their fixed slot order. The board knows no board
// element by itself; the app joins it to the mechanics here.

#include "game/board/mechanics/game_mechanics.hpp"

namespace Palvenor::App {

Game::Common::MechanicList MakeGameMechanics();

}  // namespace Palvenor::App
