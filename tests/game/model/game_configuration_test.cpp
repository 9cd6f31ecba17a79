/*
 * Checks how the game configuration is read, validated and looked up, then covers the file,
 * shuffle and reward helpers around it. Most configuration tests build JSON in memory and pass it
 * through Read, which does not validate; ValidateConfiguration is a separate step that reports the
 * first unplayable field as a JsonError. Tests that load by resource name or use the shared random
 * generator create a GameWorld first.
 */
#include "game/model/game_configuration.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "../support/game_world.hpp"
#include "engine/core/json_reader.hpp"
#include "game/model/file_utils.hpp"
#include "game/model/list_shuffle.hpp"
#include "game/model/reward_popup_item.hpp"

namespace Palvenor::Game::Common {
namespace {

using Testing::GameWorld;
using Testing::PlayableConfiguration;

// Goes through text instead of converting the JSON value directly, so the tests use the engine's
// reader and its error messages, which start with the name given here. Validation is left to the
// caller, so a configuration with a single field can be read.
GameConfiguration Read(const nlohmann::json& json) {
  return Engine::ReadJsonText<GameConfiguration>("game_configuration", json.dump());
}

TEST(GameConfiguration, FieldsLeftOutKeepTheirDefaults) {
  const auto config = Read({{"levelsCount", 40}});
  EXPECT_EQ(config.levelsCount, 40);
  EXPECT_EQ(config.dailyBonus.size(), 7u);
  EXPECT_EQ(config.dailyBonus[6].type, DailyBonusType::Coins6);
  EXPECT_EQ(config.dailyBonus[6].amount, 300);
  EXPECT_EQ(config.spinWheelItems.size(), 8u);
  EXPECT_EQ(config.spinWheelItems[7].amount, 500);
  EXPECT_EQ(config.ingameBoosterCost.at(BoosterType::Cross), 100);
  EXPECT_EQ(config.ingameBonusAmount.at(BonusType::ColorBomb), 1);
  // Unlike the lists above, the start levels have no default entries.
  EXPECT_TRUE(config.boosterStartLevel.empty());

  // A list in the file replaces the default list and is not appended to it: the size stays 7, not
  // 14.
  const auto given =
      Read({{"dailyBonus", std::vector(7, nlohmann::json{{"type", "Bomb"}, {"amount", 2}})}});
  EXPECT_EQ(given.dailyBonus.size(), 7u);
  EXPECT_EQ(given.dailyBonus[0].type, DailyBonusType::Bomb);
}

TEST(GameConfiguration, ScoresComeFromTheFirstMatchingOverride) {
  // The SpecialCandy entry stands before the NormalCandy one, so the second lookup has to pass
  // over an entry of the right class with another type. The last entry has no $type; its 3 is the
  // number of Collectable, yet it must not score as one.
  auto config = Read(
      {{"defaultTileScore", 10},
       {"scoreOverrides",
        {{{"$type", "Palvenor.Game.Common.TileScore"}, {"type", "SpecialCandy"}, {"score", 60}},
         {{"$type", "Palvenor.Game.Common.TileScore"}, {"type", "NormalCandy"}, {"score", 20}},
         {{"$type", "Palvenor.Game.Common.ElementScore"}, {"type", "Ice"}, {"score", 70}},
         {{"$type", "Palvenor.Game.Common.ElementScore"}, {"type", "Ice"}, {"score", 80}},
         {{"type", 3}, {"score", 99}}}}});
  EXPECT_EQ(config.GetTileScore(TileScoreType::SpecialCandy), 60);
  EXPECT_EQ(config.GetTileScore(TileScoreType::NormalCandy), 20);
  EXPECT_EQ(config.GetTileScore(TileScoreType::Collectable), 10)
      << "an untyped entry matches nothing";
  // Both Ice entries match; the search stops at the first, so 70 wins over 80.
  EXPECT_EQ(config.GetElementScore(ElementType::Ice), 70);
  // Elements without an override fall back to defaultTileScore as tiles do.
  EXPECT_EQ(config.GetElementScore(ElementType::Honey), 10);
  EXPECT_EQ(config.scoreOverrides.entries[0]->ToString(), "SpecialCandy: 60");

  const GameConfiguration copy = config;  // the board keeps copies of its own
  // Entries are reached through pointers, so a copy must not depend on the source's list: emptying
  // that list leaves the copy's Ice score at 70.
  config.scoreOverrides.entries.clear();
  EXPECT_EQ(copy.GetElementScore(ElementType::Ice), 70);
}

TEST(GameConfiguration, ZoomMatchesOnlyTheExactScreenSize) {
  const auto config =
      Read({{"defaultZoomLevel", 1.0},
            {"resolutionOverrides", {{{"width", 1080}, {"height", 2340}, {"zoomLevel", 1.25}}}}});
  EXPECT_FLOAT_EQ(config.GetZoomLevel({1080, 2340}), 1.25f);
  // Width and height are compared in order, so the same screen turned on its side gets the
  // default.
  EXPECT_FLOAT_EQ(config.GetZoomLevel({2340, 1080}), 1.0f);
}

// Each case breaks one field of a playable configuration; the error names the file and the field.
TEST(GameConfiguration, AnUnplayableConfigurationNamesTheFileAndTheField) {
  // The field is the path expected in the message. A plain function pointer holds the change, so
  // the lambdas below cannot capture anything.
  struct Case {
    const char* field;
    void (*breakIt)(nlohmann::json&);
  };
  const Case cases[] = {
      {"extraMovesCost", [](nlohmann::json& c) { c.erase("extraMovesCost"); }},
      {"extraMovesCost", [](nlohmann::json& c) { c["extraMovesCost"] = nlohmann::json::array(); }},
      {"SeasonPassConfiguration", [](nlohmann::json& c) { c.erase("SeasonPassConfiguration"); }},
      {"BonusRushConfiguration", [](nlohmann::json& c) { c.erase("BonusRushConfiguration"); }},
      {"ingameBonusCost.Line",
       [](nlohmann::json& c) {
         // Line is left out of the map, and the message puts the missing key after a dot.
         c["ingameBonusCost"] = {{"Bomb", 100}, {"ColorBomb", 100}};
       }},
      // 11 to 24 are reserved and paid as coins; a number past the last kind is not.
      {"dailyBonus[3].type",
       [](nlohmann::json& c) {
         // Entries 0 to 2 keep the reserved number 17, so an error that names index 3 also shows
         // that 17 was accepted.
         c["dailyBonus"] = std::vector(7, nlohmann::json{{"type", 17}, {"amount", 5}});
         c["dailyBonus"][3]["type"] = 29;
       }},
      {"BonusRushConfiguration[0].Rewards",
       [](nlohmann::json& c) { c["BonusRushConfiguration"][0].erase("Rewards"); }},
      {"dailyBonus",
       [](nlohmann::json& c) {
         c["dailyBonus"] = {{{"type", "Coins1"}, {"amount", 5}}};
       }},
      {"spinWheelItems",
       [](nlohmann::json& c) {
         // One entry short of the eight the wheel needs; the message names the list, not an entry.
         c["spinWheelItems"] = std::vector(7, nlohmann::json{{"amount", 5}});
       }},
      {"boosterStartLevel.Cross", [](nlohmann::json& c) { c["boosterStartLevel"].erase("Cross"); }},
  };
  for (const auto& [field, breakIt] : cases) {
    // A fresh copy for each case, so one case's damage does not reach the next.
    auto json = PlayableConfiguration();
    breakIt(json);
    try {
      // Read is inside the try as well: a field refused while reading must give the same form of
      // message as one refused by validation.
      ValidateConfiguration(Read(json), "game_configuration");
      ADD_FAILURE() << field << " was accepted";
    } catch (const Engine::JsonError& error) {
      // The closing colon makes the match exact: an error for dailyBonus[3].type cannot satisfy
      // the case that expects dailyBonus.
      EXPECT_THAT(error.what(),
                  ::testing::StartsWith(std::string("game_configuration: ") + field + ":"));
    }
  }
  // The unbroken configuration passes, so each error above comes from its case's change.
  EXPECT_NO_THROW(ValidateConfiguration(Read(PlayableConfiguration()), "game_configuration"));
}

TEST(GameConfiguration, EachLoadReadsTheFileAsItStandsNow) {
  auto json = PlayableConfiguration();
  json["levelsCount"] = 40;
  GameWorld game(json);
  EXPECT_EQ(LoadGameConfiguration().levelsCount, 40);
  EXPECT_EQ(LoadGameConfiguration().levelsCount, 40) << "the same text read again";
  json["levelsCount"] = 41;
  // The file is overwritten while the same world lives on, so a result kept from the earlier loads
  // must not hide the new text.
  game.folder.Write("game_configuration.json", json.dump());
  EXPECT_EQ(LoadGameConfiguration().levelsCount, 41);
  json.erase("extraMovesCost");
  game.folder.Write("game_configuration.json", json.dump());
  for (int time = 0; time < 2; ++time)
    EXPECT_THROW(LoadGameConfiguration(), Engine::JsonError)
        << "an unplayable text fails each time";
}

// The file that ships with the game, read from the source folder.
TEST(GameConfiguration, TheShippedConfigurationCanBePlayed) {
  const Engine::Resources assets({LUMIRADEL_ASSETS_DIR});
  const auto config = assets.LoadJsonResource<GameConfiguration>(kGameConfigurationResource);
  EXPECT_NO_THROW(ValidateConfiguration(config, kGameConfigurationResource));

  // Features open one at a time over the first levels, so each gets its own introduction.
  std::vector<int> openings{config.winStreakStartLevel, config.bonusesTutorialLevel,
                            config.SeasonPassStartLevel, config.BonusRushStartLevel};
  // Booster levels join the four feature levels in one list, so a booster may not share its level
  // with a feature either.
  for (const auto& [booster, level] : config.boosterStartLevel) openings.push_back(level);
  // Both checks below need the sort: adjacent_find sees only neighbouring duplicates, and back()
  // is the latest opening only in a sorted list.
  std::ranges::sort(openings);
  EXPECT_EQ(std::ranges::adjacent_find(openings), openings.end());
  EXPECT_LE(openings.back(), 30);
  // Every level counted has its file; the tutorials' later levels may already stand beyond.
  const std::filesystem::path levels = std::filesystem::path(LUMIRADEL_ASSETS_DIR) / "levels";
  for (int level = 1; level <= config.levelsCount; ++level)
    EXPECT_TRUE(std::filesystem::exists(levels / fmt::format("{}.txt", level))) << level;

  // Step prizes grant ColorBomb pre-level bonuses through the ColorBomb kind.
  auto grantsNoColorBombBonus = [](const std::vector<RewardItem>& prizes) {
    return std::ranges::none_of(
        prizes, [](const RewardItem& p) { return p.type == DailyBonusType::ColorBombBonus; });
  };
  for (const auto& step : config.SeasonPassConfiguration) {
    // A season step has two prize lists, and both must hold no ColorBombBonus.
    EXPECT_TRUE(grantsNoColorBombBonus(step.Rewards) && grantsNoColorBombBonus(step.PassRewards));
  }
  for (const auto& step : config.BonusRushConfiguration) {
    EXPECT_TRUE(grantsNoColorBombBonus(step.Rewards));
  }
  EXPECT_THAT(config.termsAndPolicyLink, ::testing::HasSubstr(".example/"));
}

TEST(FileUtils, LoadsResourcesAndTellsWhichExist) {
  GameWorld game;
  game.folder.Write("Levels/1.json", R"({"levelsCount": 3})");
  // The text breaks off before the value, so this file exists but cannot be parsed.
  game.folder.Write("Levels/2.json", R"({"levelsCount": )");
  // Names are given without the .json extension that the file on disk has.
  EXPECT_TRUE(Core::FileUtils::FileExists("Levels/1"));
  EXPECT_FALSE(Core::FileUtils::FileExists("Levels/3"));
  EXPECT_EQ(Core::FileUtils::LoadJsonFile<GameConfiguration>("Levels/1").levelsCount, 3);
  EXPECT_THROW(Core::FileUtils::LoadJsonFile<GameConfiguration>("Levels/2"), Engine::JsonError);
  // A missing file raises the same error type as a damaged one, so callers can handle both with
  // one catch.
  EXPECT_THROW(Core::FileUtils::LoadJsonFile<GameConfiguration>("Levels/3"), Engine::JsonError);
}

TEST(ListShuffle, PermutesWithTheSharedGeneratorAndLeavesShortListsAlone) {
  GameWorld game;
  std::vector<int> one{5};
  // A copy of the generator: drawing from it does not advance the shared one.
  const auto before = Engine::Random(Engine::Rng());
  Core::ListShuffle::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{5});
  // If the shuffle had drawn a number, the shared generator would be one step ahead of the copy
  // and the two draws would come from different states.
  EXPECT_EQ(Engine::Rng().Next(), Engine::Random(before).Next()) << "one entry draws nothing";

  std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
  Core::ListShuffle::Shuffle(list);
  auto sorted = list;
  std::ranges::sort(sorted);
  // Equal after sorting means that no entry was lost or doubled.
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // The starting order is one of 40320 possible orders of eight entries, so this check depends on
  // the generator's state at this point.
  EXPECT_NE(list, sorted);
}

TEST(RewardPopupItem, FoldsPrizeKindsIntoWhatThePlayerReceives) {
  using enum DailyBonusType;
  using Popups::RewardPopupItemType;
  // Lives, Switch and the reserved number 17 have no line of their own in the popup and become
  // coins.
  const std::pair<DailyBonusType, RewardPopupItemType> cases[] = {
      {Coins1, RewardPopupItemType::Coins},
      {Coins6, RewardPopupItemType::Coins},
      {Lives, RewardPopupItemType::Coins},
      {Switch, RewardPopupItemType::Coins},
      {static_cast<DailyBonusType>(17), RewardPopupItemType::Coins},
      {Lollipop, RewardPopupItemType::Lollipop},
      {Bomb, RewardPopupItemType::Bomb},
      {ColorBomb, RewardPopupItemType::ColorBomb},
      {Cross, RewardPopupItemType::Cross},
      {LineBonus, RewardPopupItemType::LineBonus},
      {BombBonus, RewardPopupItemType::BombBonus},
      {ColorBombBonus, RewardPopupItemType::ColorBombBonus},
  };
  for (const auto& [prize, line] : cases) {
    // One constructor takes a prize kind and folds it, the other takes the popup's type as it is;
    // equal items show that the folding chose the expected type.
    EXPECT_EQ(Popups::RewardPopupItem(prize, 7), Popups::RewardPopupItem(line, 7))
        << Engine::EnumName(prize);
  }
}

}  // namespace
}  // namespace Palvenor::Game::Common
