/*
 * Passes a cancellation from one source to the callbacks registered through its tokens. Source and
 * tokens share one state object. Registrations hold it weakly with a nonzero id, so disposing one
 * after the state is gone does nothing.
 */
#include "engine/task/cancellation.hpp"

#include <algorithm>

namespace Palvenor::Engine {

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  if (state_->cancelled) {
    callback();
    return {};
  }
  auto id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(callback));
  return CancellationRegistration(state_, id);
}

void CancellationRegistration::Dispose() {
  if (id_ == 0) return;
  if (auto s = state_.lock()) {
    auto& cbs = s->callbacks;
    auto it = std::find_if(cbs.begin(), cbs.end(), [&](auto& e) { return e.first == id_; });
    if (it != cbs.end()) it->second = nullptr;  // erased lazily: Cancel may be iterating
  }
  id_ = 0;
  state_.reset();
}

void CancellationSource::Cancel() {
  // Held locally because a callback may destroy the source.
  auto state = state_;
  if (state->cancelled) return;
  // Set before the callbacks run: a Register made by one of them then calls back at once instead
  // of growing the list, and a nested Cancel returns.
  state->cancelled = true;
  // Callbacks may register or dispose others; take them one at a time by index.
  for (std::size_t i = 0; i < state->callbacks.size(); ++i) {
    auto callback = std::move(state->callbacks[i].second);
    state->callbacks[i].second = nullptr;
    if (callback) callback();
  }
  state->callbacks.clear();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> parents) {
  CancellationSource source;
  // Weak, so that a parent's callback list does not keep this source's state alive.
  std::weak_ptr<Detail::CancellationState> weak = source.state_;
  for (const auto& parent : parents) {
    source.parentRegistrations_.push_back(parent.Register([weak] {
      if (auto s = weak.lock()) {
        CancellationSource alias;
        alias.state_ = s;
        alias.Cancel();
      }
    }));
  }
  return source;
}

}  // namespace Palvenor::Engine
