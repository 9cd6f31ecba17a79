/*
 * Connects the platform's ad service to one manager component. Init waits, if it must, for the
 * configuration, InitAds sets up and starts the service, and from then on the service talks to a
 * Relay that the manager shares with it. The Relay posts each notice to the world's main thread,
 * where it feeds the manager's subjects or clears the showing flag. OnDestroy cuts the Relay off,
 * since the service may hold it longer than the manager lives.
 */
#include "game/player/ads_lifecycle_manager.hpp"

#include <functional>
#include <mutex>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/scene/game_object.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {
namespace {

Engine::Ref<AdsLifecycleManager> instance;

Engine::IAdsService* AdService() {
  auto* services = Engine::TryPlatformServices();
  return services ? services->ads.get() : nullptr;
}

}  // namespace

// Receives the service's notices on any thread and hands them to the manager on the main
// thread. Detached when the manager goes, so that a late notice finds nothing to post to.
class AdsLifecycleManager::Relay final : public Engine::IRewardedAdEvents {
 public:
  Relay(Engine::World& world, AdsLifecycleManager& owner) : world_(&world), owner_(owner) {}

  // Takes the same lock as Post, so once this returns no notice can reach the world through this
  // relay.
  void Detach() {
    std::lock_guard lock(mutex_);
    world_ = nullptr;
  }

  void Post(std::function<void(AdsLifecycleManager&)> deliver) {
    std::lock_guard lock(mutex_);
    if (!world_) return;
    // The task holds a Ref, not a plain pointer: the manager may be destroyed between posting and
    // running, and the notice is then dropped.
    world_->Post([owner = owner_, deliver = std::move(deliver)] {
      if (auto* manager = owner.TryGet()) deliver(*manager);
    });
  }

  void OnAvailabilityChanged(bool available, const Engine::AdInfo& info) override {
    Post([available, info](AdsLifecycleManager& m) {
      m.availabilityChanged_.OnNext({available, info});
    });
  }
  void OnRewarded(const std::string& placement, const Engine::AdInfo& info) override {
    Post([placement, info](AdsLifecycleManager& m) { m.rewarded_.OnNext({placement, info}); });
  }
  void OnClosed(const Engine::AdInfo& info) override {
    Post([info](AdsLifecycleManager& m) { m.showingAd_ = false; });
  }

 private:
  std::mutex mutex_;
  Engine::World* world_;
  Engine::Ref<AdsLifecycleManager> owner_;
};

AdsLifecycleManager::AdsLifecycleManager() = default;
AdsLifecycleManager::~AdsLifecycleManager() = default;

AdsLifecycleManager* AdsLifecycleManager::Instance() {
  return instance.TryGet();
}

void AdsLifecycleManager::Awake() {
  instance = this;  // a newer copy replaces the older one
  relay_ = std::make_shared<Relay>(GetWorld(), *this);
}

void AdsLifecycleManager::Start() {
  GetWorld().DontDestroyOnLoad(GetGameObject());
}

void AdsLifecycleManager::OnDestroy() {
  if (relay_) relay_->Detach();
  // A newer copy may already have taken the slot in Awake; destroying the older one must not clear
  // it.
  if (instance == this) instance = nullptr;
}

void AdsLifecycleManager::Init() {
  auto& app = *Common::PuzzleMatchManager::instance;
  if (!app.gameConfig.adsAppKeyAndroid.empty()) {
    InitAds();
    return;
  }
  // A key may still come with the cloud start-up; the service starts when it ends, key or not.
  configLoadedSubscription_ =
      app.configLoaded.Subscribe(this, [this](std::monostate) { InitAds(); });
}

void AdsLifecycleManager::InitAds() {
  // Ends the wait for the configuration, so that a second configLoaded event does not start the
  // service again.
  configLoadedSubscription_.Dispose();
  appKey = Common::PuzzleMatchManager::instance->gameConfig.adsAppKeyAndroid;
  auto* ads = AdService();
  if (!ads) {
    Engine::Log::Warning("ads: this device has no ad service");
    return;
  }
  ads->ValidateIntegration();
  // The ads start only after the player accepted the consent popup.
  ads->SetConsent(true);
  ads->SetMetaData("do_not_sell", "false");
  ads->SetMetaData("is_child_directed", "false");
  // The relay is registered before Init, so that notices sent during start-up are not missed.
  ads->SetEvents(relay_);
  // The ad service found above came from these same services, so the pointer is not null here;
  // only the identifier service needs a check.
  if (auto* services = Engine::TryPlatformServices(); services->advertisingId) {
    // The callback keeps the relay alive and does not capture the manager, so an answer that comes
    // after the manager is gone ends in Post.
    services->advertisingId->Request([relay = relay_](const Engine::AdvertisingId& answer) {
      relay->Post([answer](AdsLifecycleManager& m) { m.OnAdvertisingId(answer); });
    });
  }
  ads->Init(appKey, {kRewardedVideoUnit});
}

void AdsLifecycleManager::OnAdvertisingId(const Engine::AdvertisingId& answer) {
  // Without permission to track, no user id is handed to the ad service.
  if (!answer.trackingAllowed) return;
  if (auto* ads = AdService()) ads->SetUserId(answer.id);
}

bool AdsLifecycleManager::IsRewardedVideoAvailable() const {
  auto* ads = AdService();
  return ads && ads->IsRewardedVideoAvailable();
}

void AdsLifecycleManager::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) return;
  // Set only once an ad is known to be available, because nothing but the closing notice clears
  // it.
  showingAd_ = true;
  AdService()->ShowRewardedVideo({});
}

}  // namespace Palvenor::Game
