#include "app/game_mechanics.hpp"

namespace Palvenor::App {

// No board element has its mechanic yet: a board plays gems, special gems, holes and conveyors.
Game::Common::MechanicList MakeGameMechanics() {
  return {};
}

}  // namespace Palvenor::App
