/*
 * Checks the daily gift on the level-map screen, and the rewarded-ad tutorial that gets its turn
 * when today's gift is already taken. The fixture registers the actual gift popup as a template
 * and starts the manager. A test then writes the claim date and cycle day to the store, calls
 * Start for a new screen and steps past the gift's delay. The claim is dated while the gift is
 * open, but the cycle day moves on only after it closes. The tutorial's fixture builds on the
 * first and changes only the configuration.
 */
#include "game/menus/level_scene.hpp"

#include <gtest/gtest.h>

#include "../support/game_world.hpp"
#include "engine/core/clock.hpp"
#include "engine/ui/canvas.hpp"
#include "game/menus/daily_bonus/daily_bonus_popup.hpp"
#include "game/menus/tutorials/rewarded_ad_tutorial.hpp"
#include "game/meta/daily_bonus/daily_bonus_service.hpp"

namespace Palvenor::Game {
namespace {

using namespace std::chrono_literals;
using Popups::DailyBonusPopup;
using Testing::GameWorld;

// A level-map screen on its own canvas, with a daily gift that opens and waits to be closed.
class LevelSceneDailyGift : public ::testing::Test {
 protected:
  // The configuration goes straight into the game's construction, before the manager starts, so a
  // derived fixture has to pass its own through here.
  explicit LevelSceneDailyGift(
      const nlohmann::json& configuration = Testing::PlayableConfiguration())
      : game(configuration) {
    game.world.RegisterTemplate(LevelScene::kDailyBonusPopup, [](Engine::GameObject& root) {
      root.GetTransform().MakeRect();
      root.AddComponent<DailyBonusPopup>();
    });
    game.StartManager();
  }

  void ClaimedDaysAgo(int days) {
    // The claim is stored as the start of its day, the form the gift's own claim is compared with
    // below: 1 gives midnight yesterday.
    game.Store().SetString(
        "date_last_played",
        DailyBonusService::FormatDate(Engine::StartOfDay(game.device.now - days * 24h)));
  }
  void Start() {
    auto& canvas = game.world.CreateObject("Canvas");
    canvas.GetTransform().MakeRect();
    // The canvas stays off until the screen has its canvas and spin button, because switching it
    // on is what runs the activation.
    canvas.SetActive(false);
    scene = &canvas.AddComponent<LevelScene>();
    scene->canvas = canvas.AddComponent<Engine::Canvas>();
    spin = &game.world.CreateObject("Spin", &canvas);
    scene->spinButton = *spin;
    canvas.SetActive(true);
  }
  void Wait(double seconds) { game.Step(static_cast<int>(seconds / GameWorld::kFrame) + 1); }
  DailyBonusPopup* Gift() { return game.world.FindObjectOfType<DailyBonusPopup>(); }
  // Gives -1 when no day is stored, which no real day of the cycle can be.
  int Day() { return static_cast<int>(game.Store().GetInt("daily_bonus_day", -1)); }

  GameWorld game;
  LevelScene* scene = nullptr;
  Engine::GameObject* spin = nullptr;
};

TEST_F(LevelSceneDailyGift, PaysTheDueDayOnceAndMovesTheCycleOnWhenTheGiftCloses) {
  struct Case {
    const char* name;
    std::optional<int> claimedDaysAgo;
    const char* claimDate;  // stored as is, when given
    int storedDay;
    int paidDay;  // -1: no gift
  };
  // A readable date two days old resets the cycle, so stored day 5 pays day 0. An unreadable date
  // doesn't: stored day 4 still pays day 4.
  const Case cases[] = {
      {"first claim ever", std::nullopt, nullptr, -1, 0},
      {"claimed yesterday", 1, nullptr, 3, 3},
      {"claimed on the cycle's last day", 1, nullptr, 6, 6},
      {"a day skipped starts the cycle again", 2, nullptr, 5, 0},
      {"claimed today", 0, nullptr, 2, -1},
      {"a date that cannot be read counts as none", std::nullopt, "13/45/2026 99:00:00", 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so both keys are removed first; a case that sets neither then
    // stands for a player who never claimed.
    game.Store().DeleteKey("date_last_played");
    game.Store().DeleteKey("daily_bonus_day");
    game.Store().SetInt("next_level", 1);  // unlike the home screen, a new player is paid too
    if (c.claimedDaysAgo) ClaimedDaysAgo(*c.claimedDaysAgo);
    if (c.claimDate) game.Store().SetString("date_last_played", c.claimDate);
    if (c.storedDay >= 0) game.Store().SetInt("daily_bonus_day", c.storedDay);
    Start();
    EXPECT_FALSE(spin->ActiveSelf()) << "the spin button is hidden at every activation";
    Wait(LevelScene::kDailyBonusDelaySeconds + 0.3);
    if (c.paidDay < 0) {
      EXPECT_EQ(Gift(), nullptr);
      EXPECT_EQ(Day(), c.storedDay);
      // Each case builds its own screen, so the old one is destroyed and a frame stepped before
      // the next begins.
      game.world.Destroy(scene->GetGameObject());
      game.Step();
      continue;
    }
    ASSERT_NE(Gift(), nullptr);
    const auto& row = Common::PuzzleMatchManager::instance->gameConfig.dailyBonus[c.paidDay];
    EXPECT_EQ(Gift()->currentAmount, row.amount);
    EXPECT_EQ(game.Store().GetString("date_last_played"),
              DailyBonusService::FormatDate(Engine::StartOfDay(game.device.now)));
    Gift()->Close();
    Wait(1);
    // The cycle has seven days: paying day 3 leads to 4, and paying day 6 leads back to 0.
    EXPECT_EQ(Day(), (c.paidDay + 1) % 7);
    Wait(2);
    EXPECT_EQ(Gift(), nullptr) << "the claim of today ends the check";
    game.world.Destroy(scene->GetGameObject());
    game.Step();
  }
}

// A player inside the rewarded-ad tutorial's band, with the screen's own tutorial pointing at a
// button on the screen.
class LevelSceneAdTutorial : public LevelSceneDailyGift {
 protected:
  LevelSceneAdTutorial() : LevelSceneDailyGift(Band()) {}
  // Static, because it is called for the base class's argument, before this fixture's own part
  // exists.
  static nlohmann::json Band() {
    auto configuration = Testing::PlayableConfiguration();
    configuration["rewardedAdsTutorialStartLevel"] = 3;
    configuration["rewardedAdTutorialEndLevel"] = 20;
    return configuration;
  }
};

TEST_F(LevelSceneAdTutorial, PointsAtTheAdsButtonOnceTodaysGiftIsTaken) {
  // Level 8 lies inside the band of 3 to 20, and the claim dated today keeps the gift from opening
  // first.
  game.Store().SetInt("next_level", 8);
  ClaimedDaysAgo(0);
  Start();
  auto& root = scene->GetGameObject();
  auto& tutorial =
      game.world.CreateObject("AdTutorial", &root).AddComponent<Tutorials::RewardedAdTutorial>();
  auto& button = game.world.CreateObject("AdsButton", &root);
  button.GetTransform().MakeRect();
  tutorial.button = button;
  // The tutorial is attached after activation but before any time passes, so it is in place when
  // the gift's delay runs out.
  scene->rewardedAdTutorial = tutorial;
  Wait(LevelScene::kDailyBonusDelaySeconds + 0.3);
  EXPECT_EQ(Gift(), nullptr);
  EXPECT_TRUE(tutorial.IsHighlighted());
  EXPECT_TRUE(tutorial.ShownInCurrentSession);
  // The tutorial and the button are children of this root and go with it.
  game.world.Destroy(root);
  game.Step();
}

}  // namespace
}  // namespace Palvenor::Game
