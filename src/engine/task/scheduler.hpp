#pragma once
// The waits a flow can make: delays in frame time, the next frame, a condition polled once a
// frame, and the end of the frame. The World runs the scheduler at fixed points of each frame.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "engine/task/cancellation.hpp"

namespace Palvenor::Engine {

class Scheduler {
 public:
  struct WaitNode {
    std::coroutine_handle<> handle;  // empty once the waiting frame is gone
    double due = 0;
    std::uint64_t order = 0;
    std::function<bool()> until;
    bool cancelled = false;
    CancellationRegistration registration;
  };
  enum class Phase { Tasks, EndOfFrame };

  // Awaitable returned by the wait functions.
  class Wait {
   public:
    Wait(Scheduler& s, std::shared_ptr<WaitNode> node, CancellationToken token, Phase phase,
         bool timed)
        : scheduler_(&s),
          node_(std::move(node)),
          token_(std::move(token)),
          phase_(phase),
          timed_(timed) {}
    Wait(Wait&&) = default;
    ~Wait() {
      if (node_) node_->handle = nullptr;
    }
    bool await_ready() const noexcept { return token_.IsCancelled(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const {
      if (node_->cancelled || token_.IsCancelled()) throw OperationCancelled();
    }

   private:
    Scheduler* scheduler_;
    std::shared_ptr<WaitNode> node_;
    CancellationToken token_;
    Phase phase_;
    bool timed_;
  };

  double Now() const { return now_; }
  std::uint64_t Frame() const { return frame_; }

  // Resumes at the first frame at which `seconds` of frame time have passed.
  Wait Delay(double seconds, CancellationToken token = {});
  // Resumes in the next frame's task step.
  Wait NextFrame(CancellationToken token = {});
  // Polls the condition once per frame, at the task step; resumes when it holds.
  Wait Until(std::function<bool()> condition, CancellationToken token = {});
  // Resumes at the end of this frame (after layout, before destruction).
  Wait EndOfFrame(CancellationToken token = {});

  // Frame loop hooks.
  void BeginFrame(double now) {
    now_ = now;
    ++frame_;
  }
  void RunTasks();
  void RunEndOfFrame();
  void Clear();
  std::size_t PendingCount() const;

 private:
  struct Later {
    bool operator()(const std::shared_ptr<WaitNode>& a, const std::shared_ptr<WaitNode>& b) const {
      return a->due != b->due ? a->due > b->due : a->order > b->order;
    }
  };
  void Add(const std::shared_ptr<WaitNode>& node, Phase phase, bool timed);
  static void Resume(const std::shared_ptr<WaitNode>& node);

  double now_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t nextOrder_ = 1;
  std::priority_queue<std::shared_ptr<WaitNode>, std::vector<std::shared_ptr<WaitNode>>, Later>
      timers_;
  std::vector<std::shared_ptr<WaitNode>> startedDuringStep_;
  bool runningTasks_ = false;
  std::vector<std::shared_ptr<WaitNode>> polled_;
  std::vector<std::shared_ptr<WaitNode>> endOfFrame_;
  std::vector<std::shared_ptr<WaitNode>> cancelled_;
};

}  // namespace Palvenor::Engine
