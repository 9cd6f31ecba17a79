#pragma once
// Actions handed to the main thread from any thread, run at the start of the next frame.

#include <functional>
#include <mutex>
#include <vector>

namespace Palvenor::Engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
  }
  // Runs what was posted before the call; what those actions post runs next time.
  void Drain() {
    std::vector<std::function<void()>> now;
    {
      std::lock_guard lock(mutex_);
      now.swap(pending_);
    }
    for (auto& action : now) action();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace Palvenor::Engine
