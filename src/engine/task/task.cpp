#include "engine/task/task.hpp"

#include <vector>

#include "engine/core/log.hpp"

namespace Palvenor::Engine::Detail {
namespace {
// Every live frame, so that a world can be torn down without leaking suspended flows.
PromiseBase* liveHead = nullptr;
std::size_t liveCount = 0;
bool tearingDown = false;
}  // namespace

// Objects that finished flows kept alive; let go at the end of the frame, never inside the
// frame's own final step (letting go may destroy the object, and with it the frame).
std::vector<std::shared_ptr<const Object>>& DeferredReleases() {
  static thread_local std::vector<std::shared_ptr<const Object>> releases;
  return releases;
}

void ReleaseDeferredObjects() {
  auto& releases = DeferredReleases();
  while (!releases.empty()) {
    auto batch = std::move(releases);
    releases.clear();
    batch.clear();
  }
}

PromiseBase::PromiseBase() {
  next_ = liveHead;
  if (liveHead) liveHead->prev_ = this;
  liveHead = this;
  ++liveCount;
}

PromiseBase::~PromiseBase() {
  if (prev_) prev_->next_ = next_;
  if (next_) next_->prev_ = prev_;
  if (liveHead == this) liveHead = next_;
  --liveCount;
  if (keepAlive_) DeferredReleases().push_back(std::move(keepAlive_));
}

std::coroutine_handle<> PromiseBase::Handle() const {
  return std::coroutine_handle<>::from_address(frameAddress_);
}

std::coroutine_handle<> PromiseBase::OnFinished(std::coroutine_handle<> self) noexcept {
  finished_ = true;
  if (keepAlive_) DeferredReleases().push_back(std::move(keepAlive_));
  if (continuation_) return std::exchange(continuation_, nullptr);
  if (detached_) {
    ReportUnobservedError();
    self.destroy();
  }
  return std::noop_coroutine();
}

void PromiseBase::ReportUnobservedError() noexcept {
  if (!error_ || errorObserved_) return;
  errorObserved_ = true;
  try {
    std::rethrow_exception(error_);
  } catch (const OperationCancelled&) {
  } catch (const std::exception& e) {
    Log::Error("A flow failed: {}", e.what());
  } catch (...) {
    Log::Error("A flow failed with an unknown error");
  }
}

void DestroyFrame(PromiseBase& promise) {
  if (promise.owner_) {
    promise.owner_->ForgetFrame();
    promise.owner_ = nullptr;
  }
  promise.Handle().destroy();
}

void PromiseBase::DestroyAll() {
  tearingDown = true;
  do {
    // A frame awaited by another is destroyed with its awaiter: start from those nobody awaits.
    while (liveHead) {
      PromiseBase* root = liveHead;
      for (PromiseBase* p = liveHead; p; p = p->next_) {
        if (!p->continuation_) {
          root = p;
          break;
        }
      }
      DestroyFrame(*root);
    }
    ReleaseDeferredObjects();
  } while (liveHead);
  tearingDown = false;
}

bool PromiseBase::TearingDown() {
  return tearingDown;
}
std::size_t PromiseBase::LiveCount() {
  return liveCount;
}

}  // namespace Palvenor::Engine::Detail
