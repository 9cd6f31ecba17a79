#include <gtest/gtest.h>

#include <set>

#include <fmt/format.h>

#include "../support/board_world.hpp"
#include "engine/anim/animator.hpp"
#include "game/board/gameplay_suggestions.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::GameBoard;
using Strings = std::vector<std::string>;

class Hint : public ::testing::Test {
 protected:
  void Build(const Strings& board) {
    world.Build(board);
    auto& object = world.game.world.CreateObject("CoreGameplay");
    object.AddComponent<GameplaySuggestions>().gameBoard = world.board;
    world.Step();
  }
  GameBoard& Board() { return world.Board(); }
  void Publish() { Board().CheckExistenceOfPossibleSwaps(); }

  // The cells whose pieces pulse, as x,y, row by row.
  Strings Hinted() {
    Strings cells;
    for (int y = 0; y < Board().level.height; ++y)
      for (int x = 0; x < Board().level.width; ++x) {
        auto* piece = Board().GetTile(x, y);
        auto* animator = piece ? piece->GetComponent<Engine::Animator>() : nullptr;
        if (animator && animator->IsInState(Common::Tile::kSuggestedMatchTrigger))
          cells.push_back(fmt::format("{},{}", x, y));
      }
    return cells;
  }

  BoardWorld world;
};

// A line to make on the left; the two special pieces side by side on the right win anyway.
TEST_F(Hint, ASwappableSpecialPairIsHintedBeforeAnyLine) {
  Build({"R G R B  Y", "B R B O- G+", "Y O P B  O"});
  Publish();
  ASSERT_FALSE(Board().possibleSwaps.empty());
  world.Run(GameplaySuggestions::kWaitSeconds + 0.1);
  EXPECT_EQ(Hinted(), Strings({"3,1", "4,1"}));
}

// Every publication clears what shows and starts the wait again: the board's next recount, that
// is the player's next move.
TEST_F(Hint, TheHintShowsOnlyWhenTheBoardHasRestedSinceItsLastCount) {
  Build({"R G R", "B R B", "Y O P"});
  Publish();
  world.Run(5);
  Publish();
  world.Run(GameplaySuggestions::kWaitSeconds - 5 + 0.5);
  EXPECT_TRUE(Hinted().empty()) << "8 s after the first count, 3.5 s after the second";
  world.Run(5);
  EXPECT_EQ(Hinted(), Strings({"0,0", "2,0", "1,1"}));
  Publish();
  world.Step(2);
  EXPECT_TRUE(Hinted().empty()) << "a count clears the hint on show";
}

TEST_F(Hint, ATutorialSilencesTheHint) {
  Build({"R G R", "B R B", "Y O P"});
  Publish();
  world.Run(6);
  Board().IsTutorialMode = true;
  world.Run(3);
  EXPECT_TRUE(Hinted().empty()) << "the pending hint does not show during the tutorial";
  Publish();
  world.Run(GameplaySuggestions::kWaitSeconds + 1);
  EXPECT_TRUE(Hinted().empty()) << "nor does one counted during it";
  Board().IsTutorialMode = false;
  Publish();
  world.Run(GameplaySuggestions::kWaitSeconds + 0.1);
  EXPECT_FALSE(Hinted().empty());
}

TEST_F(Hint, AnyOfTheLinesMayBeHinted) {
  // Four lines to make: a red moved in beside each red pair.
  Build({"R R G R R Y R R", "B O B P Y B G O"});
  std::set<Strings> seen;
  for (int round = 0; round < 24; ++round) {
    Publish();
    world.Run(GameplaySuggestions::kWaitSeconds + 0.1);
    seen.insert(Hinted());
  }
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace Palvenor::Game::Testing
