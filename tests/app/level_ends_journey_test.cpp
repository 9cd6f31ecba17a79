// How a level ends, as a player meets it in the real game on the headless driver: a bomb gem
// against the goals and the last move, a time level, the pause button over other popups, a
// replayed level's streak, season stars and chest bar, and the pre-level popup closed on the map.
// Each looks at the screen well after the moment it is about, so that a popup that opens late,
// or leaves too soon, is seen.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../engine/support/temp_folder.hpp"
#include "engine/core/clock.hpp"
#include "engine/ui/slider.hpp"
#include "game/board/game_board.hpp"
#include "game/core/animated_button.hpp"
#include "game/play/popups/win_popup.hpp"
#include "gift_claimed_today.hpp"
#include "journey_player.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "screen_box.hpp"

namespace Palvenor::Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The tests' own levels (journey_levels): a corner bomb gem with seven moves and a goal out of
// reach (60) or a score the test brings within one match (61), a time level that awards nothing
// (62) and one whose limit reads 0 (63).
constexpr int kBombAndLastMove = 60;
constexpr int kBombAndScore = 61;
constexpr int kTimeLevel = 62;
constexpr int kSpentTimeLevel = 63;
// A bomb gem goes off at the end of the seventh turn.
constexpr int kBombTurns = 7;

// A player past the tours, with coins to spend.
Json Player(int nextLevel) {
  Json save = PastTheTours(nextLevel);
  save["num_coins"] = 5000;
  return save;
}

class LevelEnds : public ::testing::Test {
 protected:
  // Starts the game on the save and, from the home screen, the next level.
  void Start(const Json& save, std::vector<fs::path> folders = {}) {
    std::ofstream(file) << save.dump();
    player.reset();  // one game at a time
    player = std::make_unique<JourneyPlayer>(file, std::move(folders));
    ASSERT_NO_FATAL_FAILURE(player->EnterNextLevel());
    player->WaitReady();
  }
  // Lets the seconds pass, noting every popup that was on top meanwhile.
  std::set<std::string> Watch(double seconds) {
    std::set<std::string> seen;
    for (double waited = 0; waited < seconds; waited += 0.1) {
      player->Run(0.1);
      if (auto top = player->TopPopup(); !top.empty()) seen.insert(top);
    }
    player->Do("wait 0");
    return seen;
  }
  Game::Common::GameBoard& Board() {
    return *player->World().FindObjectOfType<Game::Common::GameBoard>();
  }

  Engine::Testing::TempFolder folder;
  fs::path file = folder.Path() / "level_ends.json";
  std::unique_ptr<JourneyPlayer> player;
};

// The goals come first: met on the move with which the bomb gem runs out, they win the level.
// Without them the bomb gem loses it at once, even when the same move was the last one: no
// extra moves are offered, and no attempt or failure is counted.
TEST_F(LevelEnds, ABombGemLosesAtOnceUnlessTheSameMoveMeetsTheGoals) {
  for (const int level : {kBombAndLastMove, kBombAndScore}) {
    SCOPED_TRACE(level);
    Start(Player(level));
    EXPECT_EQ(player->Play(kBombTurns - 1), kBombTurns - 1);
    player->WaitReady();
    if (level == kBombAndScore) Board().gameState.score = 1000000 - 1;
    EXPECT_EQ(player->Play(1), 1);
    player->TakeEvents();
    const auto seen = Watch(4);
    EXPECT_FALSE(seen.contains("NoMovesOrTimePopup"));
    if (level == kBombAndScore) {
      EXPECT_EQ(player->Popup(), "WinPopup");
      EXPECT_FALSE(seen.contains("LosePopup"));
      EXPECT_EQ(player->Store("next_level"), level + 1);
    } else {
      EXPECT_EQ(player->Popup(), "LosePopup");
      EXPECT_EQ(player->Store("level_attempts"), 0);
      for (const auto& event : player->TakeEvents()) EXPECT_NE(event["name"], "level_end");
    }
    player->Look(fmt::format("bomb_{}", level));
  }
}

// A time level spends no moves, never turns its limit into special pieces when won, and when its
// limit reads 0 the popup that ends it sells no moves, for coins or for a video.
TEST_F(LevelEnds, ATimeLevelNeitherAwardsItsLimitNorSellsMoves) {
  Start(Player(kTimeLevel));
  std::set<std::string> seen;
  for (int move = 0; move < 40 && player->Popup() != "WinPopup"; ++move) {
    player->WaitReady();
    if (!player->Ready()) break;
    const Json swap = player->answer["board"]["swaps"][0];
    player->DragCells(swap[0].get<int>(), swap[1].get<int>());
    seen.merge(Watch(1));
    EXPECT_EQ(player->Limit(), 20) << "a move spends nothing";
  }
  seen.merge(Watch(3));
  EXPECT_EQ(player->Popup(), "WinPopup");
  EXPECT_FALSE(seen.contains("SpecialCandiesAwardPopup"));

  Start(Player(kSpentTimeLevel));
  player->WaitReady();
  const Json swap = player->answer["board"]["swaps"][0];
  player->DragCells(swap[0].get<int>(), swap[1].get<int>());
  player->Wait(3);  // the ad service has its video ready by now
  ASSERT_EQ(player->Popup(), "NoMovesOrTimePopup");
  EXPECT_FALSE(player->Has("Buy"));
  EXPECT_FALSE(player->Has("WatchAd"));
  for (const auto& text : player->answer["texts"])
    EXPECT_NE(text["text"], "300") << "no price of extra moves";
  player->Look("time_spent");
  player->Tap("Exit", 1.5);
  EXPECT_EQ(player->Popup(), "LosePopup");
  EXPECT_EQ(player->Store("num_coins"), 5000);
}

// The pause button closes the pause popup and no other: pressed over the goals shown at the
// start it does nothing, and pressed once the out-of-moves popup has opened over the pause popup
// after the last move, it closes the pause popup under it and leaves the offer.
TEST_F(LevelEnds, ThePauseButtonClosesOnlyThePausePopup) {
  Json save = Player(4);
  save["Tutorial_LineBonusTutorial"] = "completed";
  std::ofstream(file) << save.dump();
  player = std::make_unique<JourneyPlayer>(file, std::vector<fs::path>{});
  player->Wait(2.5);
  player->Tap("Play", 1);
  player->Tap("Play", 0.1);
  for (int frame = 0; frame < 120 && player->Popup() != "LevelGoalsPopup"; ++frame)
    player->Wait(1.0 / 60);
  ASSERT_EQ(player->Popup(), "LevelGoalsPopup");
  // Every popup's backdrop covers it now; a press reaches it through the button itself.
  auto& pause = *player->World().Find("SettingsButton")->GetComponent<Core::AnimatedButton>();
  pause.Press();
  player->Wait(0.5);
  EXPECT_EQ(player->answer["popups"], Json::array({"LevelGoalsPopup"}));
  player->WaitReady();

  // The level's one move, and the pause popup opened before the board comes to rest.
  const Json swap = player->answer["board"]["swaps"][0];
  player->DragCells(swap[0].get<int>(), swap[1].get<int>());
  player->Tap("SettingsButton", 0.1);
  ASSERT_EQ(player->Popup(), "InGameSettingsPopup");
  player->Wait(3);
  ASSERT_EQ(player->answer["popups"], Json::array({"InGameSettingsPopup", "NoMovesOrTimePopup"}));
  pause.Press();
  player->Wait(1.5);
  EXPECT_EQ(player->answer["popups"], Json::array({"NoMovesOrTimePopup"}));
  EXPECT_TRUE(player->Has("Buy"));
  player->Look("pause_under_out_of_moves");
  player->Tap("Buy", 1.5);
  EXPECT_TRUE(player->answer["popups"].empty());
  player->Tap("SettingsButton", 1);
  ASSERT_EQ(player->Popup(), "InGameSettingsPopup");
  player->Tap("SettingsButton", 1);
  EXPECT_TRUE(player->answer["popups"].empty()) << "a second press closes it";
}

// A replayed level, won: the streak that its start put at stake comes back, the season gains only
// the stars stored anew, and the chest bar stands between the chests around the highest level won,
// moving only when the replayed level is that one.
TEST_F(LevelEnds, AReplayKeepsTheStreakPaysNewStarsOnceAndMovesTheChestBarOnlyAtTheTop) {
  struct Case {
    int level;
    int storedStars;
    bool barMoves;
  };
  constexpr int kNext = 56;  // levels 1 to 55 won; chests at 50 and 60
  constexpr int kSeasonStars = 40;
  for (const Case c : {Case{54, 3, false}, Case{55, 0, true}}) {
    SCOPED_TRACE(c.level);
    // The level: the first journey level, under the replayed number.
    const fs::path levels = folder.Path() / fmt::format("levels_{}", c.level);
    fs::create_directories(levels / "Levels");
    Json level =
        Json::parse(std::ifstream(fs::path(LUMIRADEL_JOURNEY_LEVELS_DIR) / "Levels/1.json"));
    level["id"] = c.level;
    std::ofstream(levels / "Levels" / fmt::format("{}.json", c.level)) << level.dump();
    Json save = Player(kNext);
    save["win_streak_step_key"] = 2;
    save[fmt::format("level_stars_{}", c.level)] = c.storedStars;
    save["SeasonPass_SeasonNumber"] = 1;
    save["SeasonPass_Progress"] = kSeasonStars;
    save["SeasonPass_SeenProgress"] = kSeasonStars;
    save["SeasonPass_EndDateTicks"] =
        Engine::TicksText(Engine::FirstDayOfNextMonth(Platform::LocalNow()));
    std::ofstream(file) << save.dump();
    player.reset();
    player = std::make_unique<JourneyPlayer>(file, std::vector<fs::path>{levels});
    player->Wait(2.5);
    player->Tap("MapTab", 1.5);
    player->Tap(fmt::format("Level{}", c.level), 1);
    ASSERT_EQ(player->Popup(), "StartLevelPopup");
    player->Tap("Play", 3);
    player->WaitReady();
    EXPECT_EQ(player->Store("win_streak_step_key"), 0) << "at stake while the level is played";

    player->Play();
    ASSERT_EQ(player->Popup(), "WinPopup");
    auto* win = player->World().FindObjectOfType<Game::Popups::WinPopup>();
    ASSERT_NE(win, nullptr);
    const Engine::Slider& bar = *win->rewardSlider;
    EXPECT_EQ(bar.minValue, 50);
    EXPECT_EQ(bar.maxValue, 60);
    EXPECT_EQ(bar.Value(), kNext - 2);
    // Meanwhile the season pass's bar comes for new stars, and leaves the HUD's goals in sight.
    Engine::World& world = player->World();
    const Box goals = OnScreen(world, *world.Find("GoalsPanel"));
    int seasonFrames = 0;
    for (int frame = 0; frame < 150; ++frame) {
      player->Run(1.0 / 60);
      const Engine::GameObject& season = *win->seasonPassProgressButton;
      if (!season.ActiveInHierarchy()) continue;
      ++seasonFrames;
      EXPECT_FALSE(OnScreen(world, season).Overlaps(goals)) << "frame " << frame;
    }
    EXPECT_EQ(seasonFrames > 0, c.storedStars == 0) << "the bar comes only for new stars";
    EXPECT_EQ(bar.Value(), c.barMoves ? kNext - 1 : kNext - 2);
    EXPECT_EQ(player->Store("next_level"), kNext);
    EXPECT_EQ(player->Store("win_streak_step_key"), 2) << "the replay restores the streak";
    const int stars = player->Store(fmt::format("level_stars_{}", c.level));
    EXPECT_EQ(player->Store("SeasonPass_Progress"), kSeasonStars + stars - c.storedStars);
    player->Look(fmt::format("replay_{}", c.level));
  }
}

// Closed on the map, the pre-level popup leaves the map as it was, and the bonus the player
// picked in it is neither kept nor spent at the next start.
TEST_F(LevelEnds, ThePreLevelPopupClosedOnTheMapLeavesTheMapAndItsBonusUnspent) {
  Json save = Player(20);
  save["num_bonuses_0"] = 2;
  std::ofstream(file) << save.dump();
  player = std::make_unique<JourneyPlayer>(file, std::vector<fs::path>{});
  player->Wait(2.5);
  player->Tap("MapTab", 1.5);
  player->Tap("Level19", 1);
  ASSERT_EQ(player->Popup(), "StartLevelPopup");
  player->Tap("LineBonus", 0.5);
  player->Tap("Close", 0.6);
  EXPECT_TRUE(player->answer["popups"].empty());
  // No switch of screens passes: the map stays in reach all along, with no loading cover over it.
  for (int i = 0; i < 30; ++i) {
    player->Wait(0.1);
    EXPECT_EQ(player->answer["state"], "levels");
    EXPECT_TRUE(player->Has("Level19")) << "the map is covered " << 0.6 + 0.1 * (i + 1) << " s on";
  }

  player->Tap("Level19", 1);
  player->Tap("Play", 3);
  player->WaitReady();
  EXPECT_EQ(player->Store("num_bonuses_0"), 2);
}

}  // namespace
}  // namespace Palvenor::Testing
