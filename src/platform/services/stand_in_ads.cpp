/*
 * Runs a rewarded-video service as a small state machine driven by Advance. Init starts loading,
 * loading leads to Ready, ShowRewardedVideo to Showing, and Finish back to loading. Availability
 * changes and results pass through Notify, which calls the receiver directly or hands the call to
 * NoticeThread. State is updated before a notice goes out, so a receiver that calls back at once
 * meets the new state.
 */
#include "platform/services/stand_in_ads.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace Palvenor::Platform {
namespace {

// Frame times are sums of doubles: a hair short of the end counts as the end.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

// ---- NoticeThread

NoticeThread::NoticeThread() : thread_([this] { Run(); }) {}

// Must run on a thread other than the worker, because join waits for Run to empty the queue and
// return.
NoticeThread::~NoticeThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void NoticeThread::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
}

void NoticeThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything was delivered
    auto work = std::move(queue_.front());
    queue_.pop_front();
    // The lock is released while the work runs, so the work itself may call Post and other threads
    // need not wait for it.
    lock.unlock();
    work();
    lock.lock();
  }
}

// ---- StandInAdsService

StandInAdsService::StandInAdsService(std::shared_ptr<IAdCardView> view) : view_(std::move(view)) {}

StandInAdsService::~StandInAdsService() = default;

void StandInAdsService::ValidateIntegration() {
  Engine::Log::Info("ads: the stand-in service shows a card of the game's own; no network");
}

void StandInAdsService::SetMetaData(const std::string& key, const std::string& value) {
  setup_.metaData[key] = value;
}

void StandInAdsService::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
  // Only the first Init counts; a later one changes neither the key nor the state.
  if (state_ != State::NotStarted) return;
  setup_.appKey = appKey;
  setup_.adUnits = adUnits;
  state_ = State::Loading;
  loadLeft_ = kReadySeconds;
}

bool StandInAdsService::IsRewardedVideoAvailable() const {
  return state_ == State::Ready && fill_;
}

void StandInAdsService::ShowRewardedVideo(const std::string& placement) {
  if (!IsRewardedVideoAvailable()) {
    Engine::Log::Warning("ads: no rewarded video is ready to show");
    return;
  }
  state_ = State::Showing;
  placement_ = placement;
  countdownLeft_ = kCountdownSeconds;
  shownSeconds_ = static_cast<int>(kCountdownSeconds);
  // The state is already Showing, so this reports that no ad is available, before the card
  // appears.
  ReportAvailability();
  if (view_) view_->Show(shownSeconds_);
}

// Applies to notices made from now on; queued ones keep the receiver they were made for.
void StandInAdsService::SetEvents(std::shared_ptr<Engine::IRewardedAdEvents> events) {
  events_ = std::move(events);
}

void StandInAdsService::Advance(double seconds) {
  if (state_ == State::Loading) {
    loadLeft_ -= seconds;
    if (loadLeft_ <= kTimeEpsilon) {
      state_ = State::Ready;
      ReportAvailability();
    }
  } else if (state_ == State::Showing) {
    countdownLeft_ -= seconds;
    // Time beyond the end is not carried over: the next load still takes its full kReadySeconds.
    if (countdownLeft_ <= kTimeEpsilon) {
      Finish(true);
      return;
    }
    // Rounds up, so 4.5 seconds left shows 5. The epsilon absorbs rounding error: 4.0000000001
    // shows 4, where a bare ceil would give 5.
    const int shown = static_cast<int>(std::ceil(countdownLeft_ - kTimeEpsilon));
    if (shown != shownSeconds_ && view_) view_->SetSecondsLeft(shown);
    shownSeconds_ = shown;
  }
}

void StandInAdsService::CloseCard() {
  if (state_ == State::Showing) Finish(false);
}

void StandInAdsService::Finish(bool watchedToTheEnd) {
  state_ = State::Loading;
  loadLeft_ = kReadySeconds;
  if (view_) view_->Hide();
  const auto info = Info();
  // The reward is announced before the closing, and both keep this order on the notice thread too.
  // Availability needs no report here, as it was already withdrawn when the card opened.
  if (watchedToTheEnd) {
    Notify([placement = placement_, info](auto& events) { events.OnRewarded(placement, info); });
  }
  Notify([info](auto& events) { events.OnClosed(info); });
}

void StandInAdsService::SetFill(bool hasAds) {
  // Affects availability only: a card already on screen runs on and can still reward.
  fill_ = hasAds;
  ReportAvailability();
}

void StandInAdsService::SetDelivery(Delivery delivery) {
  if (delivery == Delivery::OnOwnThread && !noticeThread_) {
    noticeThread_ = std::make_unique<NoticeThread>();
  } else if (delivery == Delivery::OnCaller) {
    noticeThread_.reset();  // delivers what it holds first
  }
}

void StandInAdsService::ReportAvailability() {
  const bool available = IsRewardedVideoAvailable();
  if (available == reportedAvailable_) return;
  // Stored before the notice, so that a receiver causing another check from inside it does not get
  // the same news twice.
  reportedAvailable_ = available;
  Notify(
      [available, info = Info()](auto& events) { events.OnAvailabilityChanged(available, info); });
}

void StandInAdsService::Notify(std::function<void(Engine::IRewardedAdEvents&)> notice) {
  // This copy keeps the receiver alive during the call, even if the receiver replaces itself
  // through SetEvents.
  auto events = events_;
  if (!events) return;
  if (!noticeThread_) {
    notice(*events);
    return;
  }
  noticeThread_->Post(
      [events = std::move(events), notice = std::move(notice)] { notice(*events); });
}

// ---- NoAdvertisingId

void NoAdvertisingId::Request(std::function<void(const Engine::AdvertisingId&)> answer) {
  answer(
      {.id = {}, .trackingAllowed = false, .error = "this device has no advertising identifier"});
}

}  // namespace Palvenor::Platform
