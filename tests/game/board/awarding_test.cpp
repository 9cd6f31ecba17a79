/*
 * Follows the awarding at the end of a won level along its timeline: a wait, the award popup, a
 * second wait, then one special piece for each move left, and at last the win popup. The fixture
 * builds a level from drawn rows, sets the moves left and fixes the delays. A test starts
 * AwardSpecialCandies, steps the world with RunTo and reads the board, the popups and the sounds
 * between steps. The returned awarding is kept in a local so that its end can be checked.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/player/puzzle_match_manager.hpp"
#include "play_world.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::AwardedSpecialCandyType;
using Common::CandyColor;
using Common::GameBoard;
using Strings = std::vector<std::string>;

// With these values the popup is due at 0.3 s, the first conversion at 0.6 s and each further one
// 0.2 s later. kEachMove is not written to the config: it has to match the pace of the awarding
// itself.
constexpr double kBefore = 0.3;
constexpr double kAfter = 0.3;
constexpr double kEachMove = 0.2;
constexpr int kMovesScore = 10;

// No line stands on it, and one swap on the bottom row makes one.
const Strings kBoard = {"R G B Y G",  //
                        "G B Y G R",  //
                        "B Y G R Y",  //
                        "Y R R B R"};

// The special pieces on the board, as drawn.
Strings Specials(const Strings& rows) {
  // A gem with a mark is a token of two characters, such as "R-", while a '*' is found by its
  // character alone, so no piece is counted twice.
  Strings specials;
  for (const auto& row : rows) {
    std::istringstream cells(row);
    for (std::string token; cells >> token;)
      if (token.size() == 2 && std::string("-|+").find(token[1]) != std::string::npos)
        specials.push_back(token);
    for (const char c : row)
      if (c == '*') specials.emplace_back("*");
  }
  return specials;
}

class Awarding : public ::testing::Test {
 protected:
  // play is a member, so its world and board stand before this body runs, and config is a
  // reference, so the delays reach the board itself.
  Awarding() {
    auto& config = board().gameConfig;
    config.beforeSpecialCandiesDelay = kBefore;
    config.afterSpecialCandiesDelay = kAfter;
    Common::PuzzleMatchManager::instance->gameConfig.movesScore = kMovesScore;
  }
  GameBoard& board() { return play.Board(); }
  void Build(const Strings& rows, AwardedSpecialCandyType kind, int movesLeft,
             std::vector<CandyColor> colors = {}) {
    auto level = LevelFromText(rows, {}, std::move(colors));
    level.awardSpecialCandies = true;
    level.awardedSpecialCandyType = kind;
    play.world.Build(std::move(level));
    // The drawn rows must come through the build unchanged, or the counts of the tests would start
    // from another board.
    ASSERT_EQ(play.Rows(), TextBoard::Normalized(rows));
    board().currentLimit = movesLeft;
  }
  // Frame time from the start of the awarding.
  void RunTo(double seconds) {
    // Runs only the difference, so times are given from the start and must rise from call to call.
    play.Run(seconds - elapsed);
    elapsed = seconds;
  }

  PlayWorld play;
  double elapsed = 0;
};

TEST_F(Awarding, EachMoveLeftBecomesAStripedGemThenEverySpecialPieceFires) {
  Build(kBoard, AwardedSpecialCandyType::Striped, 5);
  auto awarding = board().AwardSpecialCandies();
  RunTo(kBefore / 2);
  play.Tap(0, 0);
  EXPECT_TRUE(board().CurrentlyAwarding()) << "a tap before the skip is possible does nothing";
  EXPECT_TRUE(play.screen->popups.empty());
  RunTo(kBefore + kAfter / 2);
  EXPECT_EQ(play.screen->popups, Strings({"Popups/SpecialCandiesAwardPopup"}));
  EXPECT_EQ(play.Played("Win"), 1);
  EXPECT_FALSE(board().CanSkipAwarding());
  for (int converted = 1; converted <= 5; ++converted) {
    // Halfway between two conversions, clear of rounding at the frame borders: 0.7 s for the
    // first, 1.5 s for the fifth.
    RunTo(kBefore + kAfter + kEachMove * (converted - 0.5));
    EXPECT_TRUE(board().CanSkipAwarding());
    EXPECT_EQ(board().currentLimit, 5 - converted);
    EXPECT_EQ(Specials(play.Rows()).size(), static_cast<std::size_t>(converted));
  }
  EXPECT_EQ(play.Played("BoosterAward"), 5);
  // remainedMoves still holds the number the awarding began with, though currentLimit has been
  // counted down to 0.
  EXPECT_EQ(board().remainedMoves, 5);
  RunTo(10);
  EXPECT_TRUE(awarding.IsDone());
  EXPECT_FALSE(awarding.IsFaulted());
  EXPECT_TRUE(Specials(play.Rows()).empty()) << "every special piece has fired";
  EXPECT_EQ(play.screen->winPopups, 1);
  EXPECT_FALSE(board().CurrentlyAwarding());
  EXPECT_FALSE(board().CanSkipAwarding());
}

TEST_F(Awarding, TheMovesLeftBecomeTheLevelsKindInTheLevelsColours) {
  // The board's gems are of colours the level no longer brings.
  const Strings foreign = {"R O P Y R", "O P Y R O", "P Y R O P", "Y R R P R"};
  for (const auto kind : {AwardedSpecialCandyType::Striped, AwardedSpecialCandyType::Wrapped}) {
    Build(foreign, kind, 3, {CandyColor::Blue, CandyColor::Green});
    auto awarding = board().AwardSpecialCandies();
    // Each kind starts a new awarding, so its clock starts again.
    elapsed = 0;
    // At 1.1 s the conversions of 0.6, 0.8 and 1.0 s are done and the pieces are still on the
    // board.
    RunTo(kBefore + kAfter + kEachMove * 2.5);
    const Strings made = Specials(play.Rows());
    ASSERT_EQ(made.size(), 3u);
    for (const auto& piece : made) {
      EXPECT_TRUE(piece[0] == 'B' || piece[0] == 'G') << piece;
      // Both sides are truth values: a '+' must appear for Wrapped and must not for Striped, where
      // either stripe direction will do.
      EXPECT_EQ(piece[1] == '+', kind == AwardedSpecialCandyType::Wrapped) << piece;
    }
  }
}

TEST_F(Awarding, ATapTurnsWhatIsLeftIntoScoreAndOpensTheWinSequenceOnce) {
  Strings rows = kBoard;
  rows[0] = "R- G B Y G";
  Build(rows, AwardedSpecialCandyType::Striped, 5);
  auto awarding = board().AwardSpecialCandies();
  // At 0.9 s two of the five moves are converted.
  RunTo(kBefore + kAfter + kEachMove * 1.5);
  ASSERT_EQ(board().currentLimit, 3);
  const int score = board().gameState.score;
  play.Tap(4, 3);
  // Three moves and three special pieces: the one that was there and two just made.
  EXPECT_EQ(board().gameState.score - score, kMovesScore * (3 + 3));
  EXPECT_EQ(board().currentLimit, 0);
  EXPECT_EQ(play.screen->winPopups, 1);
  EXPECT_FALSE(board().CurrentlyAwarding());
  // The awarding that was under way runs on to its end here, and must not open a second win popup.
  RunTo(10);
  EXPECT_TRUE(awarding.IsDone());
  EXPECT_EQ(play.screen->winPopups, 1);
  EXPECT_EQ(Specials(play.Rows()).size(), 3u) << "what a skip leaves does not fire";
}

TEST_F(Awarding, ABoardWithoutAPlainGemEndsTheConversion) {
  // The blocks come after Build, which checks the board against the drawn rows. They cover all 5 x
  // 4 cells, so no move can be converted and the limit stays at 3.
  Build(kBoard, AwardedSpecialCandyType::Striped, 3);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) play.PlaceBlock(x, y);
  auto awarding = board().AwardSpecialCandies();
  RunTo(kBefore + kAfter + kEachMove);
  EXPECT_TRUE(awarding.IsDone());
  EXPECT_EQ(board().currentLimit, 3);
  EXPECT_EQ(play.Played("BoosterAward"), 0);
  EXPECT_EQ(play.screen->winPopups, 1);
}

}  // namespace
}  // namespace Palvenor::Game::Testing
