// The configuration as a player's game meets it: a file in a resource folder searched before the
// built-in one, read as the game starts. Unusual data that can be played starts the game and
// pays as it should; a file that cannot be played stops the start, naming itself and the field.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/world.hpp"
#include "game/menus/season_pass/season_pass_button.hpp"
#include "game/meta/season_pass/season_pass_manager.hpp"

namespace Palvenor::Testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

const auto kNoon = std::chrono::sys_days{std::chrono::year{2027} / 3 / 10} + 12h;
constexpr int kStartCoins = 1000;

json ShippedConfiguration() {
  return json::parse(std::ifstream(fs::path(LUMIRADEL_RESOURCES_DIR) / "game_configuration.json"));
}

// The game started on a save of its own, with the configuration given in a folder of its own.
App::DriverOptions Configured(const Engine::Testing::TempFolder& folder, const json& config) {
  folder.Write("resources/game_configuration.json", config.dump());
  // Season 1 runs, and today's gift is due.
  folder.Write("progress.json", json{{"AgreeWithPrivacyPolicy", 1},
                                     {"next_level", 28},
                                     {"num_coins", kStartCoins},
                                     {"SeasonPass_Tutorial_Completed", 1},
                                     {"RewardedAdTutorial_on_start_after", 1},
                                     {"RewardedAdTutorial_has_not_booster", 1}}
                                    .dump());
  App::DriverOptions options;
  options.resourceFolders = {folder / "resources", LUMIRADEL_RESOURCES_DIR};
  options.saveFile = folder / "progress.json";
  options.now = kNoon;
  return options;
}

json Button(const json& answer, const std::string& name) {
  for (const auto& b : answer["buttons"])
    if (b["name"] == name) return b;
  return nullptr;
}

// Taps the named button of the answer and answers after the wait.
json TapButton(App::HeadlessGame& game, const json& answer, const std::string& name,
               double seconds) {
  const json button = Button(answer, name);
  if (button.is_null()) {
    ADD_FAILURE() << "no " << name << " among " << answer["buttons"].dump();
    return answer;
  }
  game.Execute(fmt::format("tap {} {}", button["x"].get<int>(), button["y"].get<int>()));
  return json::parse(game.Execute(fmt::format("wait {}", seconds)));
}

TEST(ConfigurationResources, AReservedPrizeIsPaidAsCoinsAndASeasonStepMayPayOnOneTrack) {
  const Engine::Testing::TempFolder folder;
  auto config = ShippedConfiguration();
  config["dailyBonus"][0] = {{"type", 17}, {"amount", 35}};
  config["SeasonPassConfiguration"][0]["PassRewards"] = json::array();
  App::HeadlessGame game(Configured(folder, config));
  auto answer = json::parse(game.Execute("wait 3"));
  ASSERT_EQ(answer["popups"], json::array({"DailyBonusPopup"})) << answer["errors"].dump();

  const json collect = Button(answer, "Collect");
  ASSERT_FALSE(collect.is_null());
  game.Execute(fmt::format("tap {} {}", collect["x"].get<int>(), collect["y"].get<int>()));
  answer = json::parse(game.Execute("wait 1"));
  EXPECT_EQ(answer["store"].value("num_coins", 0), kStartCoins + 35) << "kind 17 pays coins";
  for (int tap = 0; tap < 4 && !answer["popups"].empty(); ++tap) {
    const json next = Button(answer, "Continue");
    if (next.is_null()) break;
    game.Execute(fmt::format("tap {} {}", next["x"].get<int>(), next["y"].get<int>()));
    answer = json::parse(game.Execute("wait 1.5"));
  }
  EXPECT_TRUE(answer["popups"].empty()) << answer["popups"].dump();

  // The season pass shows the step that pays on its first track only.
  answer = TapButton(game, answer, "SeasonPass", 3);
  EXPECT_EQ(answer["popups"], json::array({"SeasonPassPopup"}));
  EXPECT_TRUE(game.Shot(::testing::TempDir() + "season_pass_one_track.png"));

  // Its one prize claimed, nothing of the step waits: home, the button no longer calls.
  answer = TapButton(game, answer, "FreeReward", 3);
  ASSERT_EQ(answer["popups"], json::array({"SeasonPassPopup", "RewardPopup"}));
  answer = TapButton(game, answer, "Continue", 1.5);
  answer = TapButton(game, answer, "Close", 1.5);
  EXPECT_TRUE(answer["popups"].empty()) << answer["popups"].dump();
  const auto& season = *Game::Common::SeasonPassManager::Instance;
  ASSERT_EQ(season.ClearedLevels.Value(), 1);
  EXPECT_EQ(season.CountOfAvailableRewards.Value(), 0);
  const auto* button = game.GetWorld().FindObjectOfType<Game::Popups::SeasonPassButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->claimButton->ActiveSelf()) << "no prize waits";
  EXPECT_FALSE(button->IsWiggleScheduled());
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

TEST(ConfigurationResources, AShopMapLackingAnEntryStopsTheStartNamingTheFileAndTheField) {
  for (const auto& [map, entry] :
       {std::pair{"ingameBonusAmount", "ColorBomb"}, std::pair{"ingameBoosterAmount", "Cross"},
        std::pair{"ingameBoosterCost", "Switch"}}) {
    const Engine::Testing::TempFolder folder;
    auto config = ShippedConfiguration();
    config[map].erase(entry);
    try {
      App::HeadlessGame game(Configured(folder, config));
      ADD_FAILURE() << map << " without " << entry << " was played";
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(),
                  ::testing::StartsWith(fmt::format("game_configuration: {}.{}:", map, entry)));
    }
  }
}

}  // namespace
}  // namespace Palvenor::Testing
