// The autoplay players choose from the board's offered moves alone: the random one any of them,
// the greedy one what serves a goal, makes a special piece or fires two together. And the
// tool's table adds the games of a level up.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "app/autoplay.hpp"
#include "app/autoplay_bots.hpp"

namespace Palvenor::Testing {
namespace {

using App::BoardView;

// A board seen by a bot: one token a cell ("R" a red gem, "R-" striped, "R+" wrapped, "*" a
// colour bomb, "X" a marshmallow, "." empty), with the moves it offers and its goals.
BoardView View(const std::vector<std::string>& rows, std::vector<BoardView::Move> swaps,
               std::vector<std::string> openGoals = {}) {
  static const std::map<char, std::string> kColors = {{'R', "Red"},    {'G', "Green"},
                                                      {'B', "Blue"},   {'Y', "Yellow"},
                                                      {'O', "Orange"}, {'P', "Purple"}};
  BoardView view;
  for (const auto& row : rows) {
    std::istringstream tokens(row);
    int width = 0;
    for (std::string token; tokens >> token; ++width) {
      BoardView::Cell cell;
      if (token == "*")
        cell.piece = "ColorBomb";
      else if (token == "X")
        cell.piece = "Marshmallow";
      else if (token != ".") {
        cell.piece = kColors.at(token[0]) + "Candy";
        if (token.size() > 1) cell.piece += token[1] == '-' ? "HorizontalStriped" : "Wrapped";
      }
      view.cells.push_back(cell);
    }
    view.width = width;
    ++view.height;
  }
  view.ready = true;
  view.swaps = std::move(swaps);
  for (auto& goal : openGoals) view.goals.push_back({std::move(goal), false});
  return view;
}

std::set<int> Cells(BoardView::Move move) {
  return {move[0], move[1]};
}

std::set<int> GreedyPick(const BoardView& view) {
  std::mt19937_64 random(7);
  return Cells(App::ChooseMove(App::BotKind::Greedy, view, random));
}

TEST(GreedyBot, FiresTwoSpecialPiecesBeforeMakingALine) {
  const auto view = View({"R  R  G  R", "B  Y  R- B+", "G  O  P  Y"}, {{2, 3}, {6, 7}});
  EXPECT_EQ(GreedyPick(view), (std::set<int>{6, 7}));
}

TEST(GreedyBot, MakesTheLongestLineItSees) {
  // Cell 7's red up into row 0 makes five in a row; cell 13's yellow three of a goal's colour.
  const auto view = View({"R  R  B  R  R", "G  O  R  P  B", "Y  Y  G  Y  O"}, {{2, 7}, {12, 13}},
                         {"Collect 9 Yellow"});
  EXPECT_EQ(GreedyPick(view), (std::set<int>{2, 7}));
}

TEST(GreedyBot, OfTwoEqualLinesTakesTheOneAGoalAsksFor) {
  const auto view =
      View({"R  R  B  Y  Y  P", "G  O  R  P  B  Y"}, {{2, 8}, {5, 11}}, {"Collect 9 Yellow"});
  EXPECT_EQ(GreedyPick(view), (std::set<int>{5, 11}));
}

TEST(GreedyBot, TakesABlockTheGoalAsksForWithItsLine) {
  // Both make three; the first beside the marshmallow under cell 8.
  const auto view = View({"B  G  R  Y  P  G", "R  R  B  G  G  P", "Y  O  X  O  Y  B"},
                         {{2, 8}, {5, 11}}, {"Collect 4 Marshmallow"});
  EXPECT_EQ(GreedyPick(view), (std::set<int>{2, 8}));
}

TEST(GreedyBot, AColourBombWithAStripedGemOutranksOneWithAPlainGem) {
  const auto view = View({"R  *  G-", "B  Y  O"}, {{0, 1}, {1, 2}});
  EXPECT_EQ(GreedyPick(view), (std::set<int>{1, 2}));
}

TEST(RandomBot, TakesEveryOfferedMoveAndNothingElse) {
  const auto view = View({"R R B", "G O R", "Y Y G"}, {{0, 1}, {2, 5}, {4, 7}});
  std::set<std::set<int>> taken;
  std::mt19937_64 random(3);
  for (int i = 0; i < 100; ++i)
    taken.insert(Cells(App::ChooseMove(App::BotKind::Random, view, random)));
  EXPECT_EQ(taken, (std::set<std::set<int>>{{0, 1}, {2, 5}, {4, 7}}));
}

TEST(LevelTally, AddsUpTheGamesOfALevel) {
  App::LevelTally tally;
  auto game = [](bool won, int score, int stars, int moves) {
    App::GameOutcome outcome;
    outcome.level = 4;
    outcome.ended = true;
    outcome.won = won;
    outcome.score = score;
    outcome.stars = stars;
    outcome.moves = moves;
    return outcome;
  };
  tally.Add(game(true, 3000, 2, 12));
  tally.Add(game(false, 1000, 0, 20));
  App::GameOutcome stuck = game(false, 500, 0, 3);
  stuck.stuck = true;
  stuck.ended = false;
  tally.Add(stuck);
  App::GameOutcome broken = game(true, 9000, 3, 9);
  broken.errors = {"a piece stands in a hole"};
  tally.Add(broken);
  EXPECT_EQ(App::LevelTally::CsvHeader(),
            std::string("level,games,wins,stuck,errors,moves,median_score,stars0,stars1,stars2,"
                        "stars3"));
  EXPECT_EQ(tally.CsvRow(), "4,4,2,1,1,44,2000,0,0,1,1");
  tally.Add(game(true, 1501, 0, 1));
  EXPECT_EQ(tally.MedianScore(), "1501") << "the middle of five";
  EXPECT_EQ(tally.CsvRow(), "4,5,3,1,1,45,1501,1,0,1,1");
}

}  // namespace
}  // namespace Palvenor::Testing
