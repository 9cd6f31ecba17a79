/*
 * Checks how the board's mechanics list hands out work: the board is given three recording
 * mechanics with overlapping claims, and their shared log is compared with an exact sequence. Each
 * test makes its own BoardWorld from the fixture's factory, draws a small board and then calls the
 * list directly or reads what building it logged. The log belongs to the fixture, so a test clears
 * it just before the step it measures; otherwise earlier notes would be part of the comparison.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "../support/board_world.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Testing {
namespace {

namespace Mechanics = Common::Mechanics;
using Common::ElementType;
using Common::GameBoard;
using Common::LevelTile;

using Log = std::vector<std::string>;

// Claims the cells of its elements and takes part in nothing.
class Bystander : public Mechanics::IGameMechanic {
 public:
  Bystander(std::string name, std::vector<ElementType> claims, Log& log)
      : name_(std::move(name)), claims_(std::move(claims)), log_(log) {}
  bool IsIce() const override { return ice; }
  bool IsObstacle() const override { return false; }
  bool IsComplexObstacle(const Common::SpecialBlock*) const override { return false; }
  // A null cell is claimed by nobody, which lets the list be asked about a cell outside the level.
  bool IsCurrentMechanic(const LevelTile* cell) const override {
    return cell && std::ranges::find(claims_, cell->elementType) != claims_.end();
  }
  bool IsCurrentMechanic(const Common::Tile*) const override { return false; }
  void Reset() override { Note("Reset"); }

  bool ice = false;

 protected:
  void Note(const std::string& what) { log_.push_back(fmt::format("{} {}", name_, what)); }
  std::string name_;

 private:
  std::vector<ElementType> claims_;
  // A reference to the fixture's log, shared by all three mechanics so that their notes fall into
  // one order. The log must outlive the world that owns them.
  Log& log_;
};

// Has every capability and notes each call.
class Participant final : public Bystander,
                          public Mechanics::IElementGameMechanic,
                          public Mechanics::IGameMechanicDelayAfterDestroy,
                          public Mechanics::ICheckBeforeTurnEnd,
                          public Mechanics::ITurnEndUpdate,
                          public Mechanics::IAfterLevelReset {
 public:
  Participant(std::string name, std::vector<ElementType> claims, Log& log, bool again = false,
              float delay = 0)
      : Bystander(std::move(name), std::move(claims), log), again_(again), delay_(delay) {}

  void DestroyElement(int, GameBoard&) override {}
  // Appends exactly one entry for each call, which keeps tileElements in step with the cell index.
  // The index is split by the level's width: in a row of four, index 2 is column 2, row 0.
  void CreateElement(GameBoard& board, const LevelTile&, int idx) override {
    Note(fmt::format("CreateElement {}", idx));
    board.tileElements.emplace_back(
        board.GetTile(idx % board.level.width, idx / board.level.width));
  }
  float DelayAfterDestroy() const override { return delay_; }
  // The wait of one frame between the two notes exposes overlap: checks started together would log
  // "1 Check", "2 Check" before either "Checked".
  Engine::Task<bool> CheckBeforeTurnEnd(Mechanics::BoardRef) override {
    Note("Check");
    co_await Engine::NextFrame();
    Note("Checked");
    co_return again_;
  }
  Engine::Task<> TurnEndUpdate(Mechanics::BoardRef) override {
    Note("Update");
    co_await Engine::Delay(0.1);
    Note("Updated");
  }
  void OnAfterLevelReset(GameBoard&) override { Note("AfterReset"); }

 private:
  bool again_;
  float delay_;
};

class MechanicDispatch : public ::testing::Test {
 protected:
  // The claims overlap on purpose: Ice2 belongs to 1 and 2, Honey to 0 and 2. The order of the
  // pushes is the slot order that the tests expect.
  Common::MechanicFactory Mechanics(bool firstAsksAgain) {
    return [this, firstAsksAgain] {
      Common::MechanicList list;
      list.push_back(std::make_unique<Bystander>("0", std::vector{ElementType::Honey}, log));
      list.push_back(std::make_unique<Participant>(
          "1", std::vector{ElementType::Ice, ElementType::Ice2}, log, firstAsksAgain, 0.2f));
      list.push_back(std::make_unique<Participant>(
          "2", std::vector{ElementType::Ice2, ElementType::Honey}, log, false, 0.5f));
      return list;
    };
  }
  Log log;
};

TEST_F(MechanicDispatch, ACellGoesToTheFirstCapableClaimantAndHooksToEveryOneInOrder) {
  BoardWorld world(Mechanics(false));
  // Drops whatever the mechanics noted while the world was constructed, so the log below comes
  // from Build alone.
  log.clear();
  world.Build({". . . ."}, {"I h i ."});
  EXPECT_EQ(log, Log({"0 Reset", "1 Reset", "2 Reset",
                      // Ice2 is claimed by 1 and 2: the lower slot wins. Honey is claimed by 0
                      // first, which makes no elements, so it goes on to 2. Nobody claims None.
                      "1 CreateElement 0", "2 CreateElement 1", "1 CreateElement 2", "1 AfterReset",
                      "2 AfterReset"}));
  auto& board = world.Board();
  ASSERT_EQ(board.tileElements.size(), 4u) << "a cell no mechanic claims still takes its place";
  EXPECT_FALSE(board.tileElements[3]);
  // The larger of 0.2 and 0.5, not their sum; slot 0 has no delay to offer.
  EXPECT_FLOAT_EQ(board.GameMechanics.LargestDelayAfterDestroy(), 0.5f);
}

TEST_F(MechanicDispatch, EveryTurnEndCheckIsAwaitedInOrderAndOneTrueAsksForMore) {
  for (bool firstAsksAgain : {false, true}) {
    BoardWorld world(Mechanics(firstAsksAgain));
    world.Build({"."});
    log.clear();
    auto check = world.Board().GameMechanics.CheckBeforeTurnEnd(world.board);
    // Each check waits one frame and the second begins after the first, so four frames leave room
    // for both.
    world.Step(4);
    ASSERT_TRUE(check.IsDone());
    // When the first says true the second still says false, so a result taken from the last answer
    // alone would fail here.
    EXPECT_EQ(check.Result(), firstAsksAgain);
    EXPECT_EQ(log, Log({"1 Check", "1 Checked", "2 Check", "2 Checked"}))
        << "a true answer does not spare the mechanics after it";
  }
}

TEST_F(MechanicDispatch, TurnEndUpdatesRunOneAfterAnother) {
  BoardWorld world(Mechanics(false));
  world.Build({"."});
  log.clear();
  auto update = world.Board().GameMechanics.TurnEndUpdate(world.board);
  // The first update ends at about 0.1 s and the second would end at about 0.2 s, so at 0.15 s the
  // second has begun but not finished. The next 0.1 s carries the clock past its end.
  world.Run(0.15);
  EXPECT_EQ(log, Log({"1 Update", "1 Updated", "2 Update"}));
  world.Run(0.1);
  EXPECT_TRUE(update.IsDone());
}

TEST_F(MechanicDispatch, IceIsAskedOfTheMechanicsWhoseCellsAreIce) {
  BoardWorld world(Mechanics(false));
  world.Build({". ."}, {"h i"});
  const auto& mechanics = world.Board().GameMechanics;
  EXPECT_FALSE(mechanics.IsIce(world.Board().level.TileAt(1, 0)));
  // Slot 1 claims Ice, the element at 1,0. Turning on its flag must change the answer for that
  // cell and leave 0,0 alone, because the honey there is claimed by slots 0 and 2, whose flags
  // stay false.
  dynamic_cast<Bystander&>(mechanics[1]).ice = true;
  EXPECT_TRUE(mechanics.IsIce(world.Board().level.TileAt(1, 0)));
  EXPECT_FALSE(mechanics.IsIce(world.Board().level.TileAt(0, 0)));
  EXPECT_FALSE(mechanics.IsIce(nullptr));
}

}  // namespace
}  // namespace Palvenor::Game::Testing
