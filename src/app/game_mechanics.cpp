#include "app/game_mechanics.hpp"

#include "game/mechanics/bomb_gems/bomb_gem_game_mechanic.hpp"
#include "game/mechanics/scarabs/scarab_game_mechanic.hpp"

namespace Palvenor::App {

namespace Mechanics = Assets::Trellowin::Common::Mechanics;

// The board's mechanics in slot order; the elements whose mechanics are not built yet are
// absent, and a level that places one is refused when it loads.
Game::Common::MechanicList MakeGameMechanics() {
  Game::Common::MechanicList mechanics;
  mechanics.push_back(std::make_unique<Mechanics::BombGemGameMechanic>());
  mechanics.push_back(std::make_unique<Mechanics::ScarabGameMechanic>());
  return mechanics;
}

}  // namespace Palvenor::App
