#pragma once
// The seam to an ad mediation service for rewarded videos, and to the device's advertising
// identifier. The service's notices may come on any thread; whoever receives them hands them to
// the main thread before touching game state.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Palvenor::Engine {

// What a notice says about the ad it concerns.
struct AdInfo {
  std::string adUnit;        // "rewardedvideo"
  std::string instanceName;  // the network's name for the ad source
  bool operator==(const AdInfo&) const = default;
};

// Receives the service's notices, on whatever thread the service sends them.
class IRewardedAdEvents {
 public:
  virtual ~IRewardedAdEvents() = default;
  virtual void OnAvailabilityChanged(bool available, const AdInfo& info) = 0;
  // Sent once for an ad that was watched to the end, before it closes.
  virtual void OnRewarded(const std::string& placement, const AdInfo& info) = 0;
  virtual void OnClosed(const AdInfo& info) = 0;
};

class IAdsService {
 public:
  virtual ~IAdsService() = default;

  // A diagnostic of the service's set-up, written to the log.
  virtual void ValidateIntegration() = 0;
  virtual void SetConsent(bool given) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Starts loading ads of the given units.
  virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  // Shows a rewarded video when one is available; otherwise nothing happens.
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  // One receiver at a time; null stops the notices.
  virtual void SetEvents(std::shared_ptr<IRewardedAdEvents> events) = 0;
};

// The answer to a request for the advertising identifier.
struct AdvertisingId {
  std::string id;
  bool trackingAllowed = false;
  std::string error;
};

class IAdvertisingIdSource {
 public:
  virtual ~IAdvertisingIdSource() = default;
  // Answers once, possibly later and on another thread.
  virtual void Request(std::function<void(const AdvertisingId&)> answer) = 0;
};

}  // namespace Palvenor::Engine
