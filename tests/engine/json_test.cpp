/*
 * Feeds JSON text through ReadJsonText into sample records and checks both the values that come
 * out and the exact text of the errors. The Sample namespace declares the records, lists their
 * fields with the LUMI_JSON macros and, for the two base classes, supplies JsonTypesOf overloads
 * that map a "$type" string to a class. One test reads a whole level, another walks a table of
 * faulty inputs with the message expected for each, and a third gives text that does not parse.
 * The last test covers WriteIntList and ParseIntList, where a bad input gives an empty optional
 * instead of a JsonError.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/core/json_reader.hpp"

// Records shaped like the game's level file: cells and goals are entries of base classes named by
// "$type", enumerations are names or numbers, maps are keyed by value names.
namespace Sample {

// The values have gaps, so a number is accepted only if one of the names has it: 10 reads as
// RainbowTile2, while 99 is refused in the error table.
enum class ElementType { None = 0, Honey = 1, Ice = 2, RainbowTile2 = 10 };
// 5 lies between two valid values and is still refused, so a check of lowest and highest alone
// would not pass these tests.
enum class CandyType { BlueCandy = 0, RedCandy = 4, RandomCandy = 6 };
enum class BoosterType { Lollipop = 0, Bomb = 1, Cross = 4 };

// The virtual destructor lets a unique_ptr<LevelTile> delete derived tiles correctly, and it makes
// the class polymorphic, which the dynamic_cast and typeid checks below depend on.
struct LevelTile {
  virtual ~LevelTile() = default;
  ElementType elementType = ElementType::None;
};
struct CandyTile : LevelTile {
  CandyType type = CandyType::BlueCandy;
};
// Adds no field, so the "$type" entry is all that tells it from a plain LevelTile in the text.
struct HoleTile : LevelTile {};

// Abstract, so the reader has no class to fall back on: a goal without "$type" is an error, unlike
// a tile without one.
struct Goal {
  virtual ~Goal() = default;
  virtual int Kind() const = 0;
  int amount = 0;
};
struct CollectCandyGoal : Goal {
  int Kind() const override { return 1; }
  CandyType candyType = CandyType::BlueCandy;
};

struct RewardItem {
  CandyType type = CandyType::BlueCandy;
  int amount = 0;
};

struct Level {
  int id = 0;
  // Holds 0 to 255: the tests read 255 and expect -1 to be refused rather than wrapped round to
  // 255.
  std::uint8_t width = 0;
  std::int64_t ticks = 0;
  float fallSpeed = 0;
  bool awardSpecialCandies = false;
  // A default that is not empty shows the difference between a key that was missing and one that
  // was read as "".
  std::string name = "untitled";
  std::vector<std::unique_ptr<LevelTile>> tiles;
  std::vector<std::unique_ptr<Goal>> goals;
  std::vector<CandyType> availableColors;
  // The length is part of the type, so a list of three entries is refused instead of leaving the
  // fourth at its default.
  std::array<CandyType, 4> multicolorBoxColors{};
  std::map<BoosterType, bool> availableBoosters;
  std::map<std::string, int> counts;
  // Starts with one entry, so a test can tell whether a list in the text replaces the default or
  // is appended to it.
  std::vector<RewardItem> rewards{{CandyType::RedCandy, 5}};
};

LUMI_JSON_DECLARE(Level);

// The derived forms below also name their base class, which is how a CandyTile entry gets its
// inherited elementType as well as its own type.
LUMI_JSON_FIELDS(LevelTile, elementType)
LUMI_JSON_DERIVED_FIELDS(CandyTile, LevelTile, type)
LUMI_JSON_DERIVED_FIELDS(HoleTile, LevelTile)
LUMI_JSON_FIELDS(Goal, amount)
LUMI_JSON_DERIVED_FIELDS(CollectCandyGoal, Goal, candyType)
LUMI_JSON_FIELDS(RewardItem, type, amount)
LUMI_JSON_FIELDS(Level, id, width, ticks, fallSpeed, awardSpecialCandies, name, tiles, goals,
                 availableColors, multicolorBoxColors, availableBoosters, counts, rewards)

const Palvenor::Engine::JsonTypeRegistry<LevelTile>& JsonTypesOf(const LevelTile*) {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. Default makes an entry without "$type" a plain LevelTile.
  static const auto types = Palvenor::Engine::JsonTypeRegistry<LevelTile>()
                                .Default<LevelTile>()
                                .Add<CandyTile>("Palvenor.Game.Common.CandyTile")
                                .Add<HoleTile>("Palvenor.Game.Common.HoleTile");
  return types;
}

// Has no Default call, because Goal cannot be instantiated; goals[0] without "$type" therefore
// ends in the 'no "$type" for a Goal' error.
const Palvenor::Engine::JsonTypeRegistry<Goal>& JsonTypesOf(const Goal*) {
  static const auto types = Palvenor::Engine::JsonTypeRegistry<Goal>().Add<CollectCandyGoal>(
      "Palvenor.Game.Common.CollectCandyGoal");
  return types;
}

}  // namespace Sample

namespace Palvenor::Engine {
namespace {

using Sample::CandyType;
using Sample::ElementType;

TEST(JsonReader, FillsRecordsByFieldName) {
  // The input mixes the accepted forms: enumerations by name and by number, a whole number for a
  // float, a null tile, and a key that no field has, which is skipped. "name" and "rewards" are
  // left out so that their defaults can be checked.
  const auto level = ReadJsonText<Sample::Level>("Levels/7", R"({
    "id": 7, "width": 255, "ticks": 638400000000000000, "fallSpeed": 1, "unknownKey": [1],
    "awardSpecialCandies": true,
    "tiles": [
      {"$type": "Palvenor.Game.Common.CandyTile", "elementType": "Ice", "type": "RandomCandy"},
      {"$type": "Palvenor.Game.Common.CandyTile", "type": 6},
      null,
      {"elementType": 10},
      {"$type": "Palvenor.Game.Common.HoleTile"}
    ],
    "goals": [{"$type": "Palvenor.Game.Common.CollectCandyGoal", "amount": 20,
               "candyType": "RedCandy"}],
    "availableColors": ["BlueCandy", 4],
    "multicolorBoxColors": [0, 4, "RedCandy", 6],
    "availableBoosters": {"Lollipop": true, "4": false},
    "counts": {"a": 1}
  })");
  EXPECT_EQ(level.id, 7);
  EXPECT_EQ(level.width, 255);
  EXPECT_EQ(level.ticks, 638400000000000000);
  EXPECT_EQ(level.fallSpeed, 1.0f);
  EXPECT_TRUE(level.awardSpecialCandies);
  EXPECT_EQ(level.name, "untitled") << "a missing key keeps the default";
  ASSERT_EQ(level.rewards.size(), 1u);

  ASSERT_EQ(level.tiles.size(), 5u);
  // The pointer form of dynamic_cast gives null for another class, and the ASSERT stops the test
  // before that null would be dereferenced.
  const auto* iced = dynamic_cast<const Sample::CandyTile*>(level.tiles[0].get());
  ASSERT_NE(iced, nullptr);
  EXPECT_EQ(iced->elementType, ElementType::Ice);
  EXPECT_EQ(iced->type, CandyType::RandomCandy);
  EXPECT_EQ(dynamic_cast<const Sample::CandyTile&>(*level.tiles[1]).type, CandyType::RandomCandy);
  // A null entry becomes an empty pointer and keeps its index, so the tiles after it do not move
  // up.
  EXPECT_EQ(level.tiles[2], nullptr);
  // typeid on a reference to a polymorphic object gives its real class. A dynamic_cast to
  // LevelTile would succeed for derived tiles too and prove nothing here.
  const auto& plain = *level.tiles[3];
  EXPECT_EQ(typeid(plain), typeid(Sample::LevelTile)) << "no $type: the base class";
  EXPECT_EQ(level.tiles[3]->elementType, ElementType::RainbowTile2);
  EXPECT_NE(dynamic_cast<const Sample::HoleTile*>(level.tiles[4].get()), nullptr);

  ASSERT_EQ(level.goals.size(), 1u);
  const auto& goal = dynamic_cast<const Sample::CollectCandyGoal&>(*level.goals[0]);
  EXPECT_EQ(goal.amount, 20);
  EXPECT_EQ(goal.candyType, CandyType::RedCandy);

  EXPECT_EQ(level.availableColors, (std::vector{CandyType::BlueCandy, CandyType::RedCandy}));
  EXPECT_EQ(level.multicolorBoxColors[2], CandyType::RedCandy);
  // JSON keys are strings, so the key "4" is taken as the number 4, which is Cross. The same
  // quoted form is refused for an enumeration that is a value, as the "2" case in the error table
  // shows.
  EXPECT_EQ(level.availableBoosters,
            (std::map<Sample::BoosterType, bool>{{Sample::BoosterType::Lollipop, true},
                                                 {Sample::BoosterType::Cross, false}}));
  EXPECT_EQ(level.counts.at("a"), 1);
}

TEST(JsonReader, AGivenListReplacesTheDefaultOne) {
  const auto level = ReadJsonText<Sample::Level>(
      "Levels/1", R"({"rewards": [{"type": "BlueCandy", "amount": 1}, {"amount": 2}]})");
  ASSERT_EQ(level.rewards.size(), 2u);
  EXPECT_EQ(level.rewards[1].amount, 2);
  // The type missing from the second entry comes from RewardItem's own default, not from the
  // RedCandy in Level's default list.
  EXPECT_EQ(level.rewards[1].type, CandyType::BlueCandy);
}

struct ErrorCase {
  const char* json;
  const char* message;
};

TEST(JsonReader, ErrorsNameTheResourceAndThePlace) {
  // A message is the resource name, the path to the value and the reason. Fields in the path are
  // joined by dots and list entries add an index, as in tiles[1].elementType; an error at the root
  // has no path. 2147483648 is one more than the largest 32-bit int, and 18446744073709551615 is
  // the largest unsigned 64-bit value.
  const ErrorCase cases[] = {
      {"[]", "Levels/7: expected an object, found a list"},
      {R"({"id": "7"})", R"(Levels/7: id: expected an integer, found "7")"},
      {R"({"id": 1.5})", "Levels/7: id: expected an integer, found 1.5"},
      {R"({"id": null})", "Levels/7: id: expected an integer, found null"},
      {R"({"id": 2147483648})", "Levels/7: id: 2147483648 does not fit in int"},
      {R"({"width": -1})", "Levels/7: width: -1 does not fit in unsigned char"},
      {R"({"fallSpeed": "fast"})", R"(Levels/7: fallSpeed: expected a number, found "fast")"},
      {R"({"awardSpecialCandies": 1})",
       "Levels/7: awardSpecialCandies: expected true or false, found 1"},
      {R"({"name": ["x"]})", "Levels/7: name: expected a string, found a list"},
      {R"({"tiles": [{}, {"elementType": 99}]})",
       "Levels/7: tiles[1].elementType: 99 is not a value of ElementType"},
      {R"({"tiles": [{"elementType": 18446744073709551615}]})",
       "Levels/7: tiles[0].elementType: 18446744073709551615 is not a value of ElementType"},
      {R"({"tiles": [{"elementType": "ice"}]})",
       R"(Levels/7: tiles[0].elementType: "ice" is not a value of ElementType)"},
      {R"({"tiles": [{"elementType": "2"}]})",
       R"(Levels/7: tiles[0].elementType: "2" is not a value of ElementType)"},
      {R"({"tiles": [{"elementType": true}]})",
       "Levels/7: tiles[0].elementType: expected a name or a number, found true"},
      {R"({"tiles": [{"$type": "Palvenor.Game.Common.Nope"}]})",
       R"(Levels/7: tiles[0].$type: "Palvenor.Game.Common.Nope" is not a kind of LevelTile)"},
      {R"({"tiles": [{"$type": "Palvenor.Game.Common.CollectCandyGoal"}]})",
       R"(Levels/7: tiles[0].$type: "Palvenor.Game.Common.CollectCandyGoal" is not a kind of LevelTile)"},
      {R"({"tiles": [{"$type": 3}]})", "Levels/7: tiles[0].$type: expected a string, found 3"},
      {R"({"tiles": [7]})", "Levels/7: tiles[0]: expected an object, found 7"},
      {R"({"tiles": {}})", "Levels/7: tiles: expected a list, found an object"},
      {R"({"goals": [{"amount": 3}]})", R"(Levels/7: goals[0]: no "$type" for a Goal)"},
      {R"({"goals": [{"$type": "Palvenor.Game.Common.CollectCandyGoal", "candyType": 5}]})",
       "Levels/7: goals[0].candyType: 5 is not a value of CandyType"},
      {R"({"multicolorBoxColors": [0, 0, 0]})",
       "Levels/7: multicolorBoxColors: expected 4 entries, found 3"},
      {R"({"availableBoosters": {"Jetpack": true}})",
       R"(Levels/7: availableBoosters.Jetpack: "Jetpack" is not a value of BoosterType)"},
      {R"({"availableBoosters": {"3": true}})",
       "Levels/7: availableBoosters.3: 3 is not a value of BoosterType"},
      {R"({"availableBoosters": {"Bomb": 1}})",
       "Levels/7: availableBoosters.Bomb: expected true or false, found 1"},
      {R"({"rewards": [{}, {"amount": "lots"}]})",
       R"(Levels/7: rewards[1].amount: expected an integer, found "lots")"},
  };
  for (const auto& [json, message] : cases) {
    try {
      ReadJsonText<Sample::Level>("Levels/7", json);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << json;
    } catch (const JsonError& error) {
      // Wrapped in std::string so that the characters are compared and not two pointers.
      EXPECT_EQ(std::string(error.what()), message) << json;
    }
  }
}

TEST(JsonReader, TextThatIsNotJsonNamesTheResourceAndLine) {
  try {
    ReadJsonText<Sample::Level>("game_configuration", "{\n  \"id\": 1,\n}");
    ADD_FAILURE() << "no error";
  } catch (const JsonError& error) {
    const std::string message = error.what();
    EXPECT_TRUE(message.starts_with("game_configuration: not valid JSON: ")) << message;
    EXPECT_NE(message.find("line 3"), std::string::npos) << message;
  }
}

TEST(JsonIntList, WritesAndParsesBack) {
  EXPECT_EQ(WriteIntList(std::vector<int>{}), "[]");
  EXPECT_EQ(WriteIntList(std::vector{1, -2, 30}), "[1,-2,30]");
  struct Case {
    const char* text;
    // The optional keeps an empty list, which is a valid result, apart from text that could not be
    // read as a list of ints.
    std::optional<std::vector<int>> list;
  };
  // The last two numbers lie one step outside the range of a 32-bit int on either side, and one
  // such entry makes the whole parse fail.
  const Case cases[] = {
      {"[]", std::vector<int>{}},
      {"[1,2,3]", std::vector{1, 2, 3}},
      {" [ 4 , -5 ] ", std::vector{4, -5}},
      {"", std::nullopt},
      {"[1,", std::nullopt},
      {"[1.5]", std::nullopt},
      {"[\"1\"]", std::nullopt},
      {"{}", std::nullopt},
      {"7", std::nullopt},
      {"[2147483648]", std::nullopt},
      {"[-2147483649]", std::nullopt},
  };
  for (const auto& [text, list] : cases) EXPECT_EQ(ParseIntList(text), list) << text;
}

}  // namespace
}  // namespace Palvenor::Engine
