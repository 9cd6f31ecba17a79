/*
 * Runs the app manager and its wallet against a GameWorld and checks what they leave in the
 * key-value store. The usual order is to write the stored values, call StartManager, which fills
 * in defaults, migrates old values and resets the ads quota, and then act and compare. Values that
 * the start should react to have to be stored before it. Probes placed in the world or the
 * platform services record the calls they receive. Each table case gets its own GameWorld, so
 * nothing stored carries over to the next.
 */
#include "game/player/puzzle_match_manager.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "../support/game_world.hpp"
#include "engine/core/json.hpp"
#include "game/player/player_keys.hpp"

namespace Palvenor::Game::Common {
namespace {

using Testing::GameWorld;
using Testing::LocalTime;
using Testing::PlayableConfiguration;
using namespace std::chrono_literals;

// Screen and service stand-ins that record what the manager asks of them.
class SoundRecorder final : public Engine::Component, public ISoundPlayer {
  LUMI_COMPONENT(SoundRecorder)
 public:
  // Copies the name, since the characters behind a string_view may be gone after the call.
  void PlaySound(std::string_view name) override { played.emplace_back(name); }
  std::vector<std::string> played;
};

// Never handed to the manager: being in the world is enough for SetBoosterCount to reach it.
class BoosterBarProbe final : public Engine::Component, public IBoosterBarView {
  LUMI_COMPONENT(BoosterBarProbe)
 public:
  void UpdateAmount() override { ++refreshes; }
  int refreshes = 0;
};

class AdButtonProbe final : public Engine::Component, public IRewardedAdButton {
  LUMI_COMPONENT(AdButtonProbe)
 public:
  void UpdateButtonState() override { ++refreshes; }
  int refreshes = 0;
};

class CrashReporterProbe final : public Engine::ICrashReporter {
 public:
  void Enable() override { enabled = true; }
  bool enabled = false;
};

class CloudStub final : public Engine::ICloudStartup {
 public:
  explicit CloudStub(bool fails) : fails_(fails) {}
  Engine::Task<> Start(std::string environment) override {
    // The parameter hides the member, so without this-> the line would assign the parameter to
    // itself.
    this->environment = environment;
    // Suspending here puts the end of the start-up, good or bad, on a later frame, after
    // StartManager has returned.
    co_await Engine::NextFrame();
    if (fails_) throw std::runtime_error("offline");
  }
  std::string environment;

 private:
  bool fails_;
};

TEST(PuzzleMatchManager, AFirstStartWritesDefaultsAndALaterOneKeepsTheStoredValues) {
  GameWorld fresh;
  fresh.StartManager();
  // 500 and 5 are initialCoins and maxLives in PlayableConfiguration.
  EXPECT_EQ(fresh.Store().GetInt("num_coins"), 500);
  EXPECT_EQ(fresh.Store().GetInt("num_lives"), 5);
  EXPECT_EQ(fresh.Store().GetInt("sound_enabled"), 1);
  EXPECT_EQ(fresh.Store().GetInt("music_enabled"), 1);

  GameWorld later;
  for (const auto* key : {"num_coins", "num_lives", "sound_enabled", "music_enabled"}) {
    // Zero is a stored value like any other, so defaults must depend on whether the key exists;
    // going by the value would turn 0 coins back into 500.
    later.Store().SetInt(key, 0);
  }
  later.StartManager();
  for (const auto* key : {"num_coins", "num_lives", "sound_enabled", "music_enabled"}) {
    EXPECT_EQ(later.Store().GetInt(key), 0) << key;
  }
}

TEST(PuzzleMatchManager, MigratesOlderPlayersOnceAndLeavesOthersAlone) {
  struct Case {
    const char* name;
    int nextLevel;
    bool crossTutorialSeen;
    int colorBombBoosters;
    int crossAfter;  // the configuration's Cross start level is 21 and its amount 2
    int colorBombBoostersAfter;
    int colorBombBonusesAfter;  // 3 before; the configured ColorBomb bonus amount is 1
  };
  // Both migrations replace counts and do not add to them. Past level 21 the Cross count of 9
  // becomes 2, not 11. Five ColorBomb boosters are above the amount of 1, so they turn into
  // bonuses: boosters go to 0 and bonuses from 3 to 5, not 8. Exactly level 21 or exactly 1
  // booster changes nothing, as both comparisons are strict.
  const Case cases[] = {
      {"past the Cross start level, tutorial unseen", 22, false, 0, 2, 0, 3},
      {"at the Cross start level", 21, false, 0, 9, 0, 3},
      {"tutorial already seen", 30, true, 0, 9, 0, 3},
      {"ColorBomb boosters above the bonus amount", 1, false, 5, 9, 0, 5},
      {"ColorBomb boosters at the bonus amount", 1, false, 1, 9, 1, 3},
  };
  for (const auto& c : cases) {
    GameWorld game;
    auto& store = game.Store();
    store.SetInt("next_level", c.nextLevel);
    // The suffix is the enum's number: booster 4 is Cross, booster 3 is ColorBomb, and bonus 2 is
    // ColorBomb.
    store.SetInt("num_boosters_4", 9);
    store.SetInt("num_boosters_3", c.colorBombBoosters);
    store.SetInt("num_bonuses_2", 3);
    if (c.crossTutorialSeen) store.SetString("Tutorial_CrossHelperTutorial", "completed");
    auto& manager = game.StartManager();
    EXPECT_EQ(store.GetInt("num_boosters_4"), c.crossAfter) << c.name;
    EXPECT_EQ(store.GetInt("num_boosters_3"), c.colorBombBoostersAfter) << c.name;
    EXPECT_EQ(store.GetInt("num_bonuses_2"), c.colorBombBonusesAfter) << c.name;
    // A Cross grant has to leave the tutorial key behind. The third case shows its effect: with
    // the key present, even level 30 receives nothing.
    EXPECT_EQ(store.HasKey("Tutorial_CrossHelperTutorial"),
              c.crossTutorialSeen || c.crossAfter == 2)
        << c.name;

    // The next start grants nothing again, whatever the player has spent meanwhile.
    game.world.Destroy(manager.GetGameObject());
    // With the count at 0, a repeated grant would show up as 2.
    store.SetInt("num_boosters_4", 0);
    // This is a real start only because the first manager's object has been destroyed; beside a
    // living one, the new manager would count as a copy and remove itself.
    game.StartManager();
    EXPECT_EQ(store.GetInt("num_boosters_4"), 0) << c.name;
    EXPECT_EQ(store.GetInt("num_boosters_3"), c.colorBombBoostersAfter) << c.name;
    EXPECT_EQ(store.GetInt("num_bonuses_2"), c.colorBombBonusesAfter) << c.name;
  }
}

TEST(PuzzleMatchManager, AConfigurationThatCannotBeUsedStopsTheStartAndLeavesTheStoreAlone) {
  auto unplayable = PlayableConfiguration();
  // What remains is still valid JSON, so parsing succeeds and the check of the contents has to
  // refuse it.
  unplayable.erase("BonusRushConfiguration");
  struct Case {
    const char* name;
    // A null value makes GameWorld write no configuration file at all.
    nlohmann::json configuration;
    const char* message;
  };
  const Case cases[] = {
      {"missing", nullptr, "game_configuration"},
      {"unplayable", unplayable, "game_configuration: BonusRushConfiguration:"},
  };
  for (const auto& c : cases) {
    GameWorld game(c.configuration);
    // A reset two days ago is due for renewal, so a start that got as far as the ads quota would
    // write to the store and fail the check below.
    game.Store().SetString("RewardedAdsTimeKey", Engine::TicksText(game.device.now - 48h));
    game.Step();  // the set-up above is saved; what follows must change nothing
    try {
      game.StartManager();
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const Engine::JsonError& error) {
      EXPECT_THAT(error.what(), ::testing::StartsWith(c.message)) << c.name;
    }
    EXPECT_FALSE(game.Store().HasUnsavedChanges()) << c.name;
  }

  GameWorld notJson(nullptr);
  // The text breaks off after a key, so this one fails in parsing, before any field is looked up.
  notJson.folder.Write("game_configuration.json", "{\"maxLives\": ");
  EXPECT_THROW(notJson.StartManager(), Engine::JsonError);
}

TEST(PuzzleMatchManager, TheFirstManagerIsKeptAndACopyDestroysItsObject) {
  GameWorld game;
  auto crashReporter = std::make_shared<CrashReporterProbe>();
  // Has to be in place before StartManager: no frame is stepped in this test, so the start itself
  // must call Enable.
  game.platform.crashReporter = crashReporter;
  auto& first = game.StartManager();
  auto& second = game.StartManager();
  EXPECT_EQ(PuzzleMatchManager::instance.Get(), &first);
  // Holds as soon as StartManager returns, without a frame in between.
  EXPECT_FALSE(second.GetGameObject().IsAlive());
  EXPECT_TRUE(crashReporter->enabled);
  // The manager uses the wallet on its own object, which StartManager adds just before it.
  EXPECT_EQ(first.coinsSystem.Get(), first.GetComponent<CoinsSystem>());
}

TEST(PuzzleMatchManager, ConfigLoadedIsRaisedWhenTheCloudStartUpEndsEvenInFailure) {
  for (const bool fails : {false, true}) {
    GameWorld game;
    auto cloud = std::make_shared<CloudStub>(fails);
    game.platform.cloud = cloud;
    auto& manager = game.StartManager();
    int raised = 0;
    // Subscribing after the start is early enough, because CloudStub waits a frame before it ends
    // or throws.
    manager.configLoaded.Subscribe(nullptr, [&](std::monostate) { ++raised; });
    EXPECT_EQ(raised, 0) << "the start does not wait for the cloud";
    game.Step(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(cloud->environment, "production");
  }
}

TEST(CoinsSystem, CreditsSaturateDebitsStopAtZeroAndEveryCreditSoundsOnce) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int balance;
    int credit;  // a negative one is a debit of that many
    int after;
  };
  // In the third case kMax - 5 plus 10 would pass the int range by 5, so the balance stays at kMax
  // instead of wrapping to a negative number. In the first, 30 less 50 stops at 0.
  const Case cases[] = {
      {30, -50, 0}, {30, 20, 50}, {kMax - 5, 10, kMax}, {kMax, kMax, kMax}, {0, -1, 0}};
  for (const auto& c : cases) {
    GameWorld game;
    game.world.CreateObject("Sound").AddComponent<SoundRecorder>();
    game.Store().SetInt("num_coins", c.balance);
    auto& wallet = *game.StartManager().coinsSystem;
    std::vector<int> changed, added;
    wallet.coinsChanged.Subscribe(nullptr, [&](int v) { changed.push_back(v); });
    wallet.coinsAdded.Subscribe(nullptr, [&](int v) { added.push_back(v); });
    // The sign picks the call: 20 becomes BuyCoins(20), -50 becomes SpendCoins(50).
    c.credit >= 0 ? wallet.BuyCoins(c.credit) : wallet.SpendCoins(-c.credit);

    EXPECT_EQ(game.Store().GetInt("num_coins"), c.after);
    // One notice per call, carrying the new balance and not the difference: 30 plus 20 reports 50.
    // It is raised even when the balance stays as it was, as with a debit at 0.
    EXPECT_EQ(changed, std::vector<int>{c.after});
    EXPECT_EQ(added, c.credit >= 0 ? std::vector<int>{c.after} : std::vector<int>{});
    const auto& played = game.world.FindObjectOfType<SoundRecorder>()->played;
    EXPECT_EQ(played.size(), c.credit >= 0 ? 1u : 0u);
  }
}

TEST(PuzzleMatchManager, BoosterAndBonusCountsAreStoredByTheirNumbers) {
  GameWorld game;
  auto& manager = game.StartManager();
  // A count that was never stored reads as 0.
  EXPECT_EQ(PuzzleMatchManager::GetBoosterCount(BoosterType::Bomb), 0);
  manager.SetBoosterCount(BoosterType::Bomb, 4);  // no booster bar in this scene
  auto& bar = game.world.CreateObject("BoosterBar").AddComponent<BoosterBarProbe>();
  manager.SetBoosterCount(BoosterType::Cross, 2);
  manager.SetBonusCount(BonusType::ColorBomb, 6);
  EXPECT_EQ(game.Store().GetInt("num_boosters_1"), 4);
  EXPECT_EQ(game.Store().GetInt("num_boosters_4"), 2);
  EXPECT_EQ(game.Store().GetInt("num_bonuses_2"), 6);
  EXPECT_EQ(PuzzleMatchManager::GetBonusesCount(BonusType::ColorBomb), 6);
  // One, although three counts were set: the Bomb change came before the bar existed, and a bonus
  // change does not refresh it.
  EXPECT_EQ(bar.refreshes, 1);
}

// The ladder has 3 rungs and counts from "next_level" 5 on.
TEST(PuzzleMatchManager, TheWinStreakClimbsWithinItsLadder) {
  // How the level ends: WinHighest calls UpdateWinStreakStep, WinReplay calls
  // RestoreWinStreakIfReplayedOldLevel, and Leave calls neither.
  enum class Then { WinHighest, WinReplay, Leave };
  struct Case {
    const char* name;
    int stored;
    int nextLevel;
    Then then;
    int after;
  };
  // Starting a level takes the step away and a win gives it back: a stored 1 goes to 0 at the
  // level's start and to 2 after the win. A stored 7 counts as 3, which is what a replay restores.
  // A stored -2 counts as 0, so a win makes it 1.
  const Case cases[] = {
      {"a win climbs one rung", 1, 8, Then::WinHighest, 2},
      {"the top rung is kept", 3, 8, Then::WinHighest, 3},
      {"a replay restores the step", 2, 8, Then::WinReplay, 2},
      {"a level left unfinished ends the streak", 2, 8, Then::Leave, 0},
      {"before the start level nothing climbs", 0, 4, Then::WinHighest, 0},
      {"a step past the ladder is clamped to it", 7, 8, Then::WinReplay, 3},
      {"a negative step reads as none", -2, 8, Then::WinHighest, 1},
  };
  for (const auto& c : cases) {
    GameWorld game;
    game.Store().SetInt("win_streak_step_key", c.stored);
    game.Store().SetInt("next_level", c.nextLevel);
    auto& manager = game.StartManager();
    EXPECT_EQ(manager.GetWinStreakStep(), std::clamp(c.stored, 0, 3)) << c.name;
    manager.SetupWinStreakForLevel();
    // Leave rests on this zero: no later call runs, so the streak is already over when the player
    // walks out.
    EXPECT_EQ(manager.GetWinStreakStep(), 0) << c.name;
    if (c.then == Then::WinHighest) manager.UpdateWinStreakStep(false);
    if (c.then == Then::WinReplay) manager.RestoreWinStreakIfReplayedOldLevel();
    EXPECT_EQ(game.Store().GetInt("win_streak_step_key"), c.after) << c.name;
  }
}

TEST(PuzzleMatchManager, TheAdsQuotaStartsAgainOnANewDay) {
  struct Case {
    const char* name;
    std::string lastReset;
    bool resets;
  };
  // Ten in the morning is only about ten hours after yesterday 23:59, so the first case resets by
  // calendar day and not after 24 hours.
  const auto now = LocalTime(2027, 1, 15, 10h);
  const Case cases[] = {
      {"yesterday 23:59", Engine::TicksText(LocalTime(2027, 1, 14, 23h + 59min)), true},
      {"today 00:01", Engine::TicksText(LocalTime(2027, 1, 15, 1min)), false},
      {"unreadable", "soon", false},
      {"missing", "", false},
  };
  for (const auto& c : cases) {
    GameWorld game;
    game.device.now = now;
    game.world.CreateObject("RewardedAdWidget").AddComponent<AdButtonProbe>();
    game.Store().SetString("RewardedAdsCountKey", "3");
    // An empty lastReset means that the key is absent, not that an empty text is stored.
    if (!c.lastReset.empty()) game.Store().SetString("RewardedAdsTimeKey", c.lastReset);
    game.StartManager();
    EXPECT_EQ(game.Store().GetString("RewardedAdsCountKey"), c.resets ? "0" : "3") << c.name;
    EXPECT_EQ(game.world.FindObjectOfType<AdButtonProbe>()->refreshes, c.resets ? 1 : 0) << c.name;
    // The reset must also store the present time, or the next start on the same day would clear
    // the count again.
    if (c.resets) EXPECT_EQ(game.Store().GetString("RewardedAdsTimeKey"), Engine::TicksText(now));
  }
}

TEST(PuzzleMatchManager, LevelTimeCountsWholeSecondsFromTheStart) {
  GameWorld game;
  auto& manager = game.StartManager();
  // With no start time recorded the answer is 0, not the time since some default point.
  EXPECT_EQ(manager.GetLevelTime(), 0);
  manager.RecordLevelStartTime();
  // 59.9 seconds are cut to 59, not rounded to 60.
  game.device.now += 59900ms;
  EXPECT_EQ(manager.GetLevelTime(), 59);
}

}  // namespace
}  // namespace Palvenor::Game::Common
