#pragma once
// Many levels in one run of the game: each is entered from the map, played for a few moves and
// left for the map again, through the game's own state switch, while the process's resident
// memory and the world's live objects are sampled. Over a long run both must level off: a figure
// that keeps climbing level after level is something every level leaves behind.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Palvenor::App {

struct LevelCycleOptions {
  int levels = 200;
  int sampleEvery = 10;
  int movesPerLevel = 2;
  std::uint64_t seed = 1;
  // The campaign's levels are cycled 1, 2, ... up to this one and round again.
  int campaignLevels = 120;
  std::vector<std::filesystem::path> resourceFolders;
};

struct LevelCycleSample {
  int levels = 0;       // levels played when the sample was taken
  long residentKb = 0;  // the process's resident memory
  long objects = 0;     // game objects and components in the world, inactive ones included
  long tweens = 0;      // tweens running
  long waits = 0;       // flows waiting on a delay or condition
};

struct LevelCycleReport {
  std::vector<LevelCycleSample> samples;
  std::vector<std::string> errors;  // logged errors and levels that could not be played
};

LevelCycleReport CycleLevels(const LevelCycleOptions& options);

// The process's resident memory in kilobytes; 0 where it cannot be read.
long ResidentKilobytes();

// Whether a figure has levelled off over the samples: the largest value of the last third exceeds
// the largest of the middle third by no more than `share` of it plus `slack`. Fewer than three
// samples always level off.
bool LevelsOff(const std::vector<long>& values, double share, long slack);

}  // namespace Palvenor::App
