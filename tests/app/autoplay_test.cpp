// A few seeded games of the real game, played to their end by the random player on a plain, a
// holed and a belted board, one with scarabs and bomb gems, and boards of each family of board
// elements, and generated boards that mix many mechanics: none logs an error, breaks a rule of the
// board at rest or gets stuck. A won level's finale is played out before its score is read.

#include <gtest/gtest.h>

#include <map>

#include "app/autoplay.hpp"

namespace Palvenor::Testing {
namespace {

constexpr int kGamesPerBoard = 3;

void ExpectCleanGames(int level, const char* levelsFolder, int games) {
  App::AutoplayOptions options;
  options.bot = App::BotKind::Random;
  options.resourceFolders = {levelsFolder, LUMIRADEL_RESOURCES_DIR};
  for (std::uint64_t seed = 0; seed < static_cast<std::uint64_t>(games); ++seed) {
    const auto game = App::PlayGame(level, seed, options);
    std::string errors;
    for (const auto& error : game.errors) errors += error + "\n";
    EXPECT_TRUE(game.errors.empty()) << "seed " << seed << ":\n" << errors;
    EXPECT_TRUE(game.ended) << "seed " << seed << (game.stuck ? " got stuck" : "");
    EXPECT_GT(game.moves, 0) << "seed " << seed;
  }
}

class AutoplayRun : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayRun, EveryGameEndsWithoutAnError) {
  ExpectCleanGames(GetParam(), LUMIRADEL_AUTOPLAY_LEVELS_DIR, kGamesPerBoard);
}

std::string BoardName(const ::testing::TestParamInfo<int>& info) {
  static const std::vector<std::string> kNames = {"", "Plain", "Holed", "Belted",
                                                  "ScarabsAndBombGems"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Boards, AutoplayRun, ::testing::Values(1, 2, 3, 4), BoardName);

std::string MechanicBoardName(const ::testing::TestParamInfo<int>& info) {
  static const std::map<int, std::string> kNames = {{13, "Elements"},
                                                    {14, "Blocks"},
                                                    {21, "LampsAndBonusGenerators"},
                                                    {22, "CollectablesAndGenerators"},
                                                    {23, "BigBlocks"},
                                                    {24, "KeyPathAndLinkedBlocks"}};
  return kNames.at(info.param);
}

INSTANTIATE_TEST_SUITE_P(Mechanics, AutoplayRun, ::testing::Values(13, 14, 21, 22, 23, 24),
                         MechanicBoardName);

// A won level that turns its moves left into special pieces is scored after they have fired, as
// the win popup scores it; the same game on the same board without the finale scores less.
TEST(AutoplayFinale, AWinIsScoredAfterTheMovesLeftHaveFired) {
  constexpr int kWithFinale = 5, kWithout = 6;
  App::AutoplayOptions options;
  options.bot = App::BotKind::Greedy;
  options.resourceFolders = {LUMIRADEL_AUTOPLAY_LEVELS_DIR, LUMIRADEL_RESOURCES_DIR};
  for (std::uint64_t seed = 0; seed < kGamesPerBoard; ++seed) {
    const auto finale = App::PlayGame(kWithFinale, seed, options);
    const auto plain = App::PlayGame(kWithout, seed, options);
    ASSERT_TRUE(finale.won && plain.won) << "seed " << seed;
    EXPECT_TRUE(finale.errors.empty() && !finale.stuck) << "seed " << seed;
    EXPECT_EQ(finale.moves, plain.moves) << "seed " << seed;
    EXPECT_GT(finale.score, plain.score) << "seed " << seed;
  }
}

// Boards of the level generator, from the seed the build gives it.
class MixedBoardRun : public ::testing::TestWithParam<int> {};

TEST_P(MixedBoardRun, EveryGameEndsWithoutAnError) {
  ExpectCleanGames(GetParam(), LUMIRADEL_MIXED_LEVELS_DIR, 2);
}

INSTANTIATE_TEST_SUITE_P(Generated, MixedBoardRun, ::testing::Range(1, LUMIRADEL_MIXED_BOARDS + 1));

}  // namespace
}  // namespace Palvenor::Testing
