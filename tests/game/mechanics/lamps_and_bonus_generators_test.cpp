/*
 * Charges lamps and bonus generators by repeated hits and checks which gems they change when the
 * turn ends. Build lays blocks over a gem board, Hit moves a block through its stages and then
 * charges it, and EndTurn lets the mechanics pick gems one after another in slot order. Count then
 * sorts the gems on the board by kind, so a test compares totals and doesn't depend on which cells
 * were picked. A generator is charged only by a third hit: two for the stages and one for the
 * charge.
 */
#include <gtest/gtest.h>

#include <map>

#include <fmt/format.h>

#include "../support/board_world.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/lamp_activated.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/mechanics/lamps/bonus_generators.hpp"
#include "game/mechanics/lamps/lamp_game_mechanic.hpp"
#include "game/model/level_tiles.hpp"

namespace Palvenor::Game::Testing {
namespace {

namespace M = Assets::Trellowin::Common::Mechanics;
using Common::SpecialBlockType;
using enum Common::SpecialBlockType;

// The lamp and the three bonus generators in their slot order.
Common::MechanicList Generators() {
  // The order is part of the tests: the slot numbers in the stage cases and the lookup in Lamps
  // depend on it, and so does which generator picks first at the turn end.
  return MechanicsOf<M::LampGameMechanic, M::BonusBombGeneratorGameMechanic,
                     M::BonusDoubleGeneratorGameMechanic, M::BonusGeneratorGameMechanic>();
}

// Every board has a move (the R R B R row), so the set-up never reshuffles it.
const std::vector<std::string> kGems = {"R R B R G",  //
                                        "G Y O P Y",  //
                                        "B P G O B"};

struct Products {
  int plain = 0, lamp = 0, striped = 0, horizontal = 0, wrapped = 0;
};

class LampsAndBonusGenerators : public ::testing::Test {
 protected:
  LampsAndBonusGenerators() : world(Generators) { world.Reseed(11); }

  void Build(const std::map<std::pair<int, int>, SpecialBlockType>& blocks,
             const std::vector<std::string>& gems = kGems) {
    Common::Level level = LevelFromText(gems);
    for (const auto& [cell, type] : blocks) {
      auto block = std::make_unique<Common::SpecialBlockTile>();
      block->type = type;
      level.tiles[cell.first + cell.second * level.width] = std::move(block);
    }
    world.Build(std::move(level));
  }

  Common::GameBoard& Board() { return world.Board(); }
  Engine::GameObject* At(int x, int y) { return Board().GetTile(x, y); }
  int BlockAt(int x, int y) {
    const auto* piece = At(x, y);
    const auto* block = piece ? piece->GetComponent<Common::SpecialBlock>() : nullptr;
    return block ? static_cast<int>(block->type) : -1;
  }
  std::string SpriteAt(int x, int y) {
    return At(x, y)->GetComponent<Engine::SpriteRenderer>()->SpriteName();
  }
  void Hit(int x, int y, int times = 1) {
    // The piece is looked up again for each hit, so if a stage puts a new object in the cell, the
    // next hit reaches that one.
    for (int i = 0; i < times; ++i) Board().DestroySpecialBlocksInternal(At(x, y), false, nullptr);
  }
  void EndTurn() {
    // Each mechanic that picked anything waits for its sparks, one after another.
    auto done = Board().GameMechanics.TurnEndUpdate(world.board);
    // Four mechanics can each wait once, so four rounds are enough; the extra 0.05 carries each
    // round just past the wait. The loop stops early when fewer of them had work.
    for (int wait = 0; wait < 4 && !done.IsDone(); ++wait) world.Run(M::kSpawnWaitSeconds + 0.05);
    ASSERT_TRUE(done.IsDone());
  }
  int Counted(SpecialBlockType type) { return Board().gameState.collectedSpecialBlocks[type]; }
  Products Count() {
    Products p;
    for (const auto& entry : Board().tiles) {
      const auto* piece = entry.TryGet();
      const auto* candy = piece ? piece->GetComponent<Common::Candy>() : nullptr;
      if (!candy) continue;
      // The special kinds are asked for first, because the plain and lamp counts are for what
      // remains. A lamp candy differs from a plain gem only by its flag here, and colour bombs add
      // to none of these totals.
      if (const auto* s = piece->GetComponent<Common::StripedCandy>()) {
        ++p.striped;
        p.horizontal += s->direction == Common::StripeDirection::Horizontal;
      } else if (piece->GetComponent<Common::WrappedCandy>()) {
        ++p.wrapped;
      } else if (candy->isFromLamp) {
        ++p.lamp;
      } else {
        ++p.plain;
      }
    }
    return p;
  }
  M::LampGameMechanic& Lamps() {
    // The cast throws if slot 0 holds another mechanic, so a changed order fails loudly.
    return dynamic_cast<M::LampGameMechanic&>(Board().GameMechanics[0]);
  }

  BoardWorld world;
};

// Traced for the lamp: the first hit gives LampActive and counts one Lamp, the second gives
// LampActive2 with its empty sprite, the third switches to the Charged sprite, and the fourth
// changes nothing. The charged stage isn't counted yet; that happens at the reset when the turn
// ends.
TEST_F(LampsAndBonusGenerators, EachHitMovesAStageOnAndTheLastStageChargesOnceATurn) {
  struct Case {
    SpecialBlockType first, active, charged;
    std::size_t slot;
  };
  const Case cases[] = {
      {Lamp, LampActive, LampActive2, 0},
      {BonusBombGenerator, BonusBombGeneratorActivated, BonusBombGeneratorActivated2, 1},
      {BonusDoubleGenerator, BonusDoubleGeneratorActivated, BonusDoubleGeneratorActivated2, 2},
      {BonusGenerator, BonusGeneratorActivated, BonusGeneratorActivated2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.first));
    Build({{{4, 2}, c.first}});
    auto& mechanic = Board().GameMechanics[c.slot];
    EXPECT_TRUE(mechanic.IsComplexObstacle(At(4, 2)->GetComponent<Common::SpecialBlock>()));
    Hit(4, 2);
    EXPECT_EQ(BlockAt(4, 2), static_cast<int>(c.active));
    EXPECT_EQ(Counted(c.first), 1);
    Hit(4, 2);
    EXPECT_EQ(BlockAt(4, 2), static_cast<int>(c.charged));
    EXPECT_EQ(SpriteAt(4, 2), fmt::format("Game/{}", Engine::EnumName(c.charged)))
        << "the last stage comes in empty";
    auto* charged = At(4, 2);
    Hit(4, 2, 2);
    EXPECT_EQ(At(4, 2), charged) << "a charge keeps the object and its cell";
    EXPECT_EQ(SpriteAt(4, 2), fmt::format("Game/{}Charged", Engine::EnumName(c.charged)));
    EXPECT_EQ(Counted(c.charged), 0) << "a charge counts nothing";
    if (c.slot == 0) EXPECT_EQ(Lamps().createCandiesFromLamp, 3) << "a second charge adds none";
  }
}

TEST_F(LampsAndBonusGenerators, AChargedLampTurnsThreeGemsIntoLampCandiesAtTheTurnEnd) {
  Build({{{4, 2}, Lamp}});
  Hit(4, 2, 3);
  EndTurn();
  EXPECT_EQ(BlockAt(4, 2), static_cast<int>(Lamp));
  EXPECT_EQ(SpriteAt(4, 2), "Game/Lamp");
  EXPECT_EQ(Count().lamp, 3);
  EXPECT_EQ(Counted(LampActive2), 1) << "the reset counts and scores the charged stage";
  EXPECT_EQ(Lamps().createCandiesFromLamp, 0);
  EXPECT_TRUE(Lamps().activatedLamps.Empty());

  EndTurn();
  EXPECT_EQ(Count().lamp, 3) << "an uncharged turn end changes nothing";
  // Three more hits are needed because the reset put the lamp back at its first stage.
  Hit(4, 2, 3);
  EndTurn();
  EXPECT_EQ(Counted(LampActive2), 2) << "each reset counts again";
}

TEST_F(LampsAndBonusGenerators, TwoChargedLampsChangeSixGems) {
  Build({{{0, 2}, Lamp}, {{4, 2}, Lamp}});
  Hit(0, 2, 3);
  Hit(4, 2, 3);
  // Each lamp adds its three picks to one shared total, and the six gems must be different ones or
  // fewer lamp candies would be found.
  EXPECT_EQ(Lamps().createCandiesFromLamp, 6);
  EndTurn();
  EXPECT_EQ(Count().lamp, 6);
  EXPECT_EQ(BlockAt(0, 2), static_cast<int>(Lamp));
  EXPECT_EQ(BlockAt(4, 2), static_cast<int>(Lamp));
}

TEST_F(LampsAndBonusGenerators, FewerCandidatesThanPicksChangeWhatThereIsAndSpecialsStay) {
  // A bomb gem is a gem a generator may pick; striped, wrapped and colour bombs never are.
  const std::vector<std::string> gems = {"R- B+ * Rb",  //
                                         "G| Y+ * G"};
  Build({{{2, 0}, Lamp}}, gems);
  Hit(2, 0, 3);
  EndTurn();
  // The lamp replaces a colour bomb at (2, 0), and its three picks meet only two candidates, the
  // bomb gem and the plain green one. Both change, and the two striped and two wrapped gems are
  // left as drawn.
  const Products p = Count();
  EXPECT_EQ(p.lamp, 2);
  EXPECT_EQ(p.striped, 2);
  EXPECT_EQ(p.wrapped, 2);
  EXPECT_EQ(BlockAt(2, 0), static_cast<int>(Lamp)) << "the lamp resets all the same";
  EXPECT_EQ(Counted(LampActive2), 1);
}

TEST_F(LampsAndBonusGenerators, EachBonusGeneratorMakesItsOwnSpecialGems) {
  struct Case {
    std::vector<SpecialBlockType> charged;
    int striped, wrapped;
  };
  const Case cases[] = {
      {{BonusGenerator}, 2, 0},
      {{BonusBombGenerator}, 0, 2},
      {{BonusDoubleGenerator}, 1, 1},
      {{BonusDoubleGenerator, BonusDoubleGenerator}, 2, 2},
      {{BonusBombGenerator, BonusGenerator}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        fmt::format("{} generators, first {}", c.charged.size(), Engine::EnumName(c.charged[0])));
    std::map<std::pair<int, int>, SpecialBlockType> blocks;
    // Generators stand four columns apart in the bottom row, at (0, 2) and (4, 2). The board is
    // five wide, so a case can hold two at most; a third would land at column 8, outside it.
    for (std::size_t i = 0; i < c.charged.size(); ++i)
      blocks[{static_cast<int>(i) * 4, 2}] = c.charged[i];
    Build(blocks);
    for (std::size_t i = 0; i < c.charged.size(); ++i) Hit(static_cast<int>(i) * 4, 2, 3);
    EndTurn();
    const Products p = Count();
    EXPECT_EQ(p.striped, c.striped);
    EXPECT_EQ(p.wrapped, c.wrapped);
    for (std::size_t i = 0; i < c.charged.size(); ++i)
      EXPECT_EQ(BlockAt(static_cast<int>(i) * 4, 2), static_cast<int>(c.charged[i]));
  }
}

TEST_F(LampsAndBonusGenerators, ADoubleGeneratorsFirstPickBecomesStriped) {
  // One plain gem only, so the double generator's only pick is its first.
  const std::vector<std::string> gems = {"R- B+ * R", "G| Y+ * *"};
  // Several seeds show that the striped result comes from the order of the picks and not from
  // chance. The two striped gems drawn become three, while the wrapped ones stay at two.
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    world.Reseed(seed);
    Build({{{2, 0}, BonusDoubleGenerator}}, gems);
    Hit(2, 0, 3);
    EndTurn();
    const Products p = Count();
    EXPECT_EQ(p.striped, 3);
    EXPECT_EQ(p.wrapped, 2);
    EXPECT_EQ(Counted(BonusDoubleGeneratorActivated2), 1);
  }
}

TEST_F(LampsAndBonusGenerators, ALaterGeneratorPicksWhatAnEarlierOneMadeUnlessItIsSpecial) {
  // One plain gem: the lamp makes it a lamp candy, the bomb generator then a wrapped gem, and
  // the striped-gem generator after it finds nothing left to pick but still resets.
  const std::vector<std::string> gems = {"R- B+ * R", "G| Y+ * *", "B- * * *"};
  Build({{{1, 2}, Lamp}, {{2, 2}, BonusBombGenerator}, {{3, 2}, BonusGenerator}}, gems);
  Hit(1, 2, 3);
  Hit(2, 2, 3);
  Hit(3, 2, 3);
  EndTurn();
  // The lone plain gem at (3, 0) passes through the lamp and then the bomb generator. So the
  // wrapped count goes from two to three, no lamp candy is left, and the three striped gems are
  // just those drawn.
  const Products p = Count();
  EXPECT_EQ(p.lamp, 0);
  EXPECT_EQ(p.plain, 0);
  EXPECT_EQ(p.wrapped, 3);
  EXPECT_EQ(p.striped, 3);
  EXPECT_EQ(Counted(BonusGeneratorActivated2), 1);
  EXPECT_EQ(BlockAt(3, 2), static_cast<int>(BonusGenerator));
}

}  // namespace
}  // namespace Palvenor::Game::Testing
