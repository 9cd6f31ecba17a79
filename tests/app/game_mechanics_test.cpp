// The board asks its mechanics in the order the game hands them over, and the first that claims a
// cell or a piece handles it: two mechanics exchanged would change who handles what.

#include <gtest/gtest.h>

#include <typeinfo>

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

namespace Palvenor::Testing {
namespace {

namespace M = Assets::Trellowin::Common::Mechanics;

// Checks a list of mechanics against the types given as template arguments, where the position of
// a type is the slot it must hold. The single test passes the full expected order and the list
// that MakeGameMechanics returns. An added, removed or moved mechanic therefore fails until the
// argument list is changed in the same place.
template <class... Mechanic>
void ExpectSlots(const Game::Common::MechanicList& list) {
  // The sizes must agree before any slot is read: the fold below indexes the list once for each
  // expected type, and a shorter list would be read past its end.
  ASSERT_EQ(list.size(), sizeof...(Mechanic));
  // The comma fold runs its lambdas from left to right, so this counter stays in step with the
  // types.
  std::size_t slot = 0;
  (
      [&] {
        const Game::Common::Mechanics::IGameMechanic& held = *list[slot];
        // For a polymorphic object typeid gives the dynamic type, so a class derived from the
        // expected one does not match.
        EXPECT_TRUE(typeid(held) == typeid(Mechanic))
            << "slot " << slot << " holds " << typeid(held).name();
        ++slot;
      }(),
      ...);
}

TEST(GameMechanics, TheGameHandsTheBoardItsThirtyNineMechanicsInTheirSlots) {
  // Slots count from zero: IceGameMechanic is slot 0, LampGameMechanic slot 6 and
  // MultiColorBoxGameMechanic slot 38.
  ExpectSlots<M::IceGameMechanic, M::PoisonedIceGameMechanic, M::MarshmallowGameMechanic,
              M::ColorBoxGameMechanic, M::HoneycombGameMechanic, M::KeyPathGameMechanic,
              M::LampGameMechanic, M::BonusBombGeneratorGameMechanic,
              M::BonusDoubleGeneratorGameMechanic, M::BonusGeneratorGameMechanic,
              M::ConnectedObsGameMechanic, M::MultilayerCollectableLayerGameMechanic,
              M::MultilayerCollectableWithDropGameMechanic, M::SyrupGeneratorGameMechanic,
              M::BigBombBoxGameMechanic, M::WaterLilyGameMechanic, M::ItemsGeneratorGameMechanic,
              M::SyrupGameMechanic, M::HoneyGameMechanic, M::ChocolateGameMechanic,
              M::BallGameMechanic, M::CherryGameMechanics, M::WatermelonGameMechanics,
              M::ColorUnbreakableBoxGameMechanic, M::MultilayerBlockGameMechanic,
              M::MovableWaterlillyGameMechanic, M::RainbowTileGeneratorGameMechanic,
              M::RainbowTileGameMechanic, M::NewMultilayerCollectableLayerGameMechanic,
              M::NMCollectableGeneratorGameMechanic, M::LampGeneratorGameMechanic,
              M::ColorGeneratorGameMechanic, M::LinkedObsGameMechanic,
              M::LayeredObstacleGameMechanic, M::BombGemGameMechanic, M::ScarabGameMechanic,
              M::MovableRainbowTileGeneratorGameMechanic, M::ColorfulDropGameMechanic,
              M::MultiColorBoxGameMechanic>(App::MakeGameMechanics());
}

}  // namespace
}  // namespace Palvenor::Testing
