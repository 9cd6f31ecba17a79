/*
 * Builds the list of mechanics that a board consults, with a new object for every entry. An
 * entry's place in the list is both its slot number and its priority, so the order of the lines
 * below is behaviour and not style. The registry hands this function itself to the board
 * templates, and two calls give two lists that share no mechanic object.
 */
#include "app/game_mechanics.hpp"

#include "game/mechanics/big_blocks/colour_boxes.hpp"
#include "game/mechanics/big_blocks/fill_up_blocks.hpp"
#include "game/mechanics/blocks/layered_blocks.hpp"
#include "game/mechanics/blocks/lily_generator_chocolate.hpp"
#include "game/mechanics/bomb_gems/bomb_gem_game_mechanic.hpp"
#include "game/mechanics/collectables/collectable_mechanics.hpp"
#include "game/mechanics/generators/rainbow_color_generators.hpp"
#include "game/mechanics/lamps/bonus_generators.hpp"
#include "game/mechanics/lamps/lamp_game_mechanic.hpp"
#include "game/mechanics/linked/linked_groups.hpp"
#include "game/mechanics/overlays/element_overlays.hpp"
#include "game/mechanics/scarabs/scarab_game_mechanic.hpp"

namespace Palvenor::App {

namespace Mechanics = Assets::Trellowin::Common::Mechanics;

// The board's 39 mechanics in slot order: the board asks them in this order, and the first that
// claims a cell or a piece handles its hits.
Game::Common::MechanicList MakeGameMechanics() {
  // The entries are pushed one by one because a unique_ptr cannot be copied out of a braced list.
  Game::Common::MechanicList list;
  // The slot comes from the order of the pushes; the numbers at the line ends are only notes. A
  // line put in between slots 4 and 5 would move KeyPath to 6 and everything after it up by one,
  // while the notes still showed the old numbers.
  list.push_back(std::make_unique<Mechanics::IceGameMechanic>());                            // 0
  list.push_back(std::make_unique<Mechanics::PoisonedIceGameMechanic>());                    // 1
  list.push_back(std::make_unique<Mechanics::MarshmallowGameMechanic>());                    // 2
  list.push_back(std::make_unique<Mechanics::ColorBoxGameMechanic>());                       // 3
  list.push_back(std::make_unique<Mechanics::HoneycombGameMechanic>());                      // 4
  list.push_back(std::make_unique<Mechanics::KeyPathGameMechanic>());                        // 5
  list.push_back(std::make_unique<Mechanics::LampGameMechanic>());                           // 6
  // The bomb and double generators stand before the plain bonus generator in slot 9, so a piece
  // that both slot 7 and slot 9 would claim goes to slot 7.
  list.push_back(std::make_unique<Mechanics::BonusBombGeneratorGameMechanic>());             // 7
  list.push_back(std::make_unique<Mechanics::BonusDoubleGeneratorGameMechanic>());           // 8
  list.push_back(std::make_unique<Mechanics::BonusGeneratorGameMechanic>());                 // 9
  list.push_back(std::make_unique<Mechanics::ConnectedObsGameMechanic>());                   // 10
  // Slots 11 and 28 have similar names but are separate classes with separate places; where both
  // would claim a piece, this one takes it.
  list.push_back(std::make_unique<Mechanics::MultilayerCollectableLayerGameMechanic>());     // 11
  list.push_back(std::make_unique<Mechanics::MultilayerCollectableWithDropGameMechanic>());  // 12
  // Comes ahead of the syrup in slot 17, so the generator is asked first.
  list.push_back(std::make_unique<Mechanics::SyrupGeneratorGameMechanic>());                 // 13
  list.push_back(std::make_unique<Mechanics::BigBombBoxGameMechanic>());                     // 14
  list.push_back(std::make_unique<Mechanics::WaterLilyGameMechanic>());                      // 15
  list.push_back(std::make_unique<Mechanics::ItemsGeneratorGameMechanic>());                 // 16
  list.push_back(std::make_unique<Mechanics::SyrupGameMechanic>());                          // 17
  list.push_back(std::make_unique<Mechanics::HoneyGameMechanic>());                          // 18
  list.push_back(std::make_unique<Mechanics::ChocolateGameMechanic>());                      // 19
  list.push_back(std::make_unique<Mechanics::BallGameMechanic>());                           // 20
  list.push_back(std::make_unique<Mechanics::CherryGameMechanics>());                        // 21
  list.push_back(std::make_unique<Mechanics::WatermelonGameMechanics>());                    // 22
  list.push_back(std::make_unique<Mechanics::ColorUnbreakableBoxGameMechanic>());            // 23
  list.push_back(std::make_unique<Mechanics::MultilayerBlockGameMechanic>());                // 24
  list.push_back(std::make_unique<Mechanics::MovableWaterlillyGameMechanic>());              // 25
  // Here too the generator is asked before the tile in slot 27, but the movable generator waits
  // until slot 36, after the tile.
  list.push_back(std::make_unique<Mechanics::RainbowTileGeneratorGameMechanic>());           // 26
  list.push_back(std::make_unique<Mechanics::RainbowTileGameMechanic>());                    // 27
  list.push_back(std::make_unique<Mechanics::NewMultilayerCollectableLayerGameMechanic>());  // 28
  list.push_back(std::make_unique<Mechanics::NMCollectableGeneratorGameMechanic>());         // 29
  list.push_back(std::make_unique<Mechanics::LampGeneratorGameMechanic>());                  // 30
  list.push_back(std::make_unique<Mechanics::ColorGeneratorGameMechanic>());                 // 31
  list.push_back(std::make_unique<Mechanics::LinkedObsGameMechanic>());                      // 32
  list.push_back(std::make_unique<Mechanics::LayeredObstacleGameMechanic>());                // 33
  list.push_back(std::make_unique<Mechanics::BombGemGameMechanic>());                        // 34
  list.push_back(std::make_unique<Mechanics::ScarabGameMechanic>());                         // 35
  list.push_back(std::make_unique<Mechanics::MovableRainbowTileGeneratorGameMechanic>());    // 36
  list.push_back(std::make_unique<Mechanics::ColorfulDropGameMechanic>());                   // 37
  // Slot 38 is the 39th entry, as the slots count from 0, and it gets only what the 38 before it
  // leave unclaimed. A mechanic added after this line takes slot 39 and moves no other.
  list.push_back(std::make_unique<Mechanics::MultiColorBoxGameMechanic>());                  // 38
  return list;
}

}  // namespace Palvenor::App
