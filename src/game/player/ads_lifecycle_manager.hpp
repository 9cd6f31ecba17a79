#pragma once
// Starts the platform's rewarded-video service once, with the configuration's app key, the
// player's consent and privacy settings, and the advertising identifier only where tracking is
// allowed. It is also the screens' one view of that service: the service's notices may arrive
// on any thread, and are handed to the main thread (World::Post) before the screens hear them.
// One copy lives on an object of the boot scene and survives scene loads.

#include <memory>
#include <string>

#include "engine/platform/ads_service.hpp"
#include "engine/reactive/reactive.hpp"
#include "engine/scene/component.hpp"

namespace Palvenor::Game {

struct AdAvailability {
  bool available = false;
  Engine::AdInfo info;
};

struct AdReward {
  std::string placement;
  Engine::AdInfo info;
};

class AdsLifecycleManager final : public Engine::Component {
  LUMI_COMPONENT(AdsLifecycleManager)
 public:
  static constexpr const char* kRewardedVideoUnit = "rewardedvideo";

  AdsLifecycleManager();
  AdsLifecycleManager(const AdsLifecycleManager&) = delete;
  ~AdsLifecycleManager() override;

  // The last created copy; null when there is none.
  static AdsLifecycleManager* Instance();

  std::string appKey;

  // Starts the service now when the app manager's configuration has an app key, else once the
  // app manager's configLoaded event comes. The app manager must exist.
  void Init();
  void InitAds();

  // Main thread. Without an ad service there is never an ad.
  bool IsRewardedVideoAvailable() const;
  void ShowRewardedVideo();
  // While an ad is on screen the game takes no input of its own.
  bool IsShowingAd() const { return showingAd_; }

  // Heard on the main thread, at the frame after the service sent them.
  Engine::Subject<AdAvailability>& AvailabilityChanged() { return availabilityChanged_; }
  Engine::Subject<AdReward>& Rewarded() { return rewarded_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  class Relay;

  void OnAdvertisingId(const Engine::AdvertisingId& answer);

  std::shared_ptr<Relay> relay_;
  Engine::Subscription configLoadedSubscription_;
  Engine::Subject<AdAvailability> availabilityChanged_;
  Engine::Subject<AdReward> rewarded_;
  bool showingAd_ = false;
};

}  // namespace Palvenor::Game
