#pragma once
// A player who goes through the whole campaign of the real game on the headless driver, by taps
// and drags alone: from an empty store it agrees to the terms, takes each level from the map and
// the pre-level popup, follows every tutorial's hand, gets past every popup that opens on the way,
// plays greedy moves, repeats the levels it loses and goes on until the alert after the last
// level. A logged error, a stall or a popup it cannot get past ends the run as a failure. The run
// is told by its seed alone.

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
};

struct CampaignReport {
  bool finished = false;  // the alert after the last level showed, or the last level was won
  std::string failure;    // why the run ended early
  int levelsWon = 0;
  int attempts = 0;  // levels started, repeats included
  int moves = 0;
  double frameSeconds = 0;
  double wallSeconds = 0;
  // The starts of each level, by level.
  std::map<int, int> attemptsByLevel;
  // How often each popup opened, by template name.
  std::map<std::string, int> popupsSeen;
  // The tutorials the player was shown, by their stored keys.
  std::vector<std::string> tutorialsDone;
  std::vector<std::string> notes;

  // A few lines for a person: levels, attempts, moves, time, the hardest levels, the popups.
  std::string Text() const;
};

CampaignReport PlayCampaign(const CampaignOptions& options);

}  // namespace Palvenor::App
