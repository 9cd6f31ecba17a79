// The home screen's two tours in the real game on the headless driver: the season pass's, from
// the lifted button through the screen's guided tour to its stored end, and how it ends when
// there is no screen or no first prize to tour; and the rewarded ads', with its two triggers.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "app/headless_game.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/menus/menu_scene_home_screen.hpp"
#include "game/menus/tutorials/rewarded_ad_tutorial.hpp"
#include "game/menus/tutorials/season_pass_tutorial.hpp"
#include "game/meta/daily_bonus/daily_bonus_service.hpp"
#include "game/player/puzzle_match_manager.hpp"
#include "game/player/rewarded_ads_system.hpp"
#include "saved_game.hpp"
#include "tutorial_pictures.hpp"

namespace Palvenor::Testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;
using Game::Tutorials::RewardedAdTutorial;
using Game::Tutorials::SeasonPassTutorial;

const Engine::WallTime kMidJanuary = std::chrono::sys_days{std::chrono::year{2027} / 1 / 15} + 10h;

// The game at the home screen with today's gift taken and a season running; the save says which
// tours are due, and a second game on the same folder goes on from where the first ended.
class TourGame : public SavedGame {
 public:
  TourGame(const Engine::Testing::TempFolder& folder, const json& save,
           const std::filesystem::path& configFolder = {})
      : SavedGame(folder.Path() / "tours.json", Start(), save, Options(configFolder)) {}

  bool Shown(const std::string& name) {
    auto* object = World().Find(name);
    return object && object->ActiveInHierarchy();
  }
  Game::MenuSceneHomeScreen& Home() {
    return *World().FindObjectOfType<Game::MenuSceneHomeScreen>(true);
  }
  bool SequenceRunning() { return Home().IsSequenceRunning(); }
  // Drags from the first control of that name a long way, as a player scrolling a list or
  // turning the home screen's pages does, and lets the screen come to rest.
  void DragFrom(const std::string& name, int dx, int dy) {
    for (const auto& b : answer["buttons"])
      if (b["name"] == name) {
        const int x = b["x"].get<int>(), y = b["y"].get<int>();
        Do(fmt::format("drag {} {} {} {}", x, y, x + dx, y + dy));
        Do("wait 1");
        return;
      }
    ADD_FAILURE() << "no " << name << " to drag";
  }
  // Pictures the screen for a look by eye; nothing on it may be cut off.
  void Picture(const std::string& name) {
    Do("shot " + TutorialPictures::File("home_tour_" + name));
    for (const auto& text : answer["texts"])
      EXPECT_FALSE(text["clipped"].get<bool>()) << name << ": \"" << text["text"] << "\" clipped";
  }

 private:
  static json Start() {
    return {
        {"AgreeWithPrivacyPolicy", 1},
        {"next_level", 28},
        {"num_coins", 100},
        {"SeasonPass_SeasonNumber", 1},
        {"SeasonPass_EndDateTicks", Engine::TicksText(Engine::FirstDayOfNextMonth(kMidJanuary))},
        {"date_last_played", Game::DailyBonusService::FormatDate(Engine::StartOfDay(kMidJanuary))}};
  }
  static App::DriverOptions Options(const std::filesystem::path& configFolder) {
    App::DriverOptions options;
    if (!configFolder.empty()) options.resourceFolders.push_back(configFolder);
    options.resourceFolders.push_back(LUMIRADEL_RESOURCES_DIR);
    options.now = kMidJanuary;
    options.size = TutorialPictures::Size(options.size);
    options.language = TutorialPictures::Language();
    return options;
  }
};

const json kAdToursSeen = {{"RewardedAdTutorial_on_start_after", 1},
                           {"RewardedAdTutorial_has_not_booster", 1}};

json With(json save, const json& more) {
  save.update(more);
  return save;
}

TEST(HomeTours, TheSeasonPassTourLeadsFromTheButtonThroughBothTracksAndEndsOnce) {
  const Engine::Testing::TempFolder folder;
  TourGame game(folder, kAdToursSeen);
  // The first step needs no star, so a new season always has a garden prize for the tour.
  const auto& steps =
      Game::Common::PuzzleMatchManager::instance->gameConfig.SeasonPassConfiguration;
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().Stars, 0);
  const int firstPrize = steps.front().Rewards.front().amount;
  const int firstCrown = steps.front().PassRewards.front().amount;

  EXPECT_TRUE(game.Shown("SeasonPassTour"));
  game.Picture("season_pass_1_button");
  EXPECT_EQ(game.Buttons(), std::vector<std::string>{"SeasonPass"}) << "all else is covered";
  // The pages hold still under the tour: a swipe from the button leaves it on screen.
  game.DragFrom("SeasonPass", -700, 0);
  EXPECT_EQ(game.Buttons(), std::vector<std::string>{"SeasonPass"});
  auto& button = *game.Home().seasonPassButton;
  ASSERT_NE(button.GetComponent<Engine::Canvas>(), nullptr);
  ASSERT_TRUE(game.Tap("SeasonPass"));
  EXPECT_FALSE(game.Shown("SeasonPassTour")) << "the highlight goes with the click";
  game.Do("wait 0.1");
  EXPECT_EQ(button.GetComponent<Engine::Canvas>(), nullptr);
  EXPECT_EQ(button.GetComponent<Engine::CanvasGroup>(), nullptr);
  EXPECT_FALSE(game.Shown("TourClaim")) << "the tour begins a second after the click";
  game.Do("wait 1");
  EXPECT_TRUE(game.Shown("TourClaim"));
  game.Picture("season_pass_2_claim");
  // The list holds still under the tour: the prize it points at cannot be scrolled away.
  game.DragFrom("FreeReward", 0, -700);
  EXPECT_EQ(game.Buttons(), std::vector<std::string>{"FreeReward"});
  ASSERT_TRUE(game.Tap("FreeReward"));
  game.Do("wait 0.3");
  EXPECT_EQ(game.Store()["num_coins"], 100 + firstPrize);
  game.Do("wait 3");
  ASSERT_TRUE(game.Tap("Continue"));
  game.Do("wait 1");
  EXPECT_TRUE(game.Shown("TourBar"));
  game.Picture("season_pass_3_bar");
  ASSERT_TRUE(game.Tap("ProgressBar"));
  game.Do("wait 3");
  ASSERT_TRUE(game.Tap("Continue"));
  game.Do("wait 1.5");
  ASSERT_TRUE(game.Tap("Continue"));
  game.Do("wait 1");
  EXPECT_TRUE(game.Shown("TourCrown"));
  game.Picture("season_pass_4_crown");
  EXPECT_FALSE(game.Store().contains("SeasonPass_Tutorial_Completed"));
  game.DragFrom("PassReward", 0, -700);
  EXPECT_EQ(game.Buttons(), std::vector<std::string>{"PassReward"});
  ASSERT_TRUE(game.Tap("PassReward"));
  game.Do("wait 0.5");
  EXPECT_EQ(game.Store()["SeasonPass_Tutorial_Completed"], 1);
  EXPECT_FALSE(game.Shown("TourCrown"));
  game.Do("wait 3");
  ASSERT_TRUE(game.Tap("Continue"));
  game.Do("wait 1");
  EXPECT_EQ(game.Store()["num_coins"], 100 + firstPrize + firstCrown);
  const json before = game.answer["buttons"];
  game.DragFrom("PassReward", 0, -700);
  EXPECT_NE(game.answer["buttons"], before) << "after the tour the list scrolls again";
  EXPECT_FALSE(game.SequenceRunning()) << "the start-up sequence went on to its end";
  EXPECT_TRUE(game.answer["errors"].empty()) << game.answer["errors"].dump();
}

TEST(HomeTours, TheSeasonPassTourEndsWhenItHasNothingToTourAndComesBackWhenItCan) {
  const Engine::Testing::TempFolder folder;
  {
    // A garden prize claimed already: the player knows the pass, and nothing is shown.
    TourGame game(folder, With(kAdToursSeen, {{"SeasonPass_ReceivedFreeReward", "[1]"},
                                              {"SeasonPass_Progress", 4}}));
    EXPECT_FALSE(game.Shown("SeasonPassTour"));
    EXPECT_EQ(game.Store()["SeasonPass_Tutorial_Completed"], 1);
  }
  const Engine::Testing::TempFolder second;
  {
    // The screen closed before its tour could start: the sequence goes on without it.
    TourGame game(second, kAdToursSeen);
    ASSERT_TRUE(game.Tap("SeasonPass"));
    game.Do("wait 0.5");
    ASSERT_TRUE(game.Tap("Close"));
    game.Do("wait 2");
    EXPECT_TRUE(game.answer["popups"].empty());
    EXPECT_FALSE(game.SequenceRunning());
    EXPECT_FALSE(game.Store().contains("SeasonPass_Tutorial_Completed"));
  }
  {
    TourGame game(second, json::object());
    EXPECT_TRUE(game.Shown("SeasonPassTour")) << "it comes back at the next start";
  }
  // A first step that wants stars the player lacks: the tour has no prize to claim and ends
  // rather than wait behind its cover.
  const Engine::Testing::TempFolder third;
  json config;
  std::ifstream(std::filesystem::path(LUMIRADEL_RESOURCES_DIR) / "game_configuration.json") >>
      config;
  config["SeasonPassConfiguration"][0]["Stars"] = 3;
  std::ofstream(third.Path() / "game_configuration.json") << config.dump();
  TourGame game(third, kAdToursSeen, third.Path());
  ASSERT_TRUE(game.Tap("SeasonPass"));
  game.Do("wait 2");
  EXPECT_FALSE(game.Shown("TourClaim"));
  EXPECT_FALSE(game.SequenceRunning());
  EXPECT_TRUE(game.Tap("Close")) << "the screen is free to close";
  EXPECT_TRUE(game.answer["errors"].empty()) << game.answer["errors"].dump();
}

// A player back from a level onto the map page: the tour turns to the home page, where its
// button is, instead of darkening a map on which nothing can be pressed.
TEST(HomeTours, TheSeasonPassTourTurnsAMenuLeftOnTheMapToTheHomePage) {
  const Engine::Testing::TempFolder folder;
  TourGame game(folder, With(kAdToursSeen, {{"SeasonPass_Tutorial_Completed", 1}}));
  ASSERT_TRUE(game.Tap("MapTab"));
  game.Do("wait 1");
  ASSERT_FALSE(game.Shown("SeasonPassTour"));
  Engine::Prefs().DeleteKey("SeasonPass_Tutorial_Completed");
  game.Home().UpdateState().Forget();
  game.Do("wait 2");
  EXPECT_TRUE(game.Shown("SeasonPassTour"));
  EXPECT_EQ(game.Buttons(), std::vector<std::string>{"SeasonPass"});
  ASSERT_TRUE(game.Tap("SeasonPass"));
  game.Do("wait 1");
  EXPECT_EQ(game.answer["popups"], json::array({"SeasonPassPopup"}));
  EXPECT_TRUE(game.answer["errors"].empty()) << game.answer["errors"].dump();
}

TEST(HomeTours, TheRewardedAdTourPointsAtTheButtonUntilItsPopupHasClosed) {
  const Engine::Testing::TempFolder folder;
  {
    TourGame game(folder, {{"next_level", 25}, {"SeasonPass_Tutorial_Completed", 1}});
    EXPECT_TRUE(game.Shown("RewardedAdTour"));
    game.Picture("rewarded_ad_1_button");
    EXPECT_EQ(game.Buttons(), std::vector<std::string>{"FreeGifts"});
    ASSERT_TRUE(game.Tap("FreeGifts"));
    game.Do("wait 1");
    EXPECT_FALSE(game.Shown("RewardedAdTour"));
    EXPECT_EQ(game.answer["popups"], json::array({"RewardedAdsPopup"}));
    EXPECT_FALSE(game.Store().contains("RewardedAdTutorial_on_start_after"))
        << "stored once the popup has closed";
    ASSERT_TRUE(game.Tap("Close"));
    game.Do("wait 1");
    EXPECT_EQ(game.Store()["RewardedAdTutorial_on_start_after"], 1);
    EXPECT_FALSE(game.SequenceRunning());
  }
  {
    // Out of lollipops past the level of all boosters: the second trigger, once.
    TourGame game(folder, {{"next_level", 26}, {"num_boosters_0", 0}});
    EXPECT_TRUE(game.Shown("RewardedAdTour"));
    ASSERT_TRUE(game.Tap("FreeGifts"));
    game.Do("wait 1");
    ASSERT_TRUE(game.Tap("Close"));
    game.Do("wait 1");
    EXPECT_EQ(game.Store()["RewardedAdTutorial_has_not_booster"], 1);
  }
  TourGame game(folder, json::object());
  EXPECT_FALSE(game.Shown("RewardedAdTour"));
  EXPECT_FALSE(game.Home().RewardedAdTutorialShownInCurrentSession());
}

TEST(HomeTours, TheRewardedAdTriggersFireInsideTheirBandWhileAnAdIsLeft) {
  const Engine::Testing::TempFolder folder;
  TourGame game(folder, With(kAdToursSeen, {{"SeasonPass_Tutorial_Completed", 1}}));
  const auto& config = Game::Common::PuzzleMatchManager::instance->gameConfig;
  const int start = config.rewardedAdsTutorialStartLevel;
  const int end = config.rewardedAdTutorialEndLevel;
  const int all = config.allBoostersAvailableLevel;
  // A level past all boosters and inside the band, where both triggers can hold.
  const int past = std::max(all, start) + 1;
  struct Case {
    const char* what;
    int next;
    bool earlyKey, boosterKey;
    int lollipops, switches, adsToday;
    bool early, noBooster;
  };
  const Case cases[] = {
      {"at the start level", start, false, false, 0, 1, 0, false, false},
      {"inside the band", start + 1, false, false, 3, 3, 0, true, false},
      {"at the last level before the end", end - 1, false, false, 0, 1, 0, false, false},
      {"early key stored, boosters in stock", past, true, false, 3, 3, 0, false, false},
      {"no lollipop past all boosters", past, true, false, 0, 3, 0, false, true},
      {"no lollipop before all boosters", all, true, false, 0, 3, 0, false, false},
      {"no switch does not count", past, true, false, 3, 0, 0, false, false},
      {"both due: the early one first", past, false, false, 0, 3, 0, true, true},
      {"no ad left today", past, false, false, 0, 3, 3, false, false},
      {"both keys stored", past, true, true, 0, 3, 0, false, false},
  };
  auto& store = Engine::Prefs();
  for (const auto& c : cases) {
    store.SetInt("next_level", c.next);
    for (auto [key, set] : {std::pair{RewardedAdTutorial::kOnStartAfterKey, c.earlyKey},
                            std::pair{RewardedAdTutorial::kHasNotBoosterKey, c.boosterKey}})
      set ? store.SetInt(key, 1) : store.DeleteKey(key);
    for (const char* key : {"num_boosters_1", "num_boosters_3"}) store.SetInt(key, 2);
    store.SetInt("num_boosters_0", c.lollipops);
    store.SetInt("num_boosters_2", c.switches);
    Game::RewardedAdsSystem::SetRewardedAdsCount(c.adsToday);
    EXPECT_EQ(RewardedAdTutorial::ShouldShowRewardedAdTutorial(), c.early) << c.what;
    EXPECT_EQ(RewardedAdTutorial::ShouldShowRewardedAdTutorialIfNoBoosters(), c.noBooster)
        << c.what;
  }
  // Nothing due: the check shows nothing and clears the guard.
  auto& tour = *game.Home().rewardedAdTutorial;
  tour.ShownInCurrentSession = true;
  store.SetInt(RewardedAdTutorial::kOnStartAfterKey, 1);
  store.SetInt(RewardedAdTutorial::kHasNotBoosterKey, 1);
  tour.CheckTutorial().Forget();
  EXPECT_FALSE(tour.ShownInCurrentSession);
  tour.EndTutorial();  // with none running: nothing
  EXPECT_FALSE(tour.IsHighlighted());
}

}  // namespace
}  // namespace Palvenor::Testing
