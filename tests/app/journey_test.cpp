// A player's whole way through the real game on the headless driver, by taps and drags alone:
// consent, three wins across a restart of the program, running out of moves and buying more,
// losing, repeating and leaving, and buying and using every booster and bonus. Small easy levels
// of the tests' own keep the games short; each screen passed is pictured into the test's
// temporary folder for a look by eye.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "gift_claimed_today.hpp"
#include "journey_player.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::vector<Json> Named(const std::vector<Json>& events, const std::string& name) {
  std::vector<Json> found;
  for (const auto& e : events)
    if (e["name"] == name) found.push_back(e);
  return found;
}
// The spending events of one kind of item.
std::vector<Json> Spent(const std::vector<Json>& events, const std::string& item) {
  std::vector<Json> found;
  for (const auto& e : Named(events, "spend_virtual_currency"))
    if (e["params"].value("item_name", "") == item) found.push_back(e);
  return found;
}
// The boosters and bonuses used up on the board, by item name.
std::vector<std::string> Used(const std::vector<Json>& events) {
  std::vector<std::string> found;
  for (const auto& e : Named(events, "spend_virtual_currency"))
    if (e["params"].value("virtual_currency_name", "") == "Booster" &&
        e["params"].value("location", "") == "DuringGameplay")
      found.push_back(e["params"].value("item_name", ""));
  return found;
}
bool Played(const std::vector<std::string>& sounds, const std::string& name) {
  return std::ranges::find(sounds, name) != sounds.end();
}

void WriteSave(const fs::path& save, const Json& store) {
  std::ofstream(save) << store.dump();
}

class Journey : public ::testing::Test {
 protected:
  Engine::Testing::TempFolder folder;
  fs::path save = folder.Path() / "journey_progress.json";
};

// A new player agrees to the terms, wins the first level, goes on to the second through the
// pre-level popup, returns to the home screen, and after a restart of the program finds the
// progress kept and wins the third level from the map.
TEST_F(Journey, ANewPlayerWinsThreeLevelsAcrossARestart) {
  {
    JourneyPlayer player(save, {});
    player.Wait(1);
    ASSERT_EQ(player.Popup(), "ConsentPopup");
    EXPECT_FALSE(player.Has("Continue")) << "no way on before the player agrees";
    player.Look("consent");
    player.Tap("Agree", 0.3);
    player.Tap("Continue", 2.5);
    ASSERT_EQ(player.answer["state"], "gameplay") << "a new player goes straight into level 1";
    EXPECT_EQ(player.Store("AgreeWithPrivacyPolicy"), 1);
    EXPECT_EQ(player.Store("num_coins"), 600);
    EXPECT_EQ(player.answer["board"]["level"], 1);
    auto events = player.TakeEvents();
    EXPECT_EQ(Named(events, "game_start").size(), 1u);
    EXPECT_EQ(Named(events, "earn_virtual_currency").size(), 1u) << "the first coins";
    EXPECT_FALSE(Named(events, "level_start").empty());
    EXPECT_TRUE(Played(player.TakeSounds(), "ShowTargets"));
    player.Look("level_1");

    player.PlayToEnd();
    ASSERT_EQ(player.Popup(), "WinPopup");
    EXPECT_TRUE(Played(player.TakeSounds(), "WinPopup"));
    events = player.TakeEvents();
    ASSERT_EQ(Named(events, "level_up").size(), 1u);
    const Json passed = Named(events, "level_up")[0]["params"];
    EXPECT_EQ(passed["level"], "1");
    EXPECT_EQ(player.Store("next_level"), 2);
    EXPECT_GE(player.Store("level_stars_1"), 1);
    EXPECT_EQ(passed["stars"], player.Store("level_stars_1"));
    EXPECT_GT(player.Store("level_score_1"), 0);
    EXPECT_EQ(player.Store("level_attempts"), 0);
    player.Look("win_1");

    player.Tap("Next", 1.5);
    ASSERT_EQ(player.Popup(), "StartLevelPopup") << "no reason to go back to the map";
    EXPECT_EQ(player.answer["state"], "gameplay");
    player.Look("pre_level_2");
    player.Tap("Play", 3);
    ASSERT_EQ(player.answer["board"]["level"], 2);
    EXPECT_TRUE(player.answer["popups"].empty());

    player.PlayToEnd();
    ASSERT_EQ(player.Popup(), "WinPopup");
    EXPECT_EQ(player.Store("next_level"), 3);
    player.Tap("Back", 2.5);
    EXPECT_EQ(player.answer["state"], "levels");
    ASSERT_EQ(player.Popup(), "DailyBonusPopup") << "the first daily gift waits at home";
    player.Tap("Collect", 1.5);
    for (int tap = 0; tap < 3 && player.Popup() == "RewardPopup"; ++tap) player.Tap("Continue", 1);
    EXPECT_TRUE(player.answer["popups"].empty()) << player.answer["popups"].dump();
    player.Look("home");
  }
  {
    JourneyPlayer player(save, {}, 8);
    player.Wait(2.5);
    EXPECT_EQ(player.answer["state"], "levels") << "a player who has won sees the home screen";
    EXPECT_TRUE(player.answer["popups"].empty()) << "consent is asked once";
    EXPECT_EQ(player.Store("next_level"), 3);
    EXPECT_EQ(player.Store("AgreeWithPrivacyPolicy"), 1);
    EXPECT_GE(player.Store("level_stars_2"), 1);
    player.Tap("MapTab", 1.5);
    player.Look("map");
    EXPECT_TRUE(player.Has("Level1") && player.Has("Level2") && player.Has("Level3"));
    player.Tap("Level3", 1);
    ASSERT_EQ(player.Popup(), "StartLevelPopup");
    player.Tap("Play", 3);
    ASSERT_EQ(player.answer["state"], "gameplay");
    ASSERT_EQ(player.answer["board"]["level"], 3);
    player.PlayToEnd();
    ASSERT_EQ(player.Popup(), "WinPopup");
    EXPECT_EQ(player.Store("next_level"), 4);
    player.Tap("Back", 2.5);
    EXPECT_EQ(player.answer["state"], "levels");
  }
  const auto kept = Json::parse(std::ifstream(save));
  EXPECT_EQ(kept.value("next_level", 0), 4) << "the third win is saved";
}

// The out-of-moves popup sells moves for coins at a rising price and once a run for an ad;
// leaving it loses the level, which can be repeated, with the offers fresh, or left for the map.
TEST_F(Journey, OutOfMovesSellsMovesThenTheLostLevelIsRepeatedAndLeft) {
  WriteSave(save, {{"AgreeWithPrivacyPolicy", 1},
                   {"next_level", 4},
                   {"num_coins", 700},
                   {"date_last_played", GiftClaimedToday()}});
  JourneyPlayer player(save, {});
  player.Wait(2.5);
  ASSERT_EQ(player.answer["state"], "levels");
  player.Tap("Play", 1);
  ASSERT_EQ(player.Popup(), "StartLevelPopup");
  player.Tap("Play", 3);
  ASSERT_EQ(player.answer["board"]["level"], 4);
  player.TakeEvents();

  EXPECT_EQ(player.Play(), 1);
  player.Wait(2.5);  // the ad gets ready
  ASSERT_EQ(player.Popup(), "NoMovesOrTimePopup");
  EXPECT_TRUE(player.Has("Buy") && player.Has("WatchAd") && player.Has("Exit"));
  player.Look("out_of_moves");
  player.TakeSounds();
  player.Tap("Buy", 1);
  EXPECT_TRUE(player.answer["popups"].empty());
  EXPECT_EQ(player.Store("num_coins"), 400) << "the first purchase costs 300";
  EXPECT_EQ(player.Limit(), 5);
  EXPECT_TRUE(Played(player.TakeSounds(), "GetCoins"));
  auto spent = Spent(player.TakeEvents(), "ExtraMoves");
  ASSERT_EQ(spent.size(), 1u);
  EXPECT_EQ(spent[0]["params"]["value"], 300);
  EXPECT_EQ(spent[0]["params"]["location"], "OutOfMoves");

  EXPECT_EQ(player.Play(), 5);
  player.Wait(1);
  ASSERT_EQ(player.Popup(), "NoMovesOrTimePopup");
  player.TakeSounds();
  player.Tap("Buy", 1);
  EXPECT_EQ(player.Popup(), "NoMovesOrTimePopup") << "600 coins are needed, 400 are there";
  EXPECT_EQ(player.Store("num_coins"), 400);
  const auto refused = player.TakeSounds();
  EXPECT_TRUE(Played(refused, "Button") && !Played(refused, "GetCoins"));
  player.Tap("WatchAd", 7);
  EXPECT_TRUE(player.answer["popups"].empty()) << player.answer["popups"].dump();
  EXPECT_EQ(player.Limit(), 3) << "an ad pays three moves";
  EXPECT_EQ(Spent(player.TakeEvents(), "ExtraAdMoves").size(), 1u);

  EXPECT_EQ(player.Play(), 3);
  player.Wait(3);
  ASSERT_EQ(player.Popup(), "NoMovesOrTimePopup");
  EXPECT_FALSE(player.Has("WatchAd")) << "one ad a run";
  player.Tap("Exit", 1.5);
  ASSERT_EQ(player.Popup(), "LosePopup") << "nothing at stake: leaving needs no warning";
  auto ended = Named(player.TakeEvents(), "level_end");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0]["params"]["success"], "Fail");
  EXPECT_EQ(player.Store("level_attempts"), 1);
  EXPECT_TRUE(Played(player.TakeSounds(), "Lose"));
  player.Look("lose");

  player.Tap("Repeat", 3);
  EXPECT_TRUE(player.answer["popups"].empty());
  EXPECT_EQ(player.Limit(), 1) << "the level starts again from its file";
  EXPECT_EQ(Named(player.TakeEvents(), "level_start").size(), 1u);
  EXPECT_EQ(player.Play(), 1);
  player.Wait(3);
  ASSERT_EQ(player.Popup(), "NoMovesOrTimePopup");
  EXPECT_TRUE(player.Has("WatchAd")) << "a new run offers the ad again";
  player.Tap("Exit", 1.5);
  ASSERT_EQ(player.Popup(), "LosePopup");
  EXPECT_EQ(player.Store("level_attempts"), 2);
  player.Tap("Back", 2.5);
  EXPECT_EQ(player.answer["state"], "levels");
  EXPECT_TRUE(player.answer["popups"].empty());
  EXPECT_EQ(player.Store("next_level"), 4) << "a lost level opens nothing";
}

// Every pre-level bonus and every booster on the bar is bought for coins when none is left,
// then used; the pause popup leaves the level.
TEST_F(Journey, EveryBoosterAndBonusIsBoughtAndUsed) {
  // Every booster and the bonuses from the first level on.
  auto configuration =
      Json::parse(std::ifstream(fs::path(LUMIRADEL_RESOURCES_DIR) / "game_configuration.json"));
  for (auto& [type, level] : configuration["boosterStartLevel"].items()) level = 1;
  configuration["bonusesTutorialLevel"] = 1;
  const fs::path overrides = folder.Path() / "resources";
  fs::create_directories(overrides);
  std::ofstream(overrides / "game_configuration.json") << configuration.dump();
  const int coins = 10000;
  // The level of one move far from its goal: boosters cannot win it. Its tutorial, which would
  // hold the bonuses back until a move is made, was seen before, and so was the bonuses' own,
  // which would hand out the packs to be bought here.
  WriteSave(save, {{"AgreeWithPrivacyPolicy", 1},
                   {"next_level", 4},
                   {"num_coins", coins},
                   {"date_last_played", GiftClaimedToday()},
                   {"Tutorial_LineBonusTutorial", "completed"},
                   {"Bonuses_Tutorial_Completed", 1}});

  JourneyPlayer player(save, {overrides});
  player.Wait(2.5);
  ASSERT_EQ(player.answer["state"], "levels");
  player.Tap("Play", 1);
  ASSERT_EQ(player.Popup(), "StartLevelPopup");
  int left = coins;
  const struct {
    const char* button;
    const char* key;
    int cost;
  } bonuses[] = {{"LineBonus", "num_bonuses_0", 400},
                 {"BombBonus", "num_bonuses_1", 500},
                 {"ColorBombBonus", "num_bonuses_2", 700}};
  for (const auto& bonus : bonuses) {
    SCOPED_TRACE(bonus.button);
    player.Tap(bonus.button);
    ASSERT_EQ(player.Popup(), "BuyBonusPopup");
    player.Look(fmt::format("shop_{}", bonus.button));
    player.TakeSounds();
    player.Tap("Buy", 1.2);
    EXPECT_EQ(player.Popup(), "StartLevelPopup");
    left -= bonus.cost;
    EXPECT_EQ(player.Store("num_coins"), left);
    EXPECT_EQ(player.Store(bonus.key), 3);
    EXPECT_TRUE(Played(player.TakeSounds(), "GetCoins"));
    auto events = player.TakeEvents();
    EXPECT_EQ(Spent(events, "BonusBundle").size(), 1u);
    EXPECT_EQ(Named(events, "earn_virtual_currency").size(), 1u);
    player.Tap(bonus.button, 0.3);  // a purchase selects nothing: this tap does
  }
  player.Look("pre_level_bonuses");
  player.Tap("Play", 3);
  ASSERT_EQ(player.answer["state"], "gameplay");
  player.WaitReady();
  for (const auto& bonus : bonuses) EXPECT_EQ(player.Store(bonus.key), 2) << bonus.key;
  EXPECT_EQ(Used(player.TakeEvents()),
            (std::vector<std::string>{"LineBonus", "BombBonus", "ColorBomb"}));
  std::set<std::string> pieces;
  for (const auto& cell : player.answer["board"]["cells"])
    if (cell["piece"].is_string()) pieces.insert(cell["piece"].get<std::string>());
  EXPECT_TRUE(pieces.contains("ColorBomb")) << Json(pieces).dump();
  player.Look("bonuses_placed");

  const struct {
    const char* button;
    const char* key;
    int cost;
  } boosters[] = {{"Lollipop", "num_boosters_0", 500},
                  {"Bomb", "num_boosters_1", 600},
                  {"Switch", "num_boosters_2", 400},
                  {"ColorBomb", "num_boosters_3", 800},
                  {"Cross", "num_boosters_4", 600}};
  int used = 0;
  for (const auto& booster : boosters) {
    SCOPED_TRACE(booster.button);
    player.WaitReady();
    if (!player.Has(booster.button)) continue;
    // A booster tutorial may have handed out a first few already.
    const int owned = player.Store(booster.key);
    if (owned == 0) {
      player.Tap(booster.button);
      ASSERT_EQ(player.Popup(), "BuyBoostersPopup");
      player.Look(fmt::format("shop_{}", booster.button));
      player.Tap("Buy", 1.2);
      EXPECT_TRUE(player.answer["popups"].empty());
      left -= booster.cost;
      EXPECT_EQ(player.Store("num_coins"), left);
      EXPECT_EQ(player.Store(booster.key), 3);
      EXPECT_EQ(Spent(player.TakeEvents(), "BoosterBundle").size(), 1u);
    }
    const int before = player.Store(booster.key);
    ASSERT_GT(before, 0);
    player.Tap(booster.button, 0.5);
    EXPECT_EQ(player.Store(booster.key), before) << "arming spends nothing";
    player.Look(fmt::format("armed_{}", booster.button));
    const int centre = player.answer["board"]["width"].get<int>() * 3 + 3;
    if (std::string(booster.button) == "Switch")
      player.DragCells(centre, centre + 1);
    else
      player.TapCell(centre);
    player.Wait(3);
    EXPECT_EQ(player.Store(booster.key), before - 1) << "used on the board";
    EXPECT_EQ(Used(player.TakeEvents()), std::vector<std::string>{booster.button});
    ++used;
  }
  EXPECT_GE(used, 3) << "Lollipop, Bomb and Cross are always on the bar";

  player.Tap("SettingsButton");
  ASSERT_EQ(player.Popup(), "InGameSettingsPopup");
  player.Look("pause");
  player.Tap("Exit", 1);
  if (player.Popup() == "ExitGamePopup") {
    player.Look("leave");
    player.Tap("Exit", 1);
  }
  player.Wait(2);
  EXPECT_EQ(player.answer["state"], "levels");
  EXPECT_EQ(player.Store("next_level"), 4);
}

}  // namespace
}  // namespace Palvenor::Testing
