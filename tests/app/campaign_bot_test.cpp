// The campaign player on the real game: from an empty store through the consent popup and the
// first levels with their tutorials, the first-move, bonus and booster ones among them, by taps
// and drags alone; the same seed plays the same run; and a level the game cannot load ends the
// run as a failure that names the error.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "../engine/support/temp_folder.hpp"
#include "app/campaign_bot.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;

// Level 6 shows the first booster's tutorial; the levels before it the first move and two bonuses.
constexpr int kFirstLevels = 6;

App::CampaignOptions FirstLevels(std::uint64_t seed, int levels) {
  App::CampaignOptions options;
  options.seed = seed;
  options.lastLevel = levels;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  return options;
}

bool Done(const App::CampaignReport& report, const std::string& key) {
  return std::ranges::find(report.tutorialsDone, key) != report.tutorialsDone.end();
}

TEST(CampaignBot, PlaysFromConsentThroughTheFirstTutorials) {
  const App::CampaignReport report = PlayCampaign(FirstLevels(5, kFirstLevels));
  ASSERT_TRUE(report.finished) << report.Text();
  EXPECT_EQ(report.levelsWon, kFirstLevels);
  EXPECT_GE(report.attempts, kFirstLevels);
  EXPECT_EQ(report.attemptsByLevel.size(), static_cast<std::size_t>(kFirstLevels));
  EXPECT_EQ(report.popupsSeen.at("ConsentPopup"), 1);
  EXPECT_EQ(report.popupsSeen.at("WinPopup"), kFirstLevels);
  EXPECT_EQ(report.popupsSeen.at("StartLevelPopup"), kFirstLevels - 1)
      << "each next level through the pre-level popup";
  for (const char* key : {"Tutorial_StartTutorial", "Tutorial_LineBonusTutorial",
                          "Tutorial_BombBonusTutorial", "Tutorial_LollipopHelperTutorial"})
    EXPECT_TRUE(Done(report, key)) << key << "\n" << report.Text();
  EXPECT_TRUE(report.notes.empty()) << report.Text();
}

TEST(CampaignBot, PlaysTheSameRunOnTheSameSeed) {
  const App::CampaignReport first = PlayCampaign(FirstLevels(9, 2));
  const App::CampaignReport again = PlayCampaign(FirstLevels(9, 2));
  ASSERT_TRUE(first.finished && again.finished) << first.Text() << again.Text();
  EXPECT_EQ(again.moves, first.moves);
  EXPECT_EQ(again.attemptsByLevel, first.attemptsByLevel);
  EXPECT_DOUBLE_EQ(again.frameSeconds, first.frameSeconds);
}

TEST(CampaignBot, StopsOnALoggedErrorAndSaysWhich) {
  const Engine::Testing::TempFolder folder;
  fs::create_directories(folder.Path() / "Levels");
  std::ofstream(folder.Path() / "Levels" / "2.json") << R"({"id": 2, "width": 0})";
  App::CampaignOptions options = FirstLevels(5, 2);
  options.resourceFolders.insert(options.resourceFolders.begin(), folder.Path());
  const App::CampaignReport report = PlayCampaign(options);
  EXPECT_FALSE(report.finished);
  EXPECT_NE(report.failure.find("Levels/2: width"), std::string::npos) << report.failure;
  EXPECT_EQ(report.levelsWon, 1);
}

}  // namespace
}  // namespace Palvenor::Testing
