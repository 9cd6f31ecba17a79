#include "engine/task/scheduler.hpp"
#include <utility>

namespace Palvenor::Engine {
namespace {
// Frame times are sums of doubles; a wait due within this margin counts as due.
constexpr double kTimeEpsilon = 1e-9;

// A list is worked through from a copy taken at the start, as waits added meanwhile wait for the
// next turn. The list is handed spare storage for that time and the copy's storage becomes the
// spare after, so that neither gives its storage up and a frame at rest allocates nothing. A
// nested drain finds the spare taken and simply allocates.
template <class List, class Work>
void Drain(List& live, List& spare, Work&& work) {
  List taken = std::exchange(live, std::move(spare));
  spare.clear();  // given away: empty until a nested drain hands its storage back
  work(taken);
  taken.clear();
  if (taken.capacity() >= spare.capacity()) spare = std::move(taken);
}

using NodeList = std::vector<std::shared_ptr<Scheduler::WaitNode>>;
thread_local NodeList sparePolled, spareEndOfFrame, spareCancelled;
}  // namespace

void Scheduler::Wait::await_suspend(std::coroutine_handle<> h) {
  node_->handle = h;
  scheduler_->Add(node_, phase_, timed_);
  if (token_.CanBeCancelled()) {
    std::weak_ptr<WaitNode> weak = node_;
    Scheduler* scheduler = scheduler_;
    node_->registration = token_.Register([weak, scheduler] {
      if (auto node = weak.lock()) {
        node->cancelled = true;
        scheduler->cancelled_.push_back(node);
      }
    });
  }
}

Scheduler::Wait Scheduler::Delay(double seconds, CancellationToken token) {
  auto node = std::make_shared<WaitNode>();
  node->due = now_ + seconds;
  return Wait(*this, std::move(node), std::move(token), Phase::Tasks, true);
}

Scheduler::Wait Scheduler::NextFrame(CancellationToken token) {
  return Wait(*this, std::make_shared<WaitNode>(), std::move(token), Phase::Tasks, false);
}

Scheduler::Wait Scheduler::Until(std::function<bool()> condition, CancellationToken token) {
  auto node = std::make_shared<WaitNode>();
  node->until = std::move(condition);
  return Wait(*this, std::move(node), std::move(token), Phase::Tasks, false);
}

Scheduler::Wait Scheduler::EndOfFrame(CancellationToken token) {
  return Wait(*this, std::make_shared<WaitNode>(), std::move(token), Phase::EndOfFrame, false);
}

void Scheduler::Add(const std::shared_ptr<WaitNode>& node, Phase phase, bool timed) {
  node->order = nextOrder_++;
  if (phase == Phase::EndOfFrame) {
    endOfFrame_.push_back(node);
  } else if (timed) {
    // A delay that begins during the task step is looked at from the next frame on.
    if (runningTasks_) {
      startedDuringStep_.push_back(node);
    } else {
      timers_.push(node);
    }
  } else {
    polled_.push_back(node);
  }
}

void Scheduler::Resume(const std::shared_ptr<WaitNode>& node) {
  auto handle = std::exchange(node->handle, nullptr);
  node->registration.Dispose();
  if (handle) handle.resume();
}

void Scheduler::RunTasks() {
  // Waits that begin during this step are looked at from the next frame on.
  const std::uint64_t boundary = nextOrder_;

  Drain(cancelled_, spareCancelled, [](auto& cancelled) {
    for (auto& node : cancelled) Resume(node);
  });

  runningTasks_ = true;
  while (!timers_.empty()) {
    auto node = timers_.top();
    if (node->handle && node->due > now_ + kTimeEpsilon) break;
    timers_.pop();
    if (node->handle) Resume(node);
  }
  runningTasks_ = false;
  for (auto& node : startedDuringStep_) timers_.push(node);
  startedDuringStep_.clear();

  Drain(polled_, sparePolled, [&](auto& polled) {
    for (auto& node : polled) {
      if (!node->handle) continue;
      if (node->order >= boundary || (node->until && !node->until())) {
        polled_.push_back(node);
        continue;
      }
      Resume(node);
    }
  });
}

void Scheduler::RunEndOfFrame() {
  Drain(cancelled_, spareCancelled, [](auto& cancelled) {
    for (auto& node : cancelled) Resume(node);
  });
  Drain(endOfFrame_, spareEndOfFrame, [](auto& nodes) {
    for (auto& node : nodes) Resume(node);
  });
}

void Scheduler::Clear() {
  timers_ = {};
  startedDuringStep_.clear();
  polled_.clear();
  endOfFrame_.clear();
  cancelled_.clear();
}

std::size_t Scheduler::PendingCount() const {
  return timers_.size() + startedDuringStep_.size() + polled_.size() + endOfFrame_.size();
}

}  // namespace Palvenor::Engine
