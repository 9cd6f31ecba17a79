/*
 * Checks boosters at two levels: one test calls Resolve on the booster objects directly and
 * compares the rows, while the others arm the screen and send taps or drags as a player would. The
 * fixture keeps one world for a whole test and rebuilds the board in it. What a booster cost is
 * read back from stored counts, spend events, sounds, the move limit and a turn counter. Tests
 * that need a forbidden piece build the board first and then point the shared slot at one of its
 * pieces, since the mechanic stub is created before those pieces exist.
 */
#include <gtest/gtest.h>

#include "engine/core/services.hpp"
#include "game/board/boosters/boosters.hpp"
#include "game/board/pieces/candy.hpp"
#include "play_world.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::BoosterType;
using Common::GameBoard;
using Strings = std::vector<std::string>;

// Forbids boosters on the piece it is given and makes it the cell of a 2x2 block.
class BigBlockStub final : public Common::Mechanics::IGameMechanic,
                           public Common::Mechanics::IBoosterAlteredGameMechanic,
                           public Common::Mechanics::IMoreThanOneTileSizeGameMechanic {
 public:
  // The slot is shared and read again at each call, so a test can choose the piece after the stub
  // has been handed over.
  explicit BigBlockStub(std::shared_ptr<Engine::GameObject*> big) : big_(std::move(big)) {}
  bool IsIce() const override { return false; }
  bool IsObstacle() const override { return false; }
  bool IsComplexObstacle(const Common::SpecialBlock*) const override { return false; }
  bool IsCurrentMechanic(const Common::LevelTile*) const override { return false; }
  bool IsCurrentMechanic(const Common::Tile* tile) const override {
    return tile && &tile->GetGameObject() == *big_;
  }
  void Reset() override {}
  // True for whatever tile is asked about; only IsCurrentMechanic narrows the stub to the one
  // piece in the slot.
  bool IsBoosterDisabledForTile(const Common::Tile*) const override { return true; }
  bool IsMoreThanOneTileSize(const Engine::GameObject* tile) const override {
    // The null check matters while the slot is still null: without it a null piece would equal the
    // unset slot and count as a big block.
    return tile && tile == *big_;
  }
  bool IsMoreThanOneTileSize(const Common::LevelTile*) const override { return false; }

 private:
  std::shared_ptr<Engine::GameObject*> big_;
};

// The red at 3,2 swapped with the green beside it lines up three reds.
const Strings kBoard = {"R G B Y",  //
                        "G B Y G",  //
                        "R R G R"};

class Boosters : public ::testing::Test {
 protected:
  // The lambda copies the shared pointer, so a stub it creates and the fixture look at the same
  // slot.
  Boosters()
      : play([big = big] {
          Common::MechanicList list;
          list.push_back(std::make_unique<BigBlockStub>(big));
          return list;
        }) {
    // Added once, ahead of the Build calls in the tests; the final test's count of 1 depends on
    // the listener outliving a Build.
    board().OnTurn.AddListener([this] { ++turns; });
  }
  GameBoard& board() { return play.Board(); }
  // Stores the count under the enum's numeric value, then gives the one button its type and arms
  // the screen with it. Calling it again overwrites the count.
  void Arm(BoosterType type, int stored) {
    Engine::Prefs().SetInt(fmt::format("num_boosters_{}", static_cast<int>(type)), stored);
    play.button->type = type;
    play.screen->Arm(*play.button);
  }
  std::int64_t Stored(BoosterType type) {
    // The default of -1 tells a count that was never written from one that was spent down to 0.
    return Engine::Prefs().GetInt(fmt::format("num_boosters_{}", static_cast<int>(type)), -1);
  }
  // Item names in the order their events were sent, over the whole test, so back() is the latest
  // booster spent.
  std::vector<std::string> SpentItems() {
    std::vector<std::string> items;
    for (const auto& event : play.world.game.SentEvents("spend_virtual_currency"))
      for (const auto& param : event.params)
        if (param.name == "item_name") items.push_back(std::get<std::string>(param.value));
    return items;
  }

  // Must stay declared above play: members are initialised in declaration order, and play's
  // initialiser copies this pointer.
  std::shared_ptr<Engine::GameObject*> big = std::make_shared<Engine::GameObject*>(nullptr);
  PlayWorld play;
  int turns = 0;
};

TEST_F(Boosters, EachBoosterTakesItsCells) {
  struct Case {
    const char* name;
    std::unique_ptr<Common::Booster> booster;
    glm::ivec2 cell;
    Strings after;
  };
  Case cases[] = {
      {"the lollipop takes the piece",
       std::make_unique<Common::LollipopBooster>(),
       {1, 1},
       {"R G B Y", "G . Y G", "R R G R"}},
      {"the bomb takes the square around it",
       std::make_unique<Common::BombBooster>(),
       {2, 1},
       {"R . . .", "G . . .", "R . . ."}},
      {"in a corner only the square's cells on the board",
       std::make_unique<Common::BombBooster>(),
       {0, 0},
       {". . B Y", ". . Y G", "R R G R"}},
      {"the cross takes its row and its column",
       std::make_unique<Common::CrossBooster>(),
       {1, 1},
       {"R . B Y", ". . . .", "R . G R"}},
      {"the colour bomb takes the piece's place",
       std::make_unique<Common::ColorBombBooster>(),
       {2, 0},
       {"R G * Y", "G B Y G", "R R G R"}},
  };
  for (auto& c : cases) {
    play.Build(kBoard);
    // No time is run after Resolve, so the rows still show the holes. The bomb at 2,1 takes x 1 to
    // 3 and y 0 to 2, which leaves only the first column.
    c.booster->Resolve(board(), *board().GetTile(c.cell.x, c.cell.y));
    EXPECT_EQ(play.Rows(), TextBoard::Normalized(c.after)) << c.name;
  }
}

TEST_F(Boosters, ABoosterSpendsOneStoredBoosterAndNoMove) {
  struct Case {
    BoosterType type;
    int stored;
    int left;
    const char* spent;
    const char* sound;
  };
  const Case cases[] = {
      {BoosterType::Cross, 2, 1, "Cross", "BombBooster"},
      {BoosterType::Lollipop, 1, 0, "Lollipop", "LollipopBooster"},
      {BoosterType::Bomb, 0, 0, "Bomb", "BombBooster"},
  };
  int disabled = 0;
  for (const auto& c : cases) {
    play.Build(kBoard);
    Arm(c.type, c.stored);
    // Sounds add up across the cases, and Cross and Bomb share one, so the check is on the
    // difference and not on a total.
    const int heard = play.Played(c.sound);
    play.Tap(1, 1);
    EXPECT_EQ(Stored(c.type), c.left) << "a count never goes below 0";
    EXPECT_EQ(play.button->amounts.back(), c.left);
    EXPECT_EQ(board().boosterUsing[c.type], 1);
    EXPECT_EQ(SpentItems().back(), c.spent);
    EXPECT_EQ(play.Played(c.sound), heard + 1);
    // The world outlives each case, so the number of times booster mode was closed has to rise by
    // exactly one per pass.
    EXPECT_EQ(play.screen->disabled, ++disabled);
    play.Run(2);
    EXPECT_FALSE(board().inputLocked) << "the turn ran to rest";
    EXPECT_EQ(board().currentLimit, 20);
  }
  EXPECT_EQ(turns, 0);
}

TEST_F(Boosters, ARefusedTargetEndsBoosterModeWithNothingSpent) {
  play.Build(kBoard);
  auto& cover = play.world.game.world.CreateObject("Cover");
  // Covers the whole cell, so the press at 3,2 lands on the cover and not on the piece that lies
  // there.
  cover.AddComponent<Engine::BoxCollider2D>().size = {PlayWorld::kCell, PlayWorld::kCell};
  cover.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(1);
  cover.GetTransform().SetPosition(board().tilePositions[board().CellIndex(3, 2)]);
  play.PlaceBlock<Common::Unbreakable>(0, 0);
  play.PlaceBlock<Common::Collectable>(1, 0).destructable = false;
  *big = board().GetTile(2, 0);
  // Targets are given in pixels because the first one lies on no cell at all.
  struct Case {
    const char* name;
    glm::vec2 pixel;
  };
  const Case cases[] = {
      {"nothing under the finger", {-5000, -5000}},      {"an untagged cover", play.Pixel(3, 2)},
      {"an unbreakable block", play.Pixel(0, 0)},        {"a fixed collectable", play.Pixel(1, 0)},
      {"a mechanic forbids boosters", play.Pixel(2, 0)},
  };
  int disabled = 0;
  for (const auto& c : cases) {
    Arm(BoosterType::Lollipop, 3);
    // Press and release fall in the same frame, which makes a complete tap at a raw pixel.
    play.Frame({.pointer = c.pixel, .pressed = true, .released = true});
    EXPECT_FALSE(play.screen->boosterMode) << c.name;
    EXPECT_EQ(play.screen->disabled, ++disabled) << c.name;
  }
  // A plain piece on the same board is still accepted, so the refusals come from the targets and
  // not from the stub forbidding everything.
  EXPECT_TRUE(board().CanApplyBooster(board().GetTile(1, 1)));
  // Arm writes 3 again on each pass, so this speaks for the last target; the empty list of spend
  // events covers all five.
  EXPECT_EQ(Stored(BoosterType::Lollipop), 3);
  EXPECT_TRUE(SpentItems().empty());
}

TEST_F(Boosters, TheColourBombBoosterOnABlockStaysArmedForTheNextTap) {
  play.Build(kBoard);
  play.PlaceBlock(0, 0);
  Arm(BoosterType::ColorBomb, 1);
  play.Tap(0, 0);
  // The sound is heard although this tap changes nothing and the stored booster is kept.
  EXPECT_EQ(play.Played("ColorBombBooster"), 1);
  EXPECT_TRUE(play.screen->boosterMode);
  EXPECT_EQ(Stored(BoosterType::ColorBomb), 1);
  play.Tap(2, 1);
  EXPECT_FALSE(play.screen->boosterMode);
  EXPECT_EQ(Stored(BoosterType::ColorBomb), 0);
  EXPECT_NE(board().GetTile(2, 1)->GetComponent<Common::ColorBomb>(), nullptr);
}

TEST_F(Boosters, TheSwitchExchangesAnyNeighboursOnceAndIsSpentWhenTheyArrive) {
  play.Build(kBoard);
  // Pointers, not colours, are kept, so the checks below follow these two pieces themselves.
  Engine::GameObject* red = board().GetTile(0, 0);
  Engine::GameObject* green = board().GetTile(1, 0);
  Arm(BoosterType::Switch, 2);
  play.Drag(0, 0, 1, 0);
  EXPECT_EQ(board().GetTile(1, 0), red) << "no line is needed";
  EXPECT_EQ(board().GetTile(0, 0), green);
  EXPECT_TRUE(play.screen->boosterMode);
  // Its own exchange is still on the way: the booster cannot be used again meanwhile.
  play.Release(1, 0);
  // Yellow at 2,1 would become green if this second exchange were let through.
  play.Drag(2, 1, 2, 2);
  EXPECT_EQ(board().GetTile(2, 1)->GetComponent<Common::Candy>()->color,
            Common::CandyColor::Yellow);
  play.Run(0.25);
  EXPECT_FALSE(play.screen->boosterMode);
  EXPECT_EQ(Stored(BoosterType::Switch), 1);
  EXPECT_EQ(SpentItems(), Strings({"Switch"}));
  EXPECT_EQ(board().GetTile(1, 0), red) << "the pieces stay exchanged";
  EXPECT_FALSE(board().inputLocked);
  EXPECT_EQ(board().currentLimit, 20);
  EXPECT_EQ(turns, 0);
  EXPECT_EQ(play.Played("Error"), 0);
}

TEST_F(Boosters, TheSwitchTearsNoCellOutOfABigBlock) {
  play.Build(kBoard);
  *big = board().GetTile(1, 1);
  Arm(BoosterType::Switch, 2);
  // Pressing on the block ends booster mode, so the second half has to arm again; dragging onto
  // the block leaves the mode on.
  play.Drag(1, 1, 1, 0);
  EXPECT_FALSE(play.screen->boosterMode) << "pressed on the block";
  Arm(BoosterType::Switch, 2);
  play.Release(1, 0);
  play.Drag(1, 0, 1, 1);
  EXPECT_TRUE(play.screen->boosterMode) << "dragged onto the block";
  // Twice the time that completes an exchange in the test above, so a wrongly started one would
  // show in the rows and the count.
  play.Run(0.5);
  EXPECT_EQ(Stored(BoosterType::Switch), 2);
  EXPECT_EQ(play.Rows(), TextBoard::Normalized(kBoard));
}

TEST_F(Boosters, NoSwapOrBoosterIsTakenUntilTheBoardIsAtRest) {
  // A colour bomb with a striped gem waits for its striped gems to fire.
  play.Build({"R  G  B  Y  R", "G  *  R- Y  B", "R  B  G  Y  G"});
  play.Drag(1, 1, 2, 1);
  // One frame past the swap: the pieces have arrived, but the lock is still held by the
  // combination.
  play.Run(PlayWorld::kSwap + GameWorld::kFrame);
  ASSERT_FALSE(board().currentlySwapping);
  ASSERT_TRUE(board().inputLocked) << "the combination is still waiting to fire";
  play.Release(2, 1);
  play.Drag(3, 2, 4, 2);
  EXPECT_FALSE(board().currentlySwapping);
  Arm(BoosterType::Lollipop, 1);
  play.Tap(4, 0);
  EXPECT_TRUE(play.screen->boosterMode) << "the booster stays armed";
  EXPECT_EQ(Stored(BoosterType::Lollipop), 1);
  play.Run(3);
  ASSERT_FALSE(board().inputLocked);
  play.Tap(4, 0);
  EXPECT_EQ(Stored(BoosterType::Lollipop), 0);
  // The one turn belongs to the combination; the lollipop adds none.
  EXPECT_EQ(turns, 1);
}

}  // namespace
}  // namespace Palvenor::Game::Testing
