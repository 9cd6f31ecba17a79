#pragma once
// One level as read from its file "Levels/<n>": the board's size and cells, the limit, the goals,
// the colours in play, the star thresholds and the drop and chance settings. The board loads a
// new one at every level start; goals and mechanics read it while the level runs.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"
#include "game/model/board_enumerations.hpp"
#include "game/model/enumerations.hpp"
#include "game/model/goals.hpp"
#include "game/model/level_tiles.hpp"
#include "game/model/piece_kinds.hpp"

namespace Palvenor::Game::Common {

inline constexpr std::string_view kLevelsFolder = "Levels/";
// The 2x2 multicolour box has four parts; the collection-box counts are kept per CandyColor.
inline constexpr std::size_t kMulticolorBoxParts = 4;
inline constexpr std::size_t kCandyColorCount = 6;

// Field names are the JSON keys. A level owns its cells and goals; it moves, it is not copied.
struct Level {
  int id = 0;
  int width = 0;
  int height = 0;
  // Row-major: cell (x, y) is entry x + y * width. A null entry is a cell with nothing given.
  std::vector<std::unique_ptr<LevelTile>> tiles;
  LimitType limitType = LimitType::Moves;
  int limit = 0;  // moves, or the number a Time level shows
  std::vector<std::unique_ptr<Goal>> goals;
  std::vector<CandyColor> availableColors;
  // Files may give more entries; the mechanics read the first four and the first six.
  std::vector<CandyColor> multicolorBoxColors =
      std::vector<CandyColor>(kMulticolorBoxParts, CandyColor::Blue);
  int score1 = 0;
  int score2 = 0;
  int score3 = 0;
  bool awardSpecialCandies = false;
  AwardedSpecialCandyType awardedSpecialCandyType = AwardedSpecialCandyType::Striped;
  int collectableChance = 0;     // percent
  int honeycombFilledShare = 0;  // percent
  int bombGemChance = 0;         // percent
  int maxScarabsCount = 0;
  std::map<BoosterType, bool> availableBoosters;  // read, but nothing consults it
  bool dropGemsWithCrystals = false;
  CandyColor dropGemsColor = CandyColor::Blue;
  bool dropMultilayerCollectable = false;
  bool dropNewMultilayerCollectable = false;
  bool stopDropCherryCollectable = false;
  // Per CandyColor: candies of that colour to clear before its collection boxes open; 0 = never.
  std::vector<int> unbreakable4x4Count = std::vector<int>(kCandyColorCount, 0);
  CandyColor colorGeneratorCandyColor = CandyColor::Blue;

  // The cell at (x, y), or null off the board and for a null entry.
  const LevelTile* TileAt(int x, int y) const;
};
LUMI_JSON_DECLARE(Level);

// The kinds of 2x2 block: four cells of one such kind in a square make one block, drawn as one
// big object that the cells are linked to at level start.
bool Is2x2Kind(SpecialBlockType type);

// Raises an Engine::JsonError naming the resource and the place when the board could not play the
// level: a size that is not positive or does not match the cells, no colours, short arrays, a
// null goal, a block or collectable kind without a piece, or 2x2 cells that do not form blocks
// the linking can anchor.
void ValidateLevel(const Level& level, std::string_view resource, const PieceKinds& kinds);

// The level file at the resource ("Levels/7"), read and checked; every failure is an
// Engine::JsonError whose message names the resource and the place.
Level LoadLevelFile(std::string_view resource, const PieceKinds& kinds = PieceKinds::Game());

// "Levels/" followed by the number.
std::string LevelResource(int number);
Level LoadLevel(int number);

}  // namespace Palvenor::Game::Common
