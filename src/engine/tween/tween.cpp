/*
 * Animates values over frame time. The factories claim a slot and store how to read the start
 * value and write each step; Update then advances the active slots, and Finish frees a slot before
 * running its callback and resuming the flows that wait on it. Slots are reused, so a Tween handle
 * carries an index and a generation, and setters on a finished tween do nothing. Scalars travel in
 * the x of a vec2, which lets one code path serve them all.
 */
#include "engine/tween/tween.hpp"
#include <utility>

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"

namespace Palvenor::Engine {
namespace {
// Counted in periods, not seconds: it is added to time already divided by the duration.
constexpr double kTimeEpsilon = 1e-9;
}

struct WaitingFlow {
  std::coroutine_handle<> handle;
};

struct Data {
  // Advanced by Finish, so handles from the slot's earlier use stop matching.
  std::uint32_t generation = 1;
  bool active = false;
  bool heldUntilNextUpdate = false;  // made during the tween step: starts next frame
  bool started = false;
  bool relative = false;

  std::weak_ptr<const Object> targetLife;
  const Object* target = nullptr;
  CancellationToken link;

  double duration = 0;
  double delay = 0;
  double elapsed = 0;
  Ease ease = Ease::OutQuad;
  // With a positive duration, a negative count repeats until the tween is killed, its link is
  // cancelled or its target is gone.
  int loops = 1;
  LoopType loopType = LoopType::Restart;

  glm::vec2 from{0, 0};
  // For a relative tween this is an offset until the start, and the absolute end value from then
  // on.
  glm::vec2 to{0, 0};
  std::function<glm::vec2()> read;  // start value, read when the tween starts
  std::function<void(glm::vec2)> write;
  std::function<void()> onComplete;
  std::vector<std::shared_ptr<WaitingFlow>> waiting;

  bool TargetGone() const {
    if (!target) return false;
    // The weak reference is tested first, so the raw pointer is followed only while the object's
    // memory exists. IsAlive then catches an object that is still in memory but no longer alive.
    return targetLife.expired() || !target->IsAlive();
  }
};

// ---- Tween handle

Data* Tween::Get() const {
  // Clear empties slots_, so an old index may lie past its end.
  if (!system_ || index_ >= system_->slots_.size()) return nullptr;
  Data* d = system_->slots_[index_].get();
  return d->active && d->generation == generation_ ? d : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* d = Get()) d->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(double seconds) {
  if (auto* d = Get()) d->delay = seconds;
  return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto* d = Get()) {
    d->loops = count;
    d->loopType = type;
  }
  return *this;
}
Tween& Tween::SetRelative() {
  if (auto* d = Get()) d->relative = true;
  return *this;
}
Tween& Tween::SetLink(CancellationToken token) {
  if (auto* d = Get()) d->link = std::move(token);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* d = Get()) d->onComplete = std::move(callback);
  return *this;
}
bool Tween::IsActive() const {
  return Get() != nullptr;
}

void Tween::Kill(bool complete) {
  if (auto* d = Get()) {
    if (complete && d->write) {
      if (!d->started) d->from = d->read ? d->read() : d->from;
      // Before the start a relative end is still an offset: from 10 with an offset of 5 writes 15.
      // Once started, the stored end is already 15 and is written as it is.
      d->write(d->relative && !d->started ? d->from + d->to : d->to);
    }
    system_->Finish(index_, complete);
  }
}

void Tween::await_suspend(std::coroutine_handle<> h) {
  auto flow = std::make_shared<WaitingFlow>(WaitingFlow{h});
  // Several flows may wait on one tween; Finish resumes them in this order, whether it completed
  // or was killed.
  Get()->waiting.push_back(flow);
}

// ---- System

TweenSystem::TweenSystem() = default;
// Defined here because destroying the slots needs the complete Data type.
TweenSystem::~TweenSystem() = default;

Tween TweenSystem::Make(Object* target, double duration) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    // Each Data has its own allocation, so pointers to it stay valid when a callback makes a tween
    // and slots_ grows.
    slots_.push_back(std::make_unique<Data>());
  }
  Data& d = *slots_[index];
  std::uint32_t generation = d.generation;
  d = Data{};
  d.generation = generation;
  d.active = true;
  // A reused slot may lie ahead of the running Update loop; the flag stops it from advancing in
  // that same step.
  d.heldUntilNextUpdate = updating_;
  d.duration = duration;
  if (target) {
    d.target = target;
    d.targetLife = target->weak_from_this();
  }
  ++activeCount_;
  return Tween(this, index, generation);
}

namespace {
Tween Configure(Tween t, Data& d, std::function<glm::vec2()> read,
                std::function<void(glm::vec2)> write, glm::vec2 to) {
  d.read = std::move(read);
  d.write = std::move(write);
  d.to = to;
  return t;
}
}  // namespace

Tween TweenSystem::Move(GameObject& target, glm::vec2 to, double duration) {
  auto t = Make(&target, duration);
  // The lambdas capture a raw pointer; Update checks TargetGone before it calls them.
  Transform* tr = &target.GetTransform();
  return Configure(
      t, *slots_[t.index_], [tr] { return tr->LocalPosition(); },
      [tr](glm::vec2 v) { tr->SetLocalPosition(v); }, to);
}

Tween TweenSystem::MoveWorld(GameObject& target, glm::vec2 to, double duration) {
  auto t = Make(&target, duration);
  Transform* tr = &target.GetTransform();
  return Configure(
      t, *slots_[t.index_], [tr] { return tr->Position(); },
      [tr](glm::vec2 v) { tr->SetPosition(v); }, to);
}

Tween TweenSystem::AnchorPosition(GameObject& target, glm::vec2 to, double duration) {
  auto t = Make(&target, duration);
  Transform* tr = &target.GetTransform();
  return Configure(
      t, *slots_[t.index_], [tr] { return tr->AnchoredPosition(); },
      [tr](glm::vec2 v) { tr->SetAnchoredPosition(v); }, to);
}

Tween TweenSystem::Scale(GameObject& target, glm::vec2 to, double duration) {
  auto t = Make(&target, duration);
  Transform* tr = &target.GetTransform();
  return Configure(
      t, *slots_[t.index_], [tr] { return tr->LocalScale(); },
      [tr](glm::vec2 v) { tr->SetLocalScale(v); }, to);
}

// Angles are interpolated as plain numbers, not along the shorter arc: from 350 to 10 sweeps back
// through 340 degrees.
Tween TweenSystem::Rotate(GameObject& target, float toDegrees, double duration) {
  auto t = Make(&target, duration);
  Transform* tr = &target.GetTransform();
  return Configure(
      t, *slots_[t.index_],
      [tr] {
        return glm::vec2{tr->LocalRotation(), 0};
      },
      [tr](glm::vec2 v) { tr->SetLocalRotation(v.x); }, {toDegrees, 0});
}

Tween TweenSystem::Value(float from, float to, double duration, std::function<void(float)> setter,
                         Object* target) {
  auto t = Make(target, duration);
  return Configure(
      t, *slots_[t.index_],
      [from] {
        return glm::vec2{from, 0};
      },
      [setter = std::move(setter)](glm::vec2 v) { setter(v.x); }, {to, 0});
}

// A tween with no write function, whose duration is the wait. The callback sits in onComplete, so
// calling OnComplete on the returned handle replaces it.
Tween TweenSystem::DelayedCall(double seconds, std::function<void()> callback, Object* target) {
  auto t = Make(target, seconds);
  Data& d = *slots_[t.index_];
  d.ease = Ease::Linear;
  d.onComplete = std::move(callback);
  return t;
}

bool TweenSystem::IsTweening(const Object& target) const {
  for (auto& slot : slots_)
    if (slot->active && slot->target == &target && !slot->TargetGone()) return true;
  return false;
}

int TweenSystem::Kill(const Object& target, bool complete) {
  int count = 0;
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    Data& d = *slots_[i];
    if (!d.active || d.target != &target) continue;
    Tween(this, i, d.generation).Kill(complete);
    ++count;
  }
  return count;
}

void TweenSystem::Clear() {
  for (auto& slot : slots_) {
    // Waiting flows are dropped without being resumed, and no completion callback runs.
    slot->waiting.clear();
    slot->active = false;
  }
  slots_.clear();
  free_.clear();
  activeCount_ = 0;
}

void TweenSystem::Finish(std::uint32_t index, bool completed) {
  Data& d = *slots_[index];
  if (!d.active) return;
  d.active = false;
  ++d.generation;
  --activeCount_;
  // Moved out before the slot is freed, since the callback or a resumed flow may make a tween that
  // reuses this slot and resets its Data.
  auto onComplete = std::move(d.onComplete);
  auto waiting = std::move(d.waiting);
  d.read = nullptr;
  d.write = nullptr;
  d.link = {};
  free_.push_back(index);
  if (completed && onComplete) onComplete();
  for (auto& flow : waiting)
    if (auto h = std::exchange(flow->handle, nullptr)) h.resume();
}

void TweenSystem::Update(double deltaSeconds) {
  updating_ = true;
  // Taken once, so slots appended by callbacks are not visited in this step.
  const std::size_t count = slots_.size();
  for (std::uint32_t i = 0; i < count; ++i) {
    Data* d = slots_[i].get();
    if (!d->active) continue;
    if (d->heldUntilNextUpdate) {
      d->heldUntilNextUpdate = false;
      continue;
    }
    if (d->TargetGone() || d->link.IsCancelled()) {
      Finish(i, false);
      continue;
    }
    d->elapsed += deltaSeconds;
    if (d->elapsed < d->delay) continue;
    if (!d->started) {
      d->started = true;
      // Read only after the delay, so the tween starts from wherever the target is by then.
      if (d->read) d->from = d->read();
      if (d->relative) d->to += d->from;
    }
    double t = d->elapsed - d->delay;
    bool done = false;
    double loopProgress;
    long loop = 0;
    // Avoids dividing by zero; such a tween ends on its first step after the delay, whatever its
    // loop count.
    if (d->duration <= 0) {
      loopProgress = 1;
      done = true;
    } else {
      // Frame times are sums of doubles: a hair short of a period counts as the period.
      loop = static_cast<long>(std::floor(t / d->duration + kTimeEpsilon));
      // With duration 2 and t 5, loop is 2 and progress 0.5. The epsilon can round loop up past
      // the quotient, hence the floor at zero.
      loopProgress = std::max(0.0, t / d->duration - static_cast<double>(loop));
      if (d->loops >= 0 && loop >= d->loops) {
        done = true;
        // Steps back to the last pass played, so its parity decides where a Yoyo rests: 2 loops
        // end on pass 1, which is odd, at the start value; 3 loops end on pass 2 at the end value.
        loop = d->loops - 1;
        loopProgress = 1;
      }
    }
    if (d->write) {
      float p = static_cast<float>(loopProgress);
      glm::vec2 from = d->from, to = d->to;
      if (d->loopType == LoopType::Yoyo && loop % 2 == 1) p = 1 - p;
      if (d->loopType == LoopType::Incremental) {
        from += (to - from) * static_cast<float>(loop);
        // Uses the stored ends because the local from has just moved. From 0 to 10, pass 2 runs
        // from 20 to 30.
        to += (d->to - d->from) * static_cast<float>(loop);
      }
      d->write(from + (to - from) * Evaluate(d->ease, p));
    }
    if (done) {
      Finish(i, true);
    } else if (!d->write && d->loops != 1 && loop > 0 && d->onComplete) {
      // A repeating delayed call fires once per period.
      long fired = static_cast<long>(std::floor((t - deltaSeconds) / d->duration + kTimeEpsilon));
      // fired is the period count as of the previous step: with period 1, t 2.1 and a step of 0.2,
      // it is 1 while loop is 2, so the call is due. The last period is left to Finish.
      if (loop > fired) {
        // Copied because the callback may kill this tween, which empties the stored function while
        // it is still running.
        auto callback = d->onComplete;
        callback();
      }
    }
  }
  updating_ = false;
}

}  // namespace Palvenor::Engine
