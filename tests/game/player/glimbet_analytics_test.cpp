/*
 * Compares analytics events by name, parameters and parameter order, as the listener and the
 * analytics service receive them. The fixture starts the app manager and hooks in a listener that
 * copies events into heard; a test then sets the level, calls a static sender and looks at what
 * was heard. Level time is measured on the fake device's clock from LevelStart, and the streak
 * step comes from the store.
 */
#include "game/player/glimbet_analytics.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "../support/game_world.hpp"

namespace Palvenor::Game {
namespace {

using namespace std::chrono_literals;
using Common::BoosterType;
using Common::DailyBonusType;
using Common::SinkResourceType;
using Engine::AnalyticsEvent;

class GlimbetAnalyticsTest : public ::testing::Test {
 protected:
  GlimbetAnalyticsTest() {
    game.StartManager();
    GlimbetAnalytics::SetListener([this](const AnalyticsEvent& e) { heard.push_back(e); });
  }
  // The listener captures this fixture and is held outside it, so leaving it in place would let a
  // later event write into a destroyed vector.
  ~GlimbetAnalyticsTest() override { GlimbetAnalytics::SetListener(nullptr); }

  // The senders take the level from the manager rather than as an argument, and report it as text:
  // 18 becomes "18".
  void AtLevel(int level) { Common::PuzzleMatchManager::instance->lastSelectedLevel = level; }

  Testing::GameWorld game;
  std::vector<AnalyticsEvent> heard;
};

struct EventCase {
  const char* name;
  int level;
  // Held as a function so that the level can be set and the logs emptied before anything is sent.
  std::function<void()> send;
  AnalyticsEvent expected;
};

TEST_F(GlimbetAnalyticsTest, EveryEventHasItsNameAndParametersInOrder) {
  // Has to live until the loop below ends, since the lost-level case captures it by reference.
  const BoosterUsage noBoosters{
      {BoosterType::Lollipop, 0}, {BoosterType::Bomb, 0}, {BoosterType::Cross, 0}};
  // The resource spent picks the currency name: ExtraMoves gives Currency, ExtraAdMoves gives Ad
  // and Cross gives Booster. For prizes, Lollipop is reported as Mallet while Coins1 keeps its
  // name.
  const EventCase cases[] = {
      {"game start", 1, [] { GlimbetAnalytics::SendStart(); }, {"game_start", {}}},
      {"level start",
       18,
       [] { GlimbetAnalytics::LevelStart(); },
       {"level_start", {{"level_name", "18"}}}},
      {"spending coins on extra moves",
       12,
       [] { GlimbetAnalytics::ItemSpent(SinkResourceType::ExtraMoves, 30, "OutOfMoves"); },
       {"spend_virtual_currency",
        {{"item_name", "ExtraMoves"},
         {"value", 30},
         {"virtual_currency_name", "Currency"},
         {"level_id", "12"},
         {"location", "OutOfMoves"},
         {"sink_type", "Soft"}}}},
      {"a watched ad for moves is paid with an ad",
       3,
       [] { GlimbetAnalytics::ItemSpent(SinkResourceType::ExtraAdMoves, 0, "OutOfMoves"); },
       {"spend_virtual_currency",
        {{"item_name", "ExtraAdMoves"},
         {"value", 0},
         {"virtual_currency_name", "Ad"},
         {"level_id", "3"},
         {"location", "OutOfMoves"},
         {"sink_type", "Soft"}}}},
      {"a used booster is paid with a booster",
       4,
       [] { GlimbetAnalytics::ItemSpent(SinkResourceType::Cross, 1, "DuringGameplay"); },
       {"spend_virtual_currency",
        {{"item_name", "Cross"},
         {"value", 1},
         {"virtual_currency_name", "Booster"},
         {"level_id", "4"},
         {"location", "DuringGameplay"},
         {"sink_type", "Soft"}}}},
      {"a lollipop prize is a mallet",
       5,
       [] { GlimbetAnalytics::ItemAcquired(DailyBonusType::Lollipop, 2, "LevelChest"); },
       {"earn_virtual_currency",
        {{"value", 2},
         {"virtual_currency_name", "Mallet"},
         {"level_id", "5"},
         {"location", "LevelChest"},
         {"source_type", "Soft"}}}},
      {"first start coins",
       0,
       [] { GlimbetAnalytics::ItemAcquired(DailyBonusType::Coins1, 500, "GameInit"); },
       {"earn_virtual_currency",
        {{"value", 500},
         {"virtual_currency_name", "Coins1"},
         {"level_id", "0"},
         {"location", "GameInit"},
         {"source_type", "Soft"}}}},
      {"bonus rush step",
       9,
       [] { GlimbetAnalytics::BonusRushStepPassed(2); },
       {"bonus_rush_step_passed", {{"level", "9"}, {"rush_step", 2}}}},
      {"season pass step claimed",
       9,
       [] { GlimbetAnalytics::PassStepClaimed(4, 1); },
       {"pass_step_claimed", {{"level", "9"}, {"pass_step", 4}, {"pass_index", 1}}}},
      {"a lost level",
       6,
       [&] { GlimbetAnalytics::LevelFailed(noBoosters); },
       {"level_end",
        {{"level", "6"},
         {"success", "Fail"},
         {"streak_step", 0},
         {"time", 0},
         {"boosters_Bomb", 0},
         {"boosters_Lollipop", 0},
         {"boosters_Cross", 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so both logs are emptied; otherwise the event of the case
    // before would be counted too.
    heard.clear();
    game.analytics->events.clear();
    AtLevel(c.level);
    c.send();
    // Stops the test here if nothing was heard, before heard[0] reads from an empty vector.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], c.expected);
    EXPECT_EQ(game.analytics->events, heard) << "the service gets what the listener heard";
  }
}

TEST_F(GlimbetAnalyticsTest, AWonLevelReportsItsStreakMovesStarsWholeSecondsAndBoosters) {
  AtLevel(7);
  game.Store().SetInt("win_streak_step_key", 2);
  GlimbetAnalytics::LevelStart();
  // The clock moves on by 41.8 seconds and the event reports 41, so the fraction is cut off and
  // not rounded.
  game.device.now += 41800ms;
  // The first number is the moves and the second the stars. Both are plain ints, so swapping them
  // would still compile.
  GlimbetAnalytics::LevelPassed(
      3, 2, {{BoosterType::Lollipop, 0}, {BoosterType::Bomb, 1}, {BoosterType::Cross, 0}});
  ASSERT_EQ(heard.size(), 2u);
  const AnalyticsEvent expected{"level_up",
                                {{"level", "7"},
                                 {"streak_step", 2},
                                 {"moves", 3},
                                 {"stars", 2},
                                 {"time", 41},
                                 {"boosters_Bomb", 1},
                                 {"boosters_Lollipop", 0},
                                 {"boosters_Cross", 0}}};
  // LevelStart has already sent an event, which is heard[0]; the win comes second.
  EXPECT_EQ(heard[1], expected);
}

TEST_F(GlimbetAnalyticsTest, ABoosterMissingFromTheUsageMapCountsAsUnused) {
  AtLevel(2);
  GlimbetAnalytics::LevelFailed({{BoosterType::Bomb, 2}});
  ASSERT_EQ(heard.size(), 1u);
  const auto& params = heard[0].params;
  // The indices rest on the order of level_end: level, success, streak_step and time fill 0 to 3,
  // so the boosters begin at 4. They follow as Bomb, Lollipop, Cross, whatever the map holds.
  EXPECT_EQ(params[4], (Engine::AnalyticsParameter{"boosters_Bomb", 2}));
  EXPECT_EQ(params[5], (Engine::AnalyticsParameter{"boosters_Lollipop", 0}));
  EXPECT_EQ(params[6], (Engine::AnalyticsParameter{"boosters_Cross", 0}));
}

TEST_F(GlimbetAnalyticsTest, CurrencyNamesOfPrizesThatArePaidAsCoins) {
  // Lives, Switch and the values 11 and 24 all share the name Coins, while ColorBombBonus below
  // keeps its own.
  for (auto kind :
       {DailyBonusType::Lives, DailyBonusType::Switch, DailyBonusType{11}, DailyBonusType{24}}) {
    EXPECT_EQ(GlimbetAnalytics::CurrencyName(kind), "Coins") << static_cast<int>(kind);
  }
  EXPECT_EQ(GlimbetAnalytics::CurrencyName(DailyBonusType::ColorBombBonus), "ColorBombBonus");
}

TEST_F(GlimbetAnalyticsTest, LevelAttemptsCountTheFailuresSinceTheLastWin) {
  EXPECT_EQ(GlimbetAnalytics::GetLevelAttempts(), 1) << "missing reads 1";
  GlimbetAnalytics::IncLevelAttempts();  // two out-of-moves exits
  GlimbetAnalytics::IncLevelAttempts();
  // Counting starts from 0 although a missing count reads 1, so two increments give 2 and not 3.
  EXPECT_EQ(GlimbetAnalytics::GetLevelAttempts(), 2);
  GlimbetAnalytics::IncLevelAttempts();  // a win adds one, then its popup resets
  GlimbetAnalytics::ResetLevelAttempts();
  // A reset count reads 0, unlike a missing one, which reads 1.
  EXPECT_EQ(GlimbetAnalytics::GetLevelAttempts(), 0);
  EXPECT_TRUE(heard.empty()) << "the counter sends nothing";
}

TEST_F(GlimbetAnalyticsTest, WithoutAnAnalyticsServiceTheListenerStillHearsEveryEvent) {
  // The service is taken away after start-up, so the sender must cope with its absence at the
  // moment of sending and still call the listener.
  game.platform.analytics = nullptr;
  GlimbetAnalytics::SendStart();
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace Palvenor::Game
