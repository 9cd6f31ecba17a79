#include "engine/core/main_thread_queue.hpp"

#include <exception>

#include "engine/core/log.hpp"

namespace Palvenor::Engine {

void MainThreadQueue::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(posted_);
  }
  // Run outside the lock: an action may post again, and other threads must not wait on it.
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error("A posted action failed: {}", error.what());
    }
  }
}

}  // namespace Palvenor::Engine
