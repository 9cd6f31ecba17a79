#pragma once
// Observable values for meta state and UI: subjects (event streams), properties that hand their
// current value to a new subscriber and then every change, and collections. A subscription tied
// to an owner ends when the owner is destroyed; listeners may unsubscribe, or subscribe others,
// while they are being called.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"

namespace Palvenor::Engine {

// Ends one subscription when disposed; dropping it does not end the subscription.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
  void Dispose() {
    if (auto d = std::exchange(dispose_, nullptr)) d();
  }

 private:
  std::function<void()> dispose_;
};

template <class T>
class Subject {
 public:
  using Listener = std::function<void(const T&)>;

  Subject() : state_(std::make_shared<State>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  // owner may be null: the subscription then lasts until disposed or the subject goes.
  Subscription Subscribe(const Object* owner, Listener listener) {
    auto id = state_->nextId++;
    Entry entry{id, owner, {}, std::move(listener)};
    if (owner) entry.ownerLife = owner->weak_from_this();
    state_->entries.push_back(std::move(entry));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) s->Remove(id);
    });
  }

  void OnNext(const T& value) {
    auto state = state_;  // a listener may destroy the subject's owner
    ++state->depth;
    // Listeners added during the call are not called this time.
    const std::size_t count = state->entries.size();
    for (std::size_t i = 0; i < count && i < state->entries.size(); ++i) {
      auto& e = state->entries[i];
      if (!e.listener) continue;
      if (e.owner && (e.ownerLife.expired() || !e.owner->IsAlive())) {
        e.listener = nullptr;
        continue;
      }
      auto listener = e.listener;  // the entry may be removed by the call
      listener(value);
    }
    if (--state->depth == 0) state->Compact();
  }

  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (auto& e : state_->entries)
      if (e.listener && (!e.owner || (!e.ownerLife.expired() && e.owner->IsAlive()))) ++n;
    return n;
  }

 private:
  struct Entry {
    std::uint64_t id;
    const Object* owner;
    std::weak_ptr<const Object> ownerLife;
    Listener listener;
  };
  struct State {
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    int depth = 0;
    void Remove(std::uint64_t id) {
      for (auto& e : entries)
        if (e.id == id) e.listener = nullptr;
      if (depth == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return !e.listener; });
    }
  };
  std::shared_ptr<State> state_;
};

template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}

  const T& Value() const { return value_; }
  // Tells the subscribers when the value changes.
  void SetValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    changed_.OnNext(value_);
  }
  // Calls the listener with the current value at once, then with every change.
  Subscription Subscribe(const Object* owner, typename Subject<T>::Listener listener) {
    auto copy = listener;
    auto subscription = changed_.Subscribe(owner, std::move(listener));
    copy(value_);
    return subscription;
  }
  std::size_t ListenerCount() const { return changed_.ListenerCount(); }

 private:
  T value_{};
  Subject<T> changed_;
};

template <class T>
class ReactiveCollection {
 public:
  struct Change {
    std::size_t index;
    T value;
  };

  const std::vector<T>& Items() const { return items_; }
  std::size_t Count() const { return items_.size(); }
  bool Contains(const T& v) const {
    return std::find(items_.begin(), items_.end(), v) != items_.end();
  }

  void Add(T value) {
    items_.push_back(value);
    added_.OnNext({items_.size() - 1, std::move(value)});
    countChanged_.OnNext(items_.size());
  }
  bool Remove(const T& value) {
    auto it = std::find(items_.begin(), items_.end(), value);
    if (it == items_.end()) return false;
    items_.erase(it);
    countChanged_.OnNext(items_.size());
    return true;
  }
  void Clear() {
    items_.clear();
    countChanged_.OnNext(0);
  }

  Subject<Change>& ObserveAdd() { return added_; }
  Subject<std::size_t>& ObserveCountChanged() { return countChanged_; }

 private:
  std::vector<T> items_;
  Subject<Change> added_;
  Subject<std::size_t> countChanged_;
};

}  // namespace Palvenor::Engine
