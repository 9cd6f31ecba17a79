// The campaign player in a real window: from an empty store through the consent popup, the first
// level's tutorial and the next level's popups, by the X server's pointer at the window's own
// frame times, seeing the same screens in the same order as headless, pictured alike, with the
// same sounds and the music started.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../engine/support/temp_folder.hpp"
#include "../platform/test_support.hpp"
#include "app/campaign_bot.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 2;
constexpr int kChannelTolerance = 40;
// Pieces shimmer and stars twinkle on their own clocks, and a tutorial is pictured while the
// sparks of the swap it showed fly, at times the window's frames set: a share of a picture
// differs. A missing backdrop, popup or board differs by far more.
constexpr double kMostPixelsDiffering = 0.1;

App::CampaignReport Play(const fs::path& pictures, bool window) {
  App::CampaignOptions options;
  options.seed = 3;
  options.lastLevel = kLevels;
  // Small levels that an attentive player wins in a few moves.
  options.resourceFolders = {LUMIRADEL_JOURNEY_LEVELS_DIR, LUMIRADEL_RESOURCES_DIR};
  options.window = window;
  options.pictures = pictures;
  fs::create_directories(pictures);
  return PlayCampaign(options);
}

std::vector<std::string> Names(const std::vector<fs::path>& pictures) {
  std::vector<std::string> names;
  for (const auto& picture : pictures) names.push_back(picture.filename().string());
  return names;
}

TEST(CampaignWindow, PlaysTheFirstLevelsByTheRealPointerAsHeadless) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Engine::Testing::TempFolder temp;
  const App::CampaignReport headless = Play(temp.Path() / "headless", false);
  const App::CampaignReport window = Play(temp.Path() / "window", true);
  ASSERT_TRUE(headless.finished) << headless.Text();
  ASSERT_TRUE(window.finished) << window.Text();
  EXPECT_EQ(window.attemptsByLevel, headless.attemptsByLevel);
  EXPECT_EQ(window.popupsSeen, headless.popupsSeen);
  EXPECT_EQ(window.tutorialsDone, headless.tutorialsDone);

  const auto names = Names(window.pictures);
  ASSERT_EQ(names, Names(headless.pictures)) << "the same screens, in the same order";
  for (const char* seen : {"0001_level001_ConsentPopup.png", "0002_level001_LevelGoalsPopup.png",
                           "0003_level001_gameplay_tutorial.png", "0005_level001_WinPopup.png",
                           "0006_level001_StartLevelPopup.png"})
    EXPECT_NE(std::ranges::find(names, seen), names.end()) << seen;
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto drawn = Platform::Testing::LoadPng(window.pictures[i].string());
    auto twin = Platform::Testing::LoadPng(headless.pictures[i].string());
    ASSERT_TRUE(drawn && twin) << names[i];
    ASSERT_EQ(drawn->w, twin->w);
    ASSERT_EQ(drawn->h, twin->h);
    EXPECT_LT(Platform::Testing::ShareOfDifferentPixels(drawn.get(), twin.get(), kChannelTolerance),
              kMostPixelsDiffering)
        << names[i] << " looks in the window as headless";
  }

  std::vector<std::string> kinds, headlessKinds;
  for (const auto& [name, count] : window.soundsStarted) kinds.push_back(name);
  for (const auto& [name, count] : headless.soundsStarted) headlessKinds.push_back(name);
  EXPECT_EQ(kinds, headlessKinds) << "the same sounds start in the window";
  ASSERT_EQ(window.soundsStarted.count("Music"), 1u) << "the music starts in the window";
  EXPECT_EQ(window.soundsStarted.at("Music"), headless.soundsStarted.at("Music"));
}

}  // namespace
}  // namespace Palvenor::Testing
