#pragma once
// A player who goes through the whole campaign of the real game on the headless driver, by taps
// and drags alone: from an empty store it agrees to the terms, takes each level from the map and
// the pre-level popup, follows every tutorial's hand, gets past every popup that opens on the way,
// plays greedy moves, repeats the levels it loses and goes on until the alert after the last
// level. A logged error, a stall or a popup it cannot get past ends the run as a failure. The run
// is told by its seed alone. The same player plays the game in a real window too, with the X
// server's pointer for a finger, at the window's own frame times.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.hpp"

namespace Palvenor::App {

struct CampaignOptions {
  std::uint64_t seed = 1;
  // The run ends well once this many levels are won; none plays to the alert after the last.
  std::optional<int> lastLevel;
  // Frame time without progress after which the run has stalled.
  double stallSeconds = 120;
  // How far the wall clock moves on after each level played, as a player's day goes on.
  double clockStepSeconds = 20 * 60;
  std::optional<std::chrono::system_clock::time_point> now;
  std::optional<std::filesystem::path> resourcesOverride;
  // Replaces the standard search when set (tests).
  std::vector<std::filesystem::path> resourceFolders;
  std::string language = "en";
  Engine::ImageSize size{540, 960};
  // Progress lines, one a level, go to standard error.
  bool verbose = false;
  // Where the screen is pictured when the run stops early; nowhere when empty.
  std::filesystem::path failureShot;
  // Every press of a button too.
  bool trace = false;
  // Plays in a window on the display instead of headless; pictures then come from the window.
  bool window = false;
  // Where the screen is pictured at each level's start, at its end popup, and at each screen or
  // popup that comes, once it has been looked at; nowhere when empty.
  std::filesystem::path pictures;
};

struct CampaignReport {
  bool finished = false;  // the alert after the last level showed, or the last level was won
  std::string failure;    // why the run ended early
  int levelsWon = 0;
  int attempts = 0;  // levels started, repeats included
  int moves = 0;
  double frameSeconds = 0;
  double wallSeconds = 0;
  // The longest frame while the player waited, and how many took two frames' time or more:
  // always one frame's time headless.
  double longestFrame = 0;
  int slowFrames = 0;
  // The starts of each level, by level.
  std::map<int, int> attemptsByLevel;
  // How often each popup opened, by template name.
  std::map<std::string, int> popupsSeen;
  // The tutorials the player was shown, by their stored keys.
  std::vector<std::string> tutorialsDone;
  // How often each sound started, by name, the music among them; and how many started while
  // each level was the next to win.
  std::map<std::string, int> soundsStarted;
  std::map<int, int> soundsByLevel;
  // The pictures written, in order.
  std::vector<std::filesystem::path> pictures;
  std::vector<std::string> notes;

  // A few lines for a person: levels, attempts, moves, time, the hardest levels, the popups,
  // the sounds.
  std::string Text() const;
};

CampaignReport PlayCampaign(const CampaignOptions& options);

}  // namespace Palvenor::App
