/*
 * Builds levels as JSON, turns them into Level objects and checks either the fields that come out
 * or the text of the error thrown. LevelJson draws a good level from rows of symbols, a test
 * changes what it wants to probe, and Read parses the result and then validates it. Parsing comes
 * first because the validator works on the parsed Level, and a failure of either step is expected
 * as a JsonError. The last two tests go through resources instead: one writes levels into a test
 * world's folder, the other loads the compiled example levels.
 */
#include "game/model/level.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/game_world.hpp"
#include "engine/resources/resources.hpp"

namespace Palvenor::Game::Common {
namespace {

using nlohmann::json;

// Error messages start with this name, so the expected texts below repeat it literally; changing
// it here means changing them too.
constexpr const char* kResource = "Levels/7";

// Takes the fields by value, so the class name is added to a copy. The argument is the class name
// without its namespace: "HoleTile" gives "$type": "Palvenor.Game.Common.HoleTile".
json Cell(const char* type, json fields = json::object()) {
  fields["$type"] = std::string("Palvenor.Game.Common.") + type;
  return fields;
}

// A level drawn as a grid: "." a random candy, "R" a red candy, "M" a marshmallow, "L" a cell of
// a 2x2 lamp generator, "S" of a 2x2 syrup generator, "#" a hole.
json LevelJson(const std::vector<std::string>& rows) {
  // An unlisted symbol makes at() throw std::out_of_range, so a typing slip in a drawing stops the
  // test instead of yielding a different level.
  const std::map<char, json> legend{
      {'.', Cell("CandyTile", {{"type", "RandomCandy"}})},
      {'R', Cell("CandyTile", {{"type", "RedCandy"}})},
      {'M', Cell("SpecialBlockTile", {{"type", "Marshmallow"}})},
      {'L', Cell("SpecialBlockTile", {{"type", "LampGenerator"}})},
      {'S', Cell("SpecialBlockTile", {{"type", "SyrupGenerator"}})},
      {'#', Cell("HoleTile")},
  };
  // Cells are appended row by row, so a cell's index is y * width + x. On a board 3 wide, the
  // centre (1, 1) is tiles[4], which is the index the error messages show.
  json tiles = json::array();
  for (const auto& row : rows) {
    for (const char symbol : row) tiles.push_back(legend.at(symbol));
  }
  // The width comes from the first row alone, so at least one row is required. Rows of unequal
  // length would give a cell count that doesn't match width times height.
  return {{"id", 7},
          {"width", rows[0].size()},
          {"height", rows.size()},
          {"tiles", tiles},
          {"limit", 20},
          {"availableColors", {"Red", "Green", "Blue"}},
          {"goals", {Cell("CollectCandyGoal", {{"candyType", "Red"}, {"amount", 10}})}}};
}

// The kinds these tests may place; the game's own table grows as pieces are built.
const PieceKinds& TestKinds() {
  using enum SpecialBlockType;
  // Kept short on purpose of the refusal cases: ColorBoxAllColors and the collectable Ball are
  // absent here, so a level that places one is refused, while Marshmallow and the two generators
  // pass.
  static const PieceKinds kinds({Marshmallow, LampGenerator, SyrupGenerator},
                                {CollectableType::Cherry});
  return kinds;
}

// Returns a level only if both steps accept it. Tests that need another table of pieces can pass
// their own kinds.
Level Read(const json& level, const PieceKinds& kinds = TestKinds()) {
  // The JSON is written out as text and parsed again, so the level takes the same route as the
  // text of a file, syntax included.
  auto read = Engine::ReadJsonText<Level>(kResource, level.dump());
  ValidateLevel(read, kResource, kinds);
  return read;
}

// Fills a 3 x 3 board with nine different cells, so each way of writing a cell is checked at its
// own coordinates.
TEST(Level, CellsAreReadByTheirClassAndEnumerationsByNameOrNumber) {
  // The drawing only supplies the size and the other fields; its nine cells are replaced next and
  // the replacement must also hold nine.
  auto level = LevelJson({"...", "...", "..."});
  level["tiles"] = {
      Cell("CandyTile", {{"elementType", "Ice"}, {"type", "RandomCandy"}}),
      Cell("CandyTile", {{"type", 6}}),
      Cell("SpecialCandyTile", {{"type", 9}}),
      Cell("SpecialCandyTile", {{"type", "OrangeCandyWrapped"}}),
      Cell("BombGemTile", {{"type", "YellowCandy"}, {"elementType", "Honey"}}),
      Cell("ScarabTile"),
      {{"elementType", "Ice"}, {"type", "RedCandy"}},
      nullptr,
      Cell("EmptyTile", {{"elementType", 7}}),
  };
  level["limitType"] = "Time";
  level["availableBoosters"] = {{"Lollipop", true}, {"Cross", false}};
  // Seven entries, one more than the six that the validator asks for. The size check further down
  // shows that the extra one isn't cut off.
  level["unbreakable4x4Count"] = {0, 0, 0, 0, 10, 0, 99};
  const auto read = Read(level);

  EXPECT_EQ(read.id, 7);
  EXPECT_EQ(read.limitType, LimitType::Time);
  // TileAt takes the column first. The cast to a reference throws std::bad_cast if the cell was
  // read as another class, so a wrong class fails the test even before its fields are compared.
  const auto& random = dynamic_cast<const CandyTile&>(*read.TileAt(0, 0));
  EXPECT_EQ(random.elementType, ElementType::Ice);
  EXPECT_EQ(random.type, CandyType::RandomCandy);
  // This cell gave its type as the number 6, which has to arrive as the same value that the name
  // "RandomCandy" gives.
  EXPECT_EQ(dynamic_cast<const CandyTile&>(*read.TileAt(1, 0)).type, CandyType::RandomCandy);
  EXPECT_EQ(dynamic_cast<const SpecialCandyTile&>(*read.TileAt(2, 0)).type,
            SpecialCandyType::PurpleCandyVerticalStriped);
  EXPECT_EQ(dynamic_cast<const SpecialCandyTile&>(*read.TileAt(0, 1)).type,
            SpecialCandyType::OrangeCandyWrapped);
  EXPECT_EQ(dynamic_cast<const BombGemTile&>(*read.TileAt(1, 1)).elementType, ElementType::Honey);
  // A scarab has no field to compare here, so the pointer form of the cast is used: it yields null
  // for another class.
  EXPECT_NE(dynamic_cast<const ScarabTile*>(read.TileAt(2, 1)), nullptr);
  // A cell without "$type" has only its element, whatever else it carries.
  const auto* plain = read.TileAt(0, 2);
  // An exact type comparison is needed, as a dynamic_cast to LevelTile would also succeed for a
  // CandyTile. The cell carries a "type" of RedCandy, which must not turn it into a candy.
  EXPECT_EQ(typeid(*plain), typeid(LevelTile));
  EXPECT_EQ(plain->elementType, ElementType::Ice);
  EXPECT_EQ(read.TileAt(1, 2), nullptr) << "a null cell has nothing given";
  EXPECT_EQ(read.TileAt(2, 2)->elementType, ElementType::TransporterClockwise);
  // Column 3 is one past the edge. Computed blindly, the index 0 * 3 + 3 would reach the cell at
  // (0, 1), so null shows that the column itself is checked.
  EXPECT_EQ(read.TileAt(3, 0), nullptr) << "off the board";
  EXPECT_EQ(read.availableBoosters, (std::map<BoosterType, bool>{{BoosterType::Lollipop, true},
                                                                 {BoosterType::Cross, false}}));
  EXPECT_EQ(read.unbreakable4x4Count.size(), 7u) << "longer lists are kept";
  EXPECT_EQ(read.goals[0]->ToString(), "Collect 10 Red");
}

// Gives only the size, one null cell and two colours, which is enough to pass validation. The
// values compared are therefore the ones a Level holds before anything is read into it.
TEST(Level, FieldsLeftOutKeepTheirDefaults) {
  const auto level = Read(
      {{"width", 1}, {"height", 1}, {"tiles", {nullptr}}, {"availableColors", {"Red", "Blue"}}});
  EXPECT_EQ(level.limitType, LimitType::Moves);
  EXPECT_TRUE(level.goals.empty());
  // Four parts and six counts are the same lengths the validator demands of lists that are given,
  // so the defaults pass its checks.
  EXPECT_EQ(level.multicolorBoxColors, std::vector<CandyColor>(4, CandyColor::Blue));
  EXPECT_EQ(level.unbreakable4x4Count, std::vector<int>(6, 0));
  EXPECT_TRUE(level.availableBoosters.empty());
  EXPECT_EQ(level.awardedSpecialCandyType, AwardedSpecialCandyType::Striped);
  EXPECT_EQ(level.dropGemsColor, CandyColor::Blue);
  EXPECT_EQ(level.colorGeneratorCandyColor, CandyColor::Blue);
}

// Each case breaks one thing of a good level; the message names the file and the place.
TEST(Level, ABadLevelFileIsRefusedWithTheFileAndThePlace) {
  // The breaking step is a function because some cases replace a cell while others erase or change
  // fields at the top level.
  struct Case {
    const char* message;
    std::function<void(json&)> breakIt;
  };
  // The returned function captures the index and the cell by copy, because it runs in the loop
  // below, long after setCell's own arguments are gone.
  const auto setCell = [](int index, json cell) {
    return [index, cell](json& level) { level["tiles"][index] = cell; };
  };
  // The cases cover names and numbers outside an enumeration, sizes, list lengths and pieces
  // without a kind. The 65536 x 65536 board guards the multiplication: its 4294967296 cells are 2
  // to the power 32, which would wrap to 0 in 32 bits, so the message proves that the product is
  // formed in a wider type.
  const Case cases[] = {
      {R"(Levels/7: tiles[4].$type: "Palvenor.Game.Common.CandyTyle" is not a kind of LevelTile)",
       setCell(4, Cell("CandyTyle"))},
      {R"(Levels/7: tiles[4].$type: "Palvenor.Game.Common.ReachScoreGoal" is not a kind of LevelTile)",
       setCell(4, Cell("ReachScoreGoal"))},
      {R"(Levels/7: goals[0]: no "$type" for a Goal)",
       [](json& level) { level["goals"][0].erase("$type"); }},
      {R"(Levels/7: goals[0]: null is not a goal)",
       [](json& level) { level["goals"][0] = nullptr; }},
      {R"(Levels/7: tiles[1].type: "PinkCandy" is not a value of CandyType)",
       setCell(1, Cell("CandyTile", {{"type", "PinkCandy"}}))},
      {"Levels/7: tiles[2].elementType: 11 is not a value of ElementType",
       setCell(2, Cell("CandyTile", {{"elementType", 11}}))},
      {"Levels/7: limitType: 2 is not a value of LimitType",
       [](json& level) { level["limitType"] = 2; }},
      {"Levels/7: width: 0 is not a positive size", [](json& level) { level["width"] = 0; }},
      {"Levels/7: height: -3 is not a positive size", [](json& level) { level["height"] = -3; }},
      {"Levels/7: tiles: 8 cells given, a board of 3 x 3 needs 9",
       [](json& level) { level["tiles"].erase(8); }},
      {"Levels/7: tiles: 9 cells given, a board of 65536 x 65536 needs 4294967296",
       [](json& level) { level["width"] = level["height"] = 65536; }},
      {"Levels/7: availableColors: no colours in play",
       [](json& level) { level["availableColors"] = json::array(); }},
      {"Levels/7: availableColors: Red is the only colour in play; a level needs at least two",
       [](json& level) {
         // Two entries but one distinct colour: the rule counts different colours, so a duplicate
         // doesn't help to reach two.
         level["availableColors"] = {"Red", "Red"};
       }},
      {"Levels/7: multicolorBoxColors: 3 colours given, the box has 4 parts",
       [](json& level) {
         // A list that is given must fill all the parts; the missing fourth colour isn't taken
         // from the Blue default.
         level["multicolorBoxColors"] = {"Red", "Red", "Blue"};
       }},
      {"Levels/7: unbreakable4x4Count: 5 counts given, one a colour needs 6",
       [](json& level) {
         // Five is too few, whereas the seven counts of the first test are accepted, so six is a
         // minimum and not an exact length.
         level["unbreakable4x4Count"] = {1, 2, 3, 4, 5};
       }},
      {"Levels/7: tiles[3].type: SpecialBlockType ColorBoxAllColors has no piece in this game",
       setCell(3, Cell("SpecialBlockTile", {{"type", "ColorBoxAllColors"}}))},
      {"Levels/7: tiles[5].type: CollectableType Ball has no piece in this game",
       setCell(5, Cell("CollectableTile", {{"type", "Ball"}}))},
  };
  for (const auto& [message, breakIt] : cases) {
    // A fresh level for each case keeps one breakage from leaking into the next. The marshmallow
    // in the middle is tiles[4], a special block that the test kinds allow.
    auto level = LevelJson({"...", ".M.", "..."});
    breakIt(level);
    try {
      Read(level);
      // ADD_FAILURE records the problem and lets the loop go on, so one accepted level doesn't
      // hide the remaining cases.
      ADD_FAILURE() << message << ": accepted";
    } catch (const Engine::JsonError& error) {
      // The whole text is compared, so both the place and the wording are fixed. An exception of
      // another type isn't caught here and fails the test.
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
  // The text stops after a comma, so parsing itself fails. Only the start of the message is
  // compared, because what follows is the detail of the syntax error.
  EXPECT_THAT([] { Engine::ReadJsonText<Level>(kResource, R"({"width": 3,)"); },
              ::testing::ThrowsMessage<Engine::JsonError>(
                  ::testing::StartsWith("Levels/7: not valid JSON: ")));
}

// A 2x2 cell with no 2x2 cell directly above or left of it is a block's top-left cell, and the
// three other cells of its square must be of the same kind. In the good level, (3, 2) lies under a
// syrup cell and so starts nothing, but it belongs to the block that starts at (2, 2). In the
// overlap case, (2, 0) and (1, 1) both start blocks and both squares contain (2, 1), which is
// tiles[1 * 4 + 2].
TEST(Level, TwoByTwoCellsMustFormBlocksThatTheLinkingAnchors) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const char* message = nullptr;  // none: the level is good
  };
  // clang-format off
  const Case cases[] = {
      {.name = "blocks apart on their anchor sides",
       .rows = {"LL.SS",
                "LL.SS",
                "..LL.",
                "..LL."}},
      {.name = "a block beside another kind's block",
       .rows = {"LLSS",
                "LLSS"},
       .message = "Levels/7: tiles[2]: the SyrupGenerator cell at (2, 0) belongs to no 2x2 "
                  "block: a block's top-left cell must have no 2x2 cell directly above it or "
                  "left of it"},
      {.name = "a square with a cell of another kind",
       .rows = {"LL.",
                "LS."},
       .message = "Levels/7: tiles[0]: the LampGenerator block whose top-left cell is (0, 0) "
                  "needs LampGenerator at (1, 1)"},
      {.name = "a square that runs off the board",
       .rows = {"..L",
                "..L"},
       .message = "Levels/7: tiles[2]: the LampGenerator block whose top-left cell is (2, 0) "
                  "needs LampGenerator at (3, 0)"},
      {.name = "blocks stacked",
       .rows = {"LL",
                "LL",
                "LL",
                "LL"},
       .message = "Levels/7: tiles[4]: the LampGenerator cell at (0, 2) belongs to no 2x2 "
                  "block: a block's top-left cell must have no 2x2 cell directly above it or "
                  "left of it"},
      {.name = "squares that overlap",
       .rows = {"..LL",
                ".LLL",
                ".LL."},
       .message = "Levels/7: tiles[6]: the LampGenerator cell at (2, 1) lies in 2 2x2 blocks"},
      {.name = "a single cell",
       .rows = {"...",
                ".L.",
                "..."},
       .message = "Levels/7: tiles[4]: the LampGenerator block whose top-left cell is (1, 1) "
                  "needs LampGenerator at (2, 1)"},
  };
  // clang-format on
  for (const auto& [name, rows, message] : cases) {
    SCOPED_TRACE(name);
    // A case without a message must load without throwing, and has no text to compare.
    if (!message) {
      EXPECT_NO_THROW(Read(LevelJson(rows)));
      continue;
    }
    EXPECT_THAT([&] { Read(LevelJson(rows)); },
                ::testing::ThrowsMessage<Engine::JsonError>(::testing::StrEq(message)));
  }
}

// Follows a level from its number to its resource name, to the file in the world's folder and to
// the validated Level.
TEST(Level, LoadsByNumberThroughTheResources) {
  Testing::GameWorld game;
  game.folder.Write("Levels/3.json", LevelJson({"..", "R."}).dump());
  game.folder.Write("Levels/4.json", LevelJson({"LL", "LL"}).dump());
  EXPECT_EQ(LevelResource(3), "Levels/3");
  const auto level = LoadLevel(3);
  EXPECT_EQ(level.width * level.height, 4);
  // The red candy is drawn at the start of the second row, so column 0, row 1. Swapped coordinates
  // would find a random candy instead.
  EXPECT_EQ(dynamic_cast<const CandyTile&>(*level.TileAt(0, 1)).type, CandyType::RedCandy);
  // A level is refused when a kind it places has no piece.
  EXPECT_THAT([] { LoadLevelFile("Levels/4", PieceKinds({}, {})); },
              ::testing::ThrowsMessage<Engine::JsonError>(::testing::StartsWith(
                  "Levels/4: tiles[0].type: SpecialBlockType LampGenerator")));
  // The same file that was refused with an empty table now loads, so the table and not the level
  // made the difference.
  EXPECT_NO_THROW(LoadLevel(4)) << "the game has the lamp generator's piece";
  // No level 5 was written, and a missing resource is reported with the same exception type as a
  // malformed one.
  EXPECT_THAT([] { LoadLevel(5); }, ::testing::Throws<Engine::JsonError>());
}

// The example levels, compiled from their text by the asset pipeline, load as the game reads them.
TEST(Level, TheShippedLevelsCompileToLevelsTheGameCanPlay) {
  // Opens the compiled resources directly, without a test world, so what is read is the pipeline's
  // output.
  const Engine::Resources resources({LUMIRADEL_RESOURCES_DIR});
  // Repeats the two steps of Read, but validates against the game's own table of pieces instead of
  // the test kinds.
  auto load = [&](int number) {
    auto level = resources.LoadJsonResource<Level>(LevelResource(number));
    ValidateLevel(level, LevelResource(number), PieceKinds::Game());
    return level;
  };
  auto count = [](const Level& level, auto test) {
    // Null cells are skipped before the test is called, since it receives a reference and a null
    // cell has no tile to refer to.
    return std::ranges::count_if(level.tiles,
                                 [&](const auto& cell) { return cell && test(*cell); });
  };
  int shipped = 0;
  for (const auto& entry : std::filesystem::directory_iterator(LUMIRADEL_ASSETS_DIR "/levels")) {
    if (entry.path().extension() != ".txt") continue;
    ++shipped;
    // The file's stem is its level number, so "3.txt" loads level 3. The conversion stands inside
    // the check, so a stem that doesn't start with a number is reported as a failure along with
    // its path.
    EXPECT_NO_THROW(load(std::stoi(entry.path().stem().string()))) << entry.path();
  }
  // An empty directory would run the loop without a single check. The levels 1, 2 and 3 loaded
  // next also rely on this minimum.
  EXPECT_GE(shipped, 3);

  const auto plain = load(1);
  EXPECT_EQ(plain.width * plain.height, 81);
  // Level 1 must be free of elements altogether, so the count has to be exactly 0; for levels 2
  // and 3 it's enough that the feature occurs at least once.
  EXPECT_EQ(
      count(plain, [](const LevelTile& cell) { return cell.elementType != ElementType::None; }), 0);
  const auto holes = load(2);
  EXPECT_GT(count(holes, [](const LevelTile& cell) { return typeid(cell) == typeid(HoleTile); }),
            0);
  const auto iceAndConveyor = load(3);
  EXPECT_GT(count(iceAndConveyor,
                  [](const LevelTile& cell) { return cell.elementType == ElementType::Ice; }),
            0);
  EXPECT_GT(count(iceAndConveyor,
                  [](const LevelTile& cell) {
                    return cell.elementType == ElementType::TransporterClockwise;
                  }),
            0);
}

}  // namespace
}  // namespace Palvenor::Game::Common
