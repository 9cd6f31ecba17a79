#pragma once
// Actions handed to the main thread from any thread (an ad service's callbacks, a timer), run at
// the start of the next frame so that game state is only ever touched on the main thread.

#include <functional>
#include <mutex>
#include <vector>

namespace Palvenor::Engine {

class MainThreadQueue {
 public:
  // Safe from any thread.
  void Post(std::function<void()> action);
  // Main thread: runs, in order, every action posted before the call. Actions they post run at
  // the next Drain. An action that throws is logged and the others still run.
  void Drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace Palvenor::Engine
