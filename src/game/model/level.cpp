/*
 * Turns level files into checked Level objects. The field lists tie JSON keys to members, and the
 * two type registries pick which tile or goal class an entry creates. LoadLevel builds the
 * resource name and hands it to LoadLevelFile, which parses first and then runs ValidateLevel. The
 * checks go from size to lists, pieces and 2x2 blocks, and the first failure throws, so a caller
 * receives either a level that passed every check or an exception.
 */
#include "game/model/level.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "engine/core/json_reader.hpp"
#include "game/model/file_utils.hpp"

namespace Palvenor::Game::Common {

// Each derived list names the class whose fields it continues. The counted goals name CollectGoal,
// which holds the amount, because CountedGoal between them adds no field.
LUMI_JSON_FIELDS(LevelTile, elementType)
LUMI_JSON_DERIVED_FIELDS(CandyTile, LevelTile, type)
LUMI_JSON_DERIVED_FIELDS(SpecialCandyTile, LevelTile, type)
LUMI_JSON_DERIVED_FIELDS(SpecialBlockTile, LevelTile, type)
LUMI_JSON_DERIVED_FIELDS(CollectableTile, LevelTile, type)
LUMI_JSON_DERIVED_FIELDS(BombGemTile, LevelTile, type)
LUMI_JSON_DERIVED_FIELDS(ScarabTile, LevelTile, type)
LUMI_JSON_DERIVED_FIELDS(HoleTile, LevelTile)
LUMI_JSON_DERIVED_FIELDS(EmptyTile, LevelTile)

LUMI_JSON_FIELDS(Goal)
LUMI_JSON_DERIVED_FIELDS(CollectGoal, Goal, amount)
LUMI_JSON_DERIVED_FIELDS(CollectCandyGoal, CollectGoal, candyType)
LUMI_JSON_DERIVED_FIELDS(CollectElementGoal, CollectGoal, elementType)
LUMI_JSON_DERIVED_FIELDS(CollectSpecialBlockGoal, CollectGoal, specialBlockType)
LUMI_JSON_DERIVED_FIELDS(CollectCollectableGoal, CollectGoal, collectableType)
LUMI_JSON_DERIVED_FIELDS(CollectScarabsGoal, CollectGoal)
LUMI_JSON_DERIVED_FIELDS(CollectCandyFromLampGoal, CollectGoal)
LUMI_JSON_DERIVED_FIELDS(ReachScoreGoal, Goal, score)
LUMI_JSON_DERIVED_FIELDS(DestroyAllGoal, Goal, completed)
LUMI_JSON_DERIVED_FIELDS(DestroyAllChocolateGoal, DestroyAllGoal)
LUMI_JSON_DERIVED_FIELDS(DestroyAllPoisonedIceGoal, DestroyAllGoal)

namespace {

// Level files name their classes as the game always has: "Palvenor.Game.Common.CandyTile".
template <class T>
std::string ClassName() {
  // The text follows the C++ type's name, so renaming a registered class also changes the name
  // that level files must use.
  return fmt::format("Palvenor.Game.Common.{}", Engine::TypeName<T>());
}

}  // namespace

// The pointer parameter is unnamed and never read; its type alone selects this overload over the
// one for goals.
const Engine::JsonTypeRegistry<LevelTile>& JsonTypesOf(const LevelTile*) {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const auto types = Engine::JsonTypeRegistry<LevelTile>()
                                .Default<LevelTile>()
                                .Add<CandyTile>(ClassName<CandyTile>())
                                .Add<SpecialCandyTile>(ClassName<SpecialCandyTile>())
                                .Add<SpecialBlockTile>(ClassName<SpecialBlockTile>())
                                .Add<CollectableTile>(ClassName<CollectableTile>())
                                .Add<BombGemTile>(ClassName<BombGemTile>())
                                .Add<ScarabTile>(ClassName<ScarabTile>())
                                .Add<HoleTile>(ClassName<HoleTile>())
                                .Add<EmptyTile>(ClassName<EmptyTile>());
  return types;
}

// The goal class is abstract: every entry names its class.
const Engine::JsonTypeRegistry<Goal>& JsonTypesOf(const Goal*) {
  // CollectGoal, CountedGoal and DestroyAllGoal are absent because they are abstract too; only
  // classes that can be created are listed.
  static const auto types =
      Engine::JsonTypeRegistry<Goal>()
          .Add<CollectCandyGoal>(ClassName<CollectCandyGoal>())
          .Add<CollectElementGoal>(ClassName<CollectElementGoal>())
          .Add<CollectSpecialBlockGoal>(ClassName<CollectSpecialBlockGoal>())
          .Add<CollectCollectableGoal>(ClassName<CollectCollectableGoal>())
          .Add<CollectScarabsGoal>(ClassName<CollectScarabsGoal>())
          .Add<CollectCandyFromLampGoal>(ClassName<CollectCandyFromLampGoal>())
          .Add<ReachScoreGoal>(ClassName<ReachScoreGoal>())
          .Add<DestroyAllChocolateGoal>(ClassName<DestroyAllChocolateGoal>())
          .Add<DestroyAllPoisonedIceGoal>(ClassName<DestroyAllPoisonedIceGoal>());
  return types;
}

// A member added to Level must be listed here as well, or it keeps its default whatever the file
// says.
LUMI_JSON_FIELDS(Level, id, width, height, tiles, limitType, limit, goals, availableColors,
                 multicolorBoxColors, score1, score2, score3, awardSpecialCandies,
                 awardedSpecialCandyType, collectableChance, honeycombFilledShare, bombGemChance,
                 maxScarabsCount, availableBoosters, dropGemsWithCrystals, dropGemsColor,
                 dropMultilayerCollectable, dropNewMultilayerCollectable, stopDropCherryCollectable,
                 unbreakable4x4Count, colorGeneratorCandyColor)

const LevelTile* Level::TileAt(int x, int y) const {
  // Without the test on x, a column past the edge would wrap into the next row: at width 9, (9, 0)
  // would give entry 9, which is cell (0, 1).
  if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  const auto index = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width;
  // A cell list shorter than the board yields null here, which matters for a level that has not
  // been validated.
  return index < tiles.size() ? tiles[index].get() : nullptr;
}

// The range test depends on the enum's order: a kind inserted between UnbreakableCollectionRed and
// BigBombBox counts as 2x2 automatically.
bool Is2x2Kind(SpecialBlockType type) {
  using enum SpecialBlockType;
  return (type >= UnbreakableCollectionRed && type <= BigBombBox) || type == SyrupGenerator ||
         type == NMCollectableGenerator || type == LampGenerator || type == MultiColorBox;
}

namespace {

// Throws a message such as "Levels/7: width: 0 is not a positive size". Nothing after a call to it
// runs, so the checks need no return of their own.
[[noreturn]] void Refuse(std::string_view resource, std::string_view place,
                         std::string_view problem) {
  throw Engine::JsonError(fmt::format("{}: {}: {}", resource, place, problem));
}

// Names the cell by its entry in the file's list: at width 9, cell (4, 2) is tiles[22].
std::string CellPlace(const Level& level, int x, int y) {
  return fmt::format("tiles[{}]", x + y * level.width);
}

void ValidateSize(const Level& level, std::string_view resource) {
  // The signs are tested before the product, since -3 by -3 would otherwise match a list of nine
  // cells.
  if (level.width <= 0)
    Refuse(resource, "width", fmt::format("{} is not a positive size", level.width));
  if (level.height <= 0)
    Refuse(resource, "height", fmt::format("{} is not a positive size", level.height));
  // The product is taken in 64 bits because large sizes from a file, such as 65536 by 65536,
  // overflow an int.
  const auto cells = static_cast<std::int64_t>(level.width) * level.height;
  if (static_cast<std::int64_t>(level.tiles.size()) != cells) {
    Refuse(resource, "tiles",
           fmt::format("{} cells given, a board of {} x {} needs {}", level.tiles.size(),
                       level.width, level.height, cells));
  }
}

void ValidateLists(const Level& level, std::string_view resource) {
  // Must come before front() below, which is undefined on an empty list.
  if (level.availableColors.empty()) Refuse(resource, "availableColors", "no colours in play");
  // With one colour every new piece completes a line, so the cascade after a move never ends.
  const auto first = level.availableColors.front();
  // Distinct colours count, not entries: a list holding Blue twice is refused.
  if (std::ranges::all_of(level.availableColors, [first](CandyColor c) { return c == first; })) {
    Refuse(resource, "availableColors",
           fmt::format("{} is the only colour in play; a level needs at least two",
                       Engine::EnumName(first)));
  }
  if (level.multicolorBoxColors.size() < kMulticolorBoxParts) {
    Refuse(resource, "multicolorBoxColors",
           fmt::format("{} colours given, the box has {} parts", level.multicolorBoxColors.size(),
                       kMulticolorBoxParts));
  }
  if (level.unbreakable4x4Count.size() < kCandyColorCount) {
    Refuse(resource, "unbreakable4x4Count",
           fmt::format("{} counts given, one a colour needs {}", level.unbreakable4x4Count.size(),
                       kCandyColorCount));
  }
  // Null goals are refused, whereas null cells are allowed and pass through the later checks.
  for (std::size_t i = 0; i < level.goals.size(); ++i) {
    if (!level.goals[i]) Refuse(resource, fmt::format("goals[{}]", i), "null is not a goal");
  }
}

template <class Tile, class Kind>
void RequirePiece(const LevelTile* cell, std::size_t index, const PieceKinds& kinds,
                  std::string_view resource) {
  // The cast gives null for a null cell and for a tile of another class, so both pass untested.
  // Kind serves only to name the enum in the message.
  const auto* tile = dynamic_cast<const Tile*>(cell);
  if (tile && !kinds.Has(tile->type)) {
    Refuse(resource, fmt::format("tiles[{}].type", index),
           fmt::format("{} {} has no piece in this game", Engine::TypeName<Kind>(),
                       Engine::EnumName(tile->type)));
  }
}

void ValidatePieces(const Level& level, std::string_view resource, const PieceKinds& kinds) {
  for (std::size_t i = 0; i < level.tiles.size(); ++i) {
    RequirePiece<SpecialBlockTile, SpecialBlockType>(level.tiles[i].get(), i, kinds, resource);
    RequirePiece<CollectableTile, CollectableType>(level.tiles[i].get(), i, kinds, resource);
  }
}

// The 2x2 kind of a level cell, if it is one.
std::optional<SpecialBlockType> KindAt(const Level& level, int x, int y) {
  // TileAt returns null off the board, so callers can probe neighbours beyond an edge and simply
  // get no kind.
  const auto* block = dynamic_cast<const SpecialBlockTile*>(level.TileAt(x, y));
  if (block && Is2x2Kind(block->type)) return block->type;
  return std::nullopt;
}

// At level start every 2x2 cell with no 2x2 cell directly above or left of it anchors a block
// over itself and the cells right, below and diagonally below: those four are linked to one big
// object. A square that does not hold four cells of the anchor's kind would link a piece that is
// missing or of another kind, and a cell that no square covers would have no block at all.
void Validate2x2Blocks(const Level& level, std::string_view resource) {
  constexpr std::array<TileDef, 4> kSquare{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
  // Counts, for each cell, how many anchored squares cover it; a 2x2 cell must end at exactly 1.
  std::vector<int> squaresOver(level.tiles.size(), 0);
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      const auto kind = KindAt(level, x, y);
      // A neighbour of any 2x2 kind prevents anchoring, not just one of the same kind. With blocks
      // in columns 0-1 and 2-3 of the same rows, (2, 0) has a 2x2 cell to its left, so the second
      // block gets no anchor and its cells stay at 0.
      if (!kind || KindAt(level, x, y - 1) || KindAt(level, x - 1, y)) continue;
      for (const auto [dx, dy] : kSquare) {
        // An empty optional differs from the anchor's kind, so a square reaching over the edge or
        // onto another tile is refused too.
        if (KindAt(level, x + dx, y + dy) != kind) {
          Refuse(
              resource, CellPlace(level, x, y),
              fmt::format("the {} block whose top-left cell is ({}, {}) needs {} at ({}, {})",
                          Engine::EnumName(*kind), x, y, Engine::EnumName(*kind), x + dx, y + dy));
        }
        // The index is in range because the test above has just found a block at that cell.
        ++squaresOver[(x + dx) + (y + dy) * level.width];
      }
    }
  }
  // Needs a second pass, as the counts are final only once every anchor has been visited.
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      const auto kind = KindAt(level, x, y);
      const int squares = squaresOver[x + y * level.width];
      // Two squares can overlap: anchors at (1, 0) and (0, 1) both cover (1, 1), which then counts
      // 2.
      if (!kind || squares == 1) continue;
      Refuse(resource, CellPlace(level, x, y),
             squares == 0 ? fmt::format("the {} cell at ({}, {}) belongs to no 2x2 block: a "
                                        "block's top-left cell must have no 2x2 cell directly "
                                        "above it or left of it",
                                        Engine::EnumName(*kind), x, y)
                          : fmt::format("the {} cell at ({}, {}) lies in {} 2x2 blocks",
                                        Engine::EnumName(*kind), x, y, squares));
    }
  }
}

}  // namespace

void ValidateLevel(const Level& level, std::string_view resource, const PieceKinds& kinds) {
  // Size goes first because the 2x2 check indexes its counters by width and height and relies on
  // one entry for each cell.
  ValidateSize(level, resource);
  ValidateLists(level, resource);
  ValidatePieces(level, resource, kinds);
  Validate2x2Blocks(level, resource);
}

Level LoadLevelFile(std::string_view resource, const PieceKinds& kinds) {
  auto level = Core::FileUtils::LoadJsonFile<Level>(resource);
  ValidateLevel(level, resource, kinds);
  return level;
}

std::string LevelResource(int number) {
  return fmt::format("{}{}", kLevelsFolder, number);
}

Level LoadLevel(int number) {
  // Checks against the default PieceKinds::Game(); a caller with another set of kinds goes through
  // LoadLevelFile.
  return LoadLevelFile(LevelResource(number));
}

}  // namespace Palvenor::Game::Common
