/*
 * Tests how level goals find their amount and decide that they are complete. Helpers build one-row
 * levels from tiles or read goals through the level reader, and GameState holds the counters that
 * play would raise. A goal without an amount counts the cells of its target's family in the level
 * and keeps the result, while completion compares that amount with the state's entry for the
 * target alone. Reset must run before anything is counted, because it creates the entries.
 */
#include "game/model/goals.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.hpp"
#include "engine/core/json_reader.hpp"
#include "game/model/game_state.hpp"
#include "game/model/level.hpp"

namespace Palvenor::Game::Common {
namespace {

using nlohmann::json;

// The tile class is named by the caller and the type is deduced from the argument. The result is a
// base pointer, so cells of different classes fit in one level.
template <class Tile, class Type>
std::unique_ptr<LevelTile> Cell(Type type, ElementType element = ElementType::None) {
  auto cell = std::make_unique<Tile>();
  cell->type = type;
  cell->elementType = element;
  return cell;
}

// For cells without a type of their own, such as a bare LevelTile or a HoleTile, where only the
// element matters.
template <class Tile = LevelTile>
std::unique_ptr<LevelTile> Plain(ElementType element) {
  auto cell = std::make_unique<Tile>();
  cell->elementType = element;
  return cell;
}

Level LevelOf(std::vector<std::unique_ptr<LevelTile>> cells) {
  Level level;
  // The width is taken before the cells are moved into the level; afterwards the vector's size
  // could not be relied on.
  level.width = static_cast<int>(cells.size());
  level.height = 1;
  level.tiles = std::move(cells);
  return level;
}

// Takes the cells as separate arguments because unique_ptr cannot be copied out of an initializer
// list.
template <class... Cells>
Level LevelOf(Cells... cells) {
  std::vector<std::unique_ptr<LevelTile>> list;
  (list.push_back(std::move(cells)), ...);
  // Both overloads accept a single vector, and the non-template one is preferred, so this call
  // does not recurse.
  return LevelOf(std::move(list));
}

template <class Type>
std::vector<std::unique_ptr<LevelTile>> Blocks(std::initializer_list<Type> types) {
  std::vector<std::unique_ptr<LevelTile>> cells;
  for (const auto type : types) cells.push_back(Cell<SpecialBlockTile>(type));
  return cells;
}

GameState ResetState() {
  GameState state;
  state.Reset();
  return state;
}

// The goals of a level file, read as the game reads them.
std::vector<std::unique_ptr<Goal>> ReadGoals(const json& goals) {
  const json level{{"goals", goals}};
  // The level is a temporary, so its goals are moved out into the returned vector before it is
  // destroyed.
  return std::move(Engine::ReadJsonText<Level>("Levels/1", level.dump()).goals);
}

// The fields come by value and gain the $type that selects the goal class. The default is an empty
// object, so a goal without fields is still a JSON object.
json GoalJson(const char* type, json fields = json::object()) {
  fields["$type"] = std::string("Palvenor.Game.Common.") + type;
  return fields;
}

TEST(GameState, ResetEntersEveryKindAndClearsTheFlags) {
  GameState state;
  EXPECT_THROW(state.AddCandy(CandyColor::Red), std::out_of_range) << "no entry before a reset";
  state.Reset();
  // Everything a level may leave behind for the next.
  state.destroyedAllChocolates = true;
  state.destroyedAllPoisonedIce = true;
  state.score = 900;
  state.AddElement(ElementType::Ice);
  state.AddCandy(CandyColor::Red);
  state.AddCandyFromLamp(CandyColor::Red);
  state.AddScarab();
  state.AddSpecialBlock(SpecialBlockType::Chocolate);
  state.AddCollectable(CollectableType::Ball);
  // The second reset runs on a filled state, so it has to zero existing entries as well as create
  // missing ones.
  state.Reset();
  // The sizes equal the number of values in each enumeration: 6 colours, elements 0 to 10, blocks
  // 0 to 81 and collectables 0 to 23. A new value in one of them changes the size expected here.
  EXPECT_EQ(state.collectedCandies.size(), 6u);
  EXPECT_EQ(state.collectedElements.size(), 11u);
  EXPECT_EQ(state.collectedSpecialBlocks.size(), 82u);
  EXPECT_EQ(state.collectedCollectables.size(), 24u);
  // Generic because the four maps have different key types; an entry passes when its count is
  // zero.
  auto allZero = [](const auto& counts) {
    return std::all_of(counts.begin(), counts.end(),
                       [](const auto& entry) { return !entry.second; });
  };
  EXPECT_TRUE(allZero(state.collectedCandies));
  EXPECT_TRUE(allZero(state.collectedElements));
  EXPECT_TRUE(allZero(state.collectedSpecialBlocks));
  EXPECT_TRUE(allZero(state.collectedCollectables));
  EXPECT_EQ(state.score, 0);
  EXPECT_EQ(state.collectedCandiesFromLamp, 0);
  EXPECT_EQ(state.collectedScarabs, 0);
  EXPECT_FALSE(state.destroyedAllChocolates);
  EXPECT_FALSE(state.destroyedAllPoisonedIce);
}

TEST(GameState, CountsWhereEachKindBelongs) {
  auto state = ResetState();
  state.AddSpecialBlock(SpecialBlockType::ColorBoxRed);
  state.AddSpecialBlock(SpecialBlockType::ColorBoxRed);
  state.AddSpecialBlock(SpecialBlockType::ColorBoxRed2);
  state.AddSpecialBlock(SpecialBlockType::ColorBoxOrange);
  state.AddSpecialBlock(SpecialBlockType::Marshmallow3);
  state.AddCandyFromLamp(CandyColor::Red);
  state.AddCandy(CandyColor::Green);
  state.AddScarab();
  state.AddCollectable(CollectableType::Ball);
  // Two ColorBoxRed and one ColorBoxOrange are entered under ColorBoxAllColors, which makes 3.
  // ColorBoxRed2 keeps its own entry, and ColorBoxRed's stays at 0.
  EXPECT_EQ(state.collectedSpecialBlocks.at(SpecialBlockType::ColorBoxAllColors), 3);
  EXPECT_EQ(state.collectedSpecialBlocks.at(SpecialBlockType::ColorBoxRed2), 1);
  EXPECT_EQ(state.collectedSpecialBlocks.at(SpecialBlockType::ColorBoxRed), 0);
  EXPECT_EQ(state.collectedSpecialBlocks.at(SpecialBlockType::Marshmallow3), 1);
  EXPECT_EQ(state.collectedCandiesFromLamp, 1);
  // A candy from a lamp raises only the lamp counter, not the count of its colour.
  EXPECT_EQ(state.collectedCandies.at(CandyColor::Red), 0);
  EXPECT_EQ(state.collectedCandies.at(CandyColor::Green), 1);
  EXPECT_EQ(state.collectedScarabs, 1);
  EXPECT_EQ(state.collectedCollectables.at(CollectableType::Ball), 1);
}

TEST(Goals, EveryGoalClassReadsByNameAndShowsItsText) {
  // Enumeration fields can be given by name or by number: collectableType 0 is read as Cherry.
  const auto goals = ReadGoals({
      GoalJson("CollectCandyGoal", {{"candyType", "Red"}, {"amount", 12}}),
      GoalJson("CollectElementGoal", {{"elementType", "Ice"}, {"amount", 3}}),
      GoalJson("CollectSpecialBlockGoal", {{"specialBlockType", "Marshmallow"}, {"amount", 5}}),
      GoalJson("CollectCollectableGoal", {{"collectableType", 0}, {"amount", 2}}),
      GoalJson("CollectScarabsGoal", {{"amount", 4}}),
      GoalJson("CollectCandyFromLampGoal", {{"amount", 10}}),
      GoalJson("ReachScoreGoal", {{"score", 5000}}),
      GoalJson("DestroyAllChocolateGoal"),
      GoalJson("DestroyAllPoisonedIceGoal", {{"completed", false}}),
  });
  std::vector<std::string> texts;
  for (const auto& goal : goals) texts.push_back(goal->ToString());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Collect 12 Red", "Collect 3 Ice", "Collect 5 Marshmallow",
                       "Collect 2 Cherry", "Collect 4 scarabs", "Collect 10 from lamp",
                       "Reach 5000 points", "Destroy all chocolate", "Destroy all poisoned ice"}));
}

// A goal without an amount asks for the matching cells of its level.
TEST(Goals, AGoalWithoutAnAmountCountsItsFamilyInTheLevel) {
  using enum SpecialBlockType;
  using enum ElementType;
  // Levels and goals are made by functions because a level owns its cells through unique_ptr and
  // cannot be copied out of the table. They are std::function, not plain pointers, because the
  // goal lambdas capture the helpers below.
  struct Case {
    const char* name;
    std::function<Level()> level;
    std::function<std::unique_ptr<CountedGoal>()> goal;
    int count;
  };
  auto candyGoal = [](CandyColor color) {
    auto goal = std::make_unique<CollectCandyGoal>();
    goal->candyType = color;
    return goal;
  };
  auto elementGoal = [](ElementType element) {
    auto goal = std::make_unique<CollectElementGoal>();
    goal->elementType = element;
    return goal;
  };
  auto blockGoal = [](SpecialBlockType block) {
    auto goal = std::make_unique<CollectSpecialBlockGoal>();
    goal->specialBlockType = block;
    return goal;
  };
  auto collectableGoal = [](CollectableType collectable) {
    auto goal = std::make_unique<CollectCollectableGoal>();
    goal->collectableType = collectable;
    return goal;
  };
  // Eleven cells, of which only the three red CandyTile cells count. The red bomb gem and the red
  // wrapped candy belong to other tile classes.
  auto redLevel = [] {
    std::vector<std::unique_ptr<LevelTile>> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(Cell<CandyTile>(CandyType::RedCandy));
    for (int i = 0; i < 5; ++i) cells.push_back(Cell<CandyTile>(CandyType::RandomCandy));
    cells.push_back(Cell<BombGemTile>(CandyType::RedCandy));
    cells.push_back(Cell<SpecialCandyTile>(SpecialCandyType::RedCandyWrapped));
    // A level may hold null cells, and counting has to step over them.
    cells.push_back(nullptr);
    return LevelOf(std::move(cells));
  };
  // Elements count on every class of tile, even a hole: one Ice and two Ice2 give 3 for an Ice
  // goal and 2 for an Ice2 goal.
  auto iceLevel = [] {
    return LevelOf(Plain(Ice), Cell<CandyTile>(CandyType::RandomCandy, Ice2), Plain<HoleTile>(Ice2),
                   Plain(Syrup2));
  };
  auto honeycombs = [] {
    // Nine honeycombs of all kinds and one marshmallow. With a share of 50 the goal asks for 9 *
    // 50 / 100 = 4.5, rounded down to 4.
    auto level = LevelOf(Blocks({Honeycomb4, Honeycomb3, Honeycomb2, Honeycomb, Honeycomb2Alt,
                                 Honeycomb4, Honeycomb4, Honeycomb, Honeycomb, Marshmallow}));
    // Set after LevelOf, which fills in only the size and the cells.
    level.honeycombFilledShare = 50;
    return level;
  };
  const Case cases[] = {
      {"red candies, not random, bomb gems or special candies", redLevel,
       [&] { return candyGoal(CandyColor::Red); }, 3},
      {"ice counts both layers", iceLevel, [&] { return elementGoal(Ice); }, 3},
      {"two-layer ice counts itself", iceLevel, [&] { return elementGoal(Ice2); }, 2},
      {"syrup counts both layers", iceLevel, [&] { return elementGoal(Syrup1); }, 1},
      {"half of nine honeycombs, rounded down", honeycombs, [&] { return blockGoal(Honeycomb3); },
       4},
      {"one 2x2 syrup generator",
       [] {
         // The generator covers four cells, so the matching cells are divided by four: 4 / 4 = 1.
         return LevelOf(
             Blocks({SyrupGenerator, SyrupGenerator, SyrupGenerator, SyrupGenerator, Marshmallow}));
       },
       [&] { return blockGoal(SyrupGenerator); }, 1},
      {"every marshmallow layer",
       [] {
         return LevelOf(Blocks({Marshmallow, Marshmallow2, Marshmallow4, Marshmallow3, Chocolate}));
       },
       [&] { return blockGoal(Marshmallow); }, 4},
      {"a marshmallow layer as the target counts itself",
       [] {
         // The family works one way: Marshmallow as the target takes in its layers, but
         // Marshmallow2 as the target matches only itself, so the count is 1, not 3.
         return LevelOf(Blocks({Marshmallow, Marshmallow2, Marshmallow4}));
       },
       [&] { return blockGoal(Marshmallow2); }, 1},
      {"a colour box counts its colour's two layers",
       [] {
         // Either layer can be the target: ColorBoxBlue2 also counts ColorBoxBlue, while the red
         // and green boxes stay out.
         return LevelOf(Blocks({ColorBoxBlue, ColorBoxBlue2, ColorBoxRed2, ColorBoxGreen}));
       },
       [&] { return blockGoal(ColorBoxBlue2); }, 2},
      {"all colour boxes",
       [] {
         // The three single-colour boxes count on either layer; MultiColorBox is not among them.
         return LevelOf(Blocks({ColorBoxBlue, ColorBoxOrange2, ColorBoxRed, MultiColorBox}));
       },
       [&] { return blockGoal(ColorBoxAllColors); }, 3},
      {"the multilayer block and its eighth layer apart",
       [] {
         // MultilayerBlock as the target takes in layers 3, 7 and 8, although the eighth has a
         // number away from the others. ColorGenerator does not count.
         return LevelOf(
             Blocks({MultilayerBlock3, MultilayerBlock8, MultilayerBlock7, ColorGenerator}));
       },
       [&] { return blockGoal(MultilayerBlock); }, 3},
      {"a layered collectable's family",
       [] {
         // Layers 1, 2 and 3 count for a Layer3 target; the WithDrop kind is a separate family.
         return LevelOf(Cell<CollectableTile>(CollectableType::MultilayerCollectableLayer1),
                        Cell<CollectableTile>(CollectableType::MultilayerCollectableLayer3),
                        Cell<CollectableTile>(CollectableType::MultilayerCollectableWithDropLayer3),
                        Cell<CollectableTile>(CollectableType::MultilayerCollectableLayer2));
       },
       [&] { return collectableGoal(CollectableType::MultilayerCollectableLayer3); }, 3},
  };
  for (const auto& [name, makeLevel, makeGoal, count] : cases) {
    // Adds the case's name to a failure message, as the checks below are shared by all cases.
    SCOPED_TRACE(name);
    const auto level = makeLevel();
    auto goal = makeGoal();
    EXPECT_EQ(goal->GetCount(level), count);
    EXPECT_EQ(goal->amount, count) << "the derived count is kept";
  }
}

TEST(Goals, FamiliesAreCountedFromTheirTargetsOnly) {
  using enum SpecialBlockType;
  struct Row {
    SpecialBlockType block;
    SpecialBlockType target;
    bool counted;
  };
  // Each row gives the cell's block first and the goal's target second, and the order matters.
  // LinkedObs matches in both directions, but a Marshmallow cell does not count for a Marshmallow3
  // target.
  const Row rows[] = {
      {WaterLily, WaterLilyActive, true}, {LinkedObsLayer5, LinkedObs, true},
      {LinkedObs, LinkedObsLayer3, true}, {LayeredObstacle6, LayeredObstacle2, true},
      {Marshmallow, Marshmallow3, false}, {MultilayerBlock8, MultilayerBlock2, false},
      {ColorBoxRed, ColorBoxBlue, false}, {LampActive, Lamp, false},
  };
  for (const auto& [block, target, counted] : rows) {
    EXPECT_EQ(CollectSpecialBlockGoal::IsTheSameSpecialType(block, target), counted)
        << Engine::EnumName(block) << " for " << Engine::EnumName(target);
  }
  using enum CollectableType;
  EXPECT_TRUE(CollectCollectableGoal::IsTheSameCollectableType(MovableRainbowTileGeneratorLayer1,
                                                               MovableRainbowTileGeneratorLayer2));
  // The movable water lily's two states stay apart, unlike WaterLily and WaterLilyActive in the
  // rows above.
  EXPECT_FALSE(
      CollectCollectableGoal::IsTheSameCollectableType(MovableWaterlillyActive, MovableWaterlilly));
  EXPECT_TRUE(CollectElementGoal::IsTheSameElementType(ElementType::RainbowTile2,
                                                       ElementType::RainbowTile1));
  // An Ice cell does not count for an Ice2 target, although an Ice goal does count Ice2 cells.
  EXPECT_FALSE(CollectElementGoal::IsTheSameElementType(ElementType::Ice, ElementType::Ice2));
}

TEST(Goals, CompletionReadsTheGoalsOwnEntryOfTheState) {
  const auto level = LevelOf(Cell<CollectableTile>(CollectableType::MultilayerCollectableLayer3),
                             Cell<CollectableTile>(CollectableType::MultilayerCollectableLayer2));
  auto state = ResetState();
  CollectCollectableGoal goal;
  goal.collectableType = CollectableType::MultilayerCollectableLayer3;
  // The level has two cells of the family, so the derived amount is 2. These five under Layer1 do
  // not help, since completion looks only at the Layer3 entry.
  state.collectedCollectables.at(CollectableType::MultilayerCollectableLayer1) = 5;
  EXPECT_FALSE(goal.IsComplete(state, level)) << "the family counts cells, not the state";
  state.AddCollectable(CollectableType::MultilayerCollectableLayer3);
  state.AddCollectable(CollectableType::MultilayerCollectableLayer3);
  EXPECT_TRUE(goal.IsComplete(state, level));

  // Nothing to count: complete from the start, and counted again at every call.
  CollectCandyGoal none;
  none.candyType = CandyColor::Purple;
  // The level has no purple candy, so the goal asks for 0 and a count of 0 already meets it.
  EXPECT_TRUE(none.IsComplete(state, level));
  EXPECT_EQ(none.amount, 0);
}

TEST(Goals, SetCompleteWritesTheStateOrTheGoal) {
  const Level level = LevelOf(Plain(ElementType::None));
  auto state = ResetState();
  state.score = 9000;
  ReachScoreGoal score;
  score.score = 5000;
  // Writes the goal's own target into the state instead of raising the score to at least that
  // value.
  score.SetComplete(state, level);
  EXPECT_EQ(state.score, 5000) << "a higher score is lowered";

  CollectElementGoal ice;
  ice.elementType = ElementType::Ice;
  // The amount is given, so the level, which has no ice, is not counted.
  ice.amount = 7;
  ice.SetComplete(state, level);
  EXPECT_EQ(state.collectedElements.at(ElementType::Ice), 7);
  EXPECT_TRUE(ice.IsComplete(state, level));

  DestroyAllChocolateGoal chocolate;
  EXPECT_FALSE(chocolate.IsComplete(state, level));
  // The state's flag alone does not complete this goal; SetComplete below marks the goal itself.
  state.destroyedAllChocolates = true;
  EXPECT_FALSE(chocolate.IsComplete(state, level)) << "the HUD's widget completes it";
  chocolate.SetComplete(state, level);
  EXPECT_TRUE(chocolate.IsComplete(state, level));
  EXPECT_EQ(chocolate.GetCount(level), 0);

  CollectScarabsGoal scarabs;
  scarabs.amount = 2;
  state.collectedScarabs = 3;
  // The difference is not held at zero: 2 wanted less 3 collected gives -1.
  EXPECT_EQ(scarabs.LeftCount(state, level), -1);
  CollectCandyFromLampGoal lamp;
  lamp.amount = 4;
  lamp.SetComplete(state, level);
  // For a counted goal, completing means raising the state's counter to the amount, here from 0 to
  // 4.
  EXPECT_EQ(state.collectedCandiesFromLamp, 4);
}

TEST(Goals, ColoursMapToTheirCandies) {
  EXPECT_EQ(CollectCandyGoal::ToCandyType(CandyColor::Yellow), CandyType::YellowCandy);
  // A number past Yellow, the last colour at 5, maps to RandomCandy.
  EXPECT_EQ(CollectCandyGoal::ToCandyType(static_cast<CandyColor>(6)), CandyType::RandomCandy);
}

}  // namespace
}  // namespace Palvenor::Game::Common
