#include "platform/services/stand_in_ads.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include <atomic>
#include <thread>

#include "../../engine/support/temp_folder.hpp"
#include "../../engine/support/test_device.hpp"
#include "../../game/support/game_world.hpp"
#include "engine/core/services.hpp"
#include "game/player/ads_lifecycle_manager.hpp"
#include "platform/services/stand_in_services.hpp"

namespace Palvenor::Platform {
namespace {

constexpr double kFrame = 1.0 / 60;

// Records every notice, and the thread it came on.
class RecordingEvents final : public Engine::IRewardedAdEvents {
 public:
  std::vector<std::string> notices;
  std::mutex mutex;

  void OnAvailabilityChanged(bool available, const Engine::AdInfo&) override {
    Add(available ? "available" : "unavailable");
  }
  void OnRewarded(const std::string&, const Engine::AdInfo&) override { Add("rewarded"); }
  void OnClosed(const Engine::AdInfo&) override { Add("closed"); }

 private:
  void Add(std::string notice) {
    // A notice may arrive on the service's thread while the test reads, so both sides take this
    // lock.
    std::lock_guard lock(mutex);
    notices.push_back(std::move(notice));
  }
};

// A card view that shows what the player would see.
class RecordingCard final : public IAdCardView {
 public:
  // Holds the first value from Show and then each update, so the whole countdown can be compared
  // as one list.
  std::vector<int> secondsShown;
  bool visible = false;
  void Show(int secondsLeft) override {
    visible = true;
    secondsShown.push_back(secondsLeft);
  }
  void SetSecondsLeft(int secondsLeft) override { secondsShown.push_back(secondsLeft); }
  void Hide() override { visible = false; }
};

class StandInAdsTest : public ::testing::Test {
 protected:
  StandInAdsTest() {
    // The recorder is set before Init, so that it is in place for the first notice.
    ads.SetEvents(events);
    ads.Init("key", {"rewardedvideo"});
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame count: one second is 60 frames even if the division
    // gives 59.999.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) ads.Advance(kFrame);
  }
  std::vector<std::string> Notices() {
    // The return value is copied while the lock is held, so the caller gets a list that no longer
    // changes.
    std::lock_guard lock(events->mutex);
    return events->notices;
  }

  // The card and the recorder are declared before the service because it is built from the card
  // and both are needed by the constructor body.
  std::shared_ptr<RecordingCard> card = std::make_shared<RecordingCard>();
  std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
  StandInAdsService ads{card};
};

TEST_F(StandInAdsTest, WatchingTheCardToTheEndRewardsOnceAndClosingItEarlyDoesNot) {
  Run(StandInAdsService::kReadySeconds);
  ASSERT_TRUE(ads.IsRewardedVideoAvailable());
  ads.ShowRewardedVideo("");
  EXPECT_TRUE(card->visible);
  Run(StandInAdsService::kCountdownSeconds + 1);
  EXPECT_FALSE(card->visible);
  // The card counts from 5 down to 1 and closes without showing a zero.
  EXPECT_EQ(card->secondsShown, (std::vector{5, 4, 3, 2, 1}));

  Run(StandInAdsService::kReadySeconds);
  ads.ShowRewardedVideo("");
  // Stops one second short of the end, so closing the card here must not bring a reward.
  Run(StandInAdsService::kCountdownSeconds - 1);
  ads.CloseCard();
  EXPECT_FALSE(card->visible);
  // Runs a full countdown after the close: a reward still pending would show up, and the next ad
  // has time to get ready.
  Run(StandInAdsService::kCountdownSeconds);
  // The reward comes before the close. The second round has a close but no reward, and each show
  // first makes the ad unavailable.
  EXPECT_EQ(Notices(),
            (std::vector<std::string>{"available", "unavailable", "rewarded", "closed", "available",
                                      "unavailable", "closed", "available"}));
}

TEST_F(StandInAdsTest, NoAdIsReadyWhileLoadingWhileShowingOrWithoutFill) {
  EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "loading the first ad";
  Run(StandInAdsService::kReadySeconds / 2);
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  // The second half completes the wait, so readiness must come from the time added up over both
  // runs.
  Run(StandInAdsService::kReadySeconds / 2);
  ASSERT_TRUE(ads.IsRewardedVideoAvailable());

  ads.ShowRewardedVideo("");
  EXPECT_TRUE(ads.IsShowing());
  EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "modal: one card at a time";
  ads.ShowRewardedVideo("");
  // A second show that restarted the card would have added another value to the list.
  EXPECT_EQ(card->secondsShown.size(), 1u) << "a second show while one is up does nothing";

  ads.CloseCard();
  EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "a moment to get ready again";
  Run(StandInAdsService::kReadySeconds);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());

  // Fill can go while an ad is ready. No time passes before it returns below, and the ad is
  // available at once, so the loaded ad was kept.
  ads.SetFill(false);
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  ads.ShowRewardedVideo("");
  EXPECT_FALSE(ads.IsShowing());
  ads.SetFill(true);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
  EXPECT_EQ(Notices(), (std::vector<std::string>{"available", "unavailable", "closed", "available",
                                                 "unavailable", "available"}));
}

TEST_F(StandInAdsTest, NoticesCanComeFromTheServicesOwnThread) {
  std::atomic<bool> onOtherThread{false};
  const auto caller = std::this_thread::get_id();
  // A local struct cannot use the test's local variables, so the thread id and the flag are handed
  // over as fields.
  struct ThreadProbe final : Engine::IRewardedAdEvents {
    std::thread::id caller;
    std::atomic<bool>* onOtherThread;
    // Atomic, because the service's thread counts while the test's thread reads.
    std::atomic<int> seen{0};
    void OnAvailabilityChanged(bool, const Engine::AdInfo&) override {
      *onOtherThread = std::this_thread::get_id() != caller;
      ++seen;
    }
    void OnRewarded(const std::string&, const Engine::AdInfo&) override {}
    void OnClosed(const Engine::AdInfo&) override {}
  };
  auto probe = std::make_shared<ThreadProbe>();
  probe->caller = caller;
  probe->onOtherThread = &onOtherThread;
  // Replaces the fixture's recorder before any time has passed, so the first availability notice
  // goes to the probe.
  ads.SetEvents(probe);
  ads.SetDelivery(StandInAdsService::Delivery::OnOwnThread);
  Run(StandInAdsService::kReadySeconds);
  // Without this wait the checks below could run before the notice is delivered.
  ads.SetDelivery(StandInAdsService::Delivery::OnCaller);  // waits for the queue to drain
  EXPECT_EQ(probe->seen, 1);
  EXPECT_TRUE(onOtherThread);
}

TEST(StandInAdvertisingId, TrackingIsNeverAllowedOnADesktop) {
  // Empty until the callback runs, which tells a missing answer from an answer that says no. The
  // check right after shows that the answer comes during the call.
  std::optional<Engine::AdvertisingId> answer;
  NoAdvertisingId().Request([&](const Engine::AdvertisingId& id) { answer = id; });
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->trackingAllowed);
  EXPECT_TRUE(answer->id.empty());
}

// The whole path: the game's ads manager starts the stand-in, and its notices, sent from the
// service's own thread, reach the game on the main thread at a later frame.
class AdsOnTheMainThreadTest : public ::testing::Test {
 protected:
  AdsOnTheMainThreadTest() {
    auto configuration = Game::Testing::PlayableConfiguration();
    configuration["adsAppKeyAndroid"] = "k";
    // The configuration is on disk before the services that read this folder are created.
    resources.Write("game_configuration.json", configuration.dump());
    world.AddSystem<Engine::GameServices>(std::make_unique<Engine::KeyValueStore>(),
                                          Engine::Resources({resources.Path()}), device, 1);
    auto& app = world.CreateObject("PuzzleMatchManager");
    app.AddComponent<Game::Common::CoinsSystem>();
    app.AddComponent<Game::Common::PuzzleMatchManager>();
    manager = &world.CreateObject("Ads").AddComponent<Game::AdsLifecycleManager>();
    // Set before a test calls Init, so the notices of the first ad already come from the other
    // thread.
    standIns.ads->SetDelivery(StandInAdsService::Delivery::OnOwnThread);
    manager->Rewarded().Subscribe(manager, [this](const Game::AdReward&) {
      // The comparison adds 1 or 0, so this count equals rewards only if each one arrived on the
      // main thread.
      rewardsOnMainThread += std::this_thread::get_id() == mainThread;
      ++rewards;
    });
  }
  // Frames until the condition holds. The notices come from another thread, which a busy
  // machine may not run for a while, so the wait is bounded by the wall clock, not by frames.
  bool StepUntil(const std::function<bool()>& condition,
                 std::chrono::milliseconds patience = std::chrono::seconds(10)) {
    // A steady clock does not jump when the system time is changed, so the limit holds.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      world.Frame(kFrame, {});
      // The short sleep gives the service's thread a chance to run between frames.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Asks once more, so a condition met by the very last frame still counts.
    return condition();
  }

  Engine::Testing::TestDevice device;
  Engine::Testing::TempFolder resources;
  Engine::World world{Engine::DeviceServices{.device = &device}};
  StandIns standIns = InstallStandInServices(world, {});
  Game::AdsLifecycleManager* manager = nullptr;
  const std::thread::id mainThread = std::this_thread::get_id();
  int rewards = 0;
  int rewardsOnMainThread = 0;
};

TEST_F(AdsOnTheMainThreadTest, AWatchedAdRewardsTheGameOnceOnTheMainThread) {
  manager->Init();
  EXPECT_EQ(standIns.ads->CurrentSetup().appKey, "k");
  EXPECT_TRUE(standIns.ads->CurrentSetup().consent);
  EXPECT_EQ(standIns.ads->CurrentSetup().metaData.at("do_not_sell"), "false");
  EXPECT_EQ(standIns.ads->CurrentSetup().metaData.at("is_child_directed"), "false");
  EXPECT_EQ(standIns.ads->CurrentSetup().adUnits, std::vector<std::string>{"rewardedvideo"});

  bool heardAvailable = false;
  manager->AvailabilityChanged().Subscribe(
      manager, [&](const Game::AdAvailability& a) { heardAvailable = a.available; });
  // The notice has to be heard before the show, since an ad that is not ready would not open.
  ASSERT_TRUE(StepUntil([&] { return heardAvailable; }));
  manager->ShowRewardedVideo();
  EXPECT_TRUE(manager->IsShowingAd());
  // The notices come from the service's thread, so the reward may land a few frames after the
  // card has gone: wait for both, then make sure no second reward follows.
  ASSERT_TRUE(StepUntil([&] { return !manager->IsShowingAd() && rewards > 0; }));
  // The result is ignored because running out of time is the good outcome; a second reward ends
  // the wait early and fails the next check.
  StepUntil([&] { return rewards > 1; }, std::chrono::milliseconds(300));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(rewardsOnMainThread, 1);
  EXPECT_FALSE(standIns.ads->CurrentSetup().userId) << "no tracking, no user id";
}

}  // namespace
}  // namespace Palvenor::Platform
