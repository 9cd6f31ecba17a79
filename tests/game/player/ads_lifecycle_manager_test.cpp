/*
 * Runs the ads manager against a fake ad service and a fixed advertising identifier, checking the
 * order of the start-up calls and the way notices travel back. Init calls into the fake, which
 * logs most calls as text and keeps the event sink it is given. Tests send notices through that
 * sink and then step the game, because the manager passes them on at the next frame.
 */
#include "game/player/ads_lifecycle_manager.hpp"

#include <gtest/gtest.h>

#include "../support/game_world.hpp"

namespace Palvenor::Game {
namespace {

// An ad service that records the start-up and lets a test send notices.
class FakeAds final : public Engine::IAdsService {
 public:
  std::vector<std::string> calls;
  // Tests call this sink in the ad service's place, so it is set only once the manager has
  // registered it.
  std::shared_ptr<Engine::IRewardedAdEvents> events;
  bool available = false;

  void ValidateIntegration() override { calls.push_back("validate"); }
  void SetConsent(bool given) override { calls.push_back(given ? "consent" : "no consent"); }
  void SetMetaData(const std::string& key, const std::string& value) override {
    calls.push_back(key + "=" + value);
  }
  void SetUserId(const std::string& id) override { calls.push_back("user " + id); }
  void Init(const std::string& appKey, const std::vector<std::string>& units) override {
    // Logs the first ad unit only; at() throws if the manager passes an empty list.
    calls.push_back("init " + appKey + " " + units.at(0));
  }
  bool IsRewardedVideoAvailable() const override { return available; }
  void ShowRewardedVideo(const std::string&) override { calls.push_back("show"); }
  void SetEvents(std::shared_ptr<Engine::IRewardedAdEvents> e) override { events = e; }
};

class FixedAdvertisingId final : public Engine::IAdvertisingIdSource {
 public:
  Engine::AdvertisingId answer;
  // Replies inside the call itself, so a single game step is enough for the identifier to reach
  // the manager.
  void Request(std::function<void(const Engine::AdvertisingId&)> reply) override { reply(answer); }
};

class AdsLifecycleManagerTest : public ::testing::Test {
 protected:
  AdsLifecycleManagerTest() {
    // Both fakes go into the platform before the app manager starts and the ads manager is
    // created, so neither can come up without them.
    game.platform.ads = ads;
    game.platform.advertisingId = advertisingId;
    app = &game.StartManager();  // its configuration has no app key
    manager = &game.world.CreateObject("Ads").AddComponent<AdsLifecycleManager>();
  }
  void LoadConfiguration(std::string appKey) { app->gameConfig.adsAppKeyAndroid = appKey; }

  Testing::GameWorld game;
  Common::PuzzleMatchManager* app = nullptr;
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<FixedAdvertisingId> advertisingId = std::make_shared<FixedAdvertisingId>();
  AdsLifecycleManager* manager = nullptr;
};

TEST_F(AdsLifecycleManagerTest, StartsWithConsentPrivacySettingsAndTheUserIdOnlyWhenTracked) {
  struct Case {
    const char* name;
    Engine::AdvertisingId id;
    std::vector<std::string> calls;
  } cases[] = {
      {"tracking not allowed",
       {"ad-1", false, ""},
       {"validate", "consent", "do_not_sell=false", "is_child_directed=false",
        "init key rewardedvideo"}},
      {"tracking allowed",
       {"ad-2", true, ""},
       {"validate", "consent", "do_not_sell=false", "is_child_directed=false",
        "init key rewardedvideo", "user ad-2"}},
  };
  LoadConfiguration("key");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One manager is started again for each case, so the log must be emptied or the first case's
    // calls would precede the second's.
    ads->calls.clear();
    advertisingId->answer = c.id;
    manager->Init();
    game.Step();  // the identifier's answer is handed to the main thread
    EXPECT_EQ(ads->calls, c.calls);
    EXPECT_EQ(manager->appKey, "key");
  }
}

TEST_F(AdsLifecycleManagerTest, WithoutAnAppKeyTheStartWaitsForTheConfigurationOnce) {
  manager->Init();
  EXPECT_TRUE(ads->calls.empty());
  LoadConfiguration("late");
  // The configuration is announced twice, yet the service may be started once: the first notice
  // has to use up the waiting start.
  app->configLoaded.OnNext({});
  app->configLoaded.OnNext({});
  game.Step();
  EXPECT_EQ(std::ranges::count(ads->calls, "init late rewardedvideo"), 1);
}

TEST_F(AdsLifecycleManagerTest, NoticesReachTheScreensAtTheNextFrameAndNotAfterTheManagerGoes) {
  LoadConfiguration("key");
  manager->Init();
  std::vector<std::string> heard;
  manager->AvailabilityChanged().Subscribe(
      manager, [&](const AdAvailability& a) { heard.push_back(a.available ? "ready" : "none"); });
  manager->Rewarded().Subscribe(manager, [&](const AdReward&) { heard.push_back("reward"); });

  ads->available = true;
  ads->events->OnAvailabilityChanged(true, {});
  EXPECT_TRUE(heard.empty()) << "not while the service is still talking";
  game.Step();
  manager->ShowRewardedVideo();
  EXPECT_TRUE(manager->IsShowingAd());
  // The reward and the close come within one frame. The reward must still be heard, and the close
  // must end the showing state.
  ads->events->OnRewarded("", {});
  ads->events->OnClosed({});
  game.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"ready", "reward"}));
  EXPECT_FALSE(manager->IsShowingAd());

  // A separate share of the sink keeps it alive for the late call below, whatever happens to the
  // fake's copy when the manager goes.
  const auto events = ads->events;
  game.world.Destroy(manager->GetGameObject());
  game.Step();
  EXPECT_EQ(AdsLifecycleManager::Instance(), nullptr);
  events->OnRewarded("", {});  // a late notice finds nothing to post to
  game.Step();
}

TEST_F(AdsLifecycleManagerTest, WithoutAnAdServiceThereIsNeverAnAd) {
  // The key is present, so the absent service is the only thing that can keep ads from starting.
  game.platform.ads = nullptr;
  LoadConfiguration("key");
  manager->Init();
  manager->ShowRewardedVideo();
  EXPECT_FALSE(manager->IsRewardedVideoAvailable());
  EXPECT_FALSE(manager->IsShowingAd());
}

}  // namespace
}  // namespace Palvenor::Game
