#pragma once
// The game's own rewarded-video service: instead of an advert it shows a full-screen card that
// plainly is a stand-in, with a five-second countdown. Watching the card to the end rewards
// once; closing it early does not. While the card is up the service is modal: it shows nothing
// else and reports no ad available. After every card it needs a moment before the next one is
// ready, as a real service loads its next ad.
//
// Calls come on the main thread, and time passes only through Advance, with frame time, so a
// headless game runs the countdown at its own speed. Notices go to the receiver at once or, as
// a vendor's service sends them, from a thread of the service's own. A desktop has no
// advertising identifier, so tracking is never allowed.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/platform/ads_service.hpp"

namespace Palvenor::Platform {

// The card on screen. The app draws it with the widget kit: it covers the screen, takes every
// touch while shown, says that it stands in for an advert, shows the seconds left and has a
// close button that calls StandInAdsService::CloseCard.
class IAdCardView {
 public:
  virtual ~IAdCardView() = default;
  virtual void Show(int secondsLeft) = 0;
  virtual void SetSecondsLeft(int secondsLeft) = 0;
  virtual void Hide() = 0;
};

// Runs queued work on a thread of its own, in order; on destruction it finishes the queue.
class NoticeThread {
 public:
  NoticeThread();
  ~NoticeThread();
  NoticeThread(const NoticeThread&) = delete;
  NoticeThread& operator=(const NoticeThread&) = delete;
  void Post(std::function<void()> work);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

class StandInAdsService final : public Engine::IAdsService {
 public:
  static constexpr double kCountdownSeconds = 5;
  // Loading the first ad, and the next one after every card.
  static constexpr double kReadySeconds = 2;
  static constexpr const char* kAdUnit = "rewardedvideo";
  static constexpr const char* kInstanceName = "Lumiradel stand-in";

  enum class Delivery { OnCaller, OnOwnThread };

  // What the game handed over before and at the start.
  struct Setup {
    bool consent = false;
    std::map<std::string, std::string> metaData;
    std::optional<std::string> userId;
    std::optional<std::string> appKey;  // set by Init
    std::vector<std::string> adUnits;
  };

  // Without a view the card is not drawn, and the countdown still runs.
  explicit StandInAdsService(std::shared_ptr<IAdCardView> view = nullptr);
  ~StandInAdsService() override;

  void ValidateIntegration() override;
  void SetConsent(bool given) override { setup_.consent = given; }
  void SetMetaData(const std::string& key, const std::string& value) override;
  void SetUserId(const std::string& userId) override { setup_.userId = userId; }
  void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo(const std::string& placement) override;
  void SetEvents(std::shared_ptr<Engine::IRewardedAdEvents> events) override;

  // Frame time passes: the ad gets ready, the countdown runs.
  void Advance(double seconds);
  // The card's close button: ends the card without a reward.
  void CloseCard();
  bool IsShowing() const { return state_ == State::Showing; }
  const Setup& CurrentSetup() const { return setup_; }

  // For tests and cheats: with no fill there is never an ad to show.
  void SetFill(bool hasAds);
  void SetDelivery(Delivery delivery);

 private:
  enum class State { NotStarted, Loading, Ready, Showing };

  void Finish(bool watchedToTheEnd);
  void ReportAvailability();
  void Notify(std::function<void(Engine::IRewardedAdEvents&)> notice);
  Engine::AdInfo Info() const { return {kAdUnit, kInstanceName}; }

  std::shared_ptr<IAdCardView> view_;
  std::shared_ptr<Engine::IRewardedAdEvents> events_;
  std::unique_ptr<NoticeThread> noticeThread_;
  Setup setup_;
  State state_ = State::NotStarted;
  double loadLeft_ = 0;
  double countdownLeft_ = 0;
  int shownSeconds_ = 0;
  std::string placement_;
  bool fill_ = true;
  bool reportedAvailable_ = false;
};

// The desktop's answer: no identifier, tracking not allowed.
class NoAdvertisingId final : public Engine::IAdvertisingIdSource {
 public:
  void Request(std::function<void(const Engine::AdvertisingId&)> answer) override;
};

// Moves the stand-in's time on with the world's frames.
class StandInAdsClock final : public Engine::WorldSystem {
 public:
  explicit StandInAdsClock(std::shared_ptr<StandInAdsService> ads) : ads_(std::move(ads)) {}
  void OnAnimate(double deltaSeconds) override { ads_->Advance(deltaSeconds); }

 private:
  std::shared_ptr<StandInAdsService> ads_;
};

}  // namespace Palvenor::Platform
