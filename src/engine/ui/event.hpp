#pragma once
// The event of a control (a click, a toggle's new state, a slider's value). Its listeners are of
// two kinds: persistent bindings to a member function of a scene object, which a template sets up
// and which follow the object when it is copied, and runtime listeners that code adds and removes
// and that a copy does not take over. Listeners may add or remove listeners while the event fires;
// one added then is first called at the next firing.

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/reactive/reactive.hpp"

namespace Palvenor::Engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  // A copy keeps the persistent bindings; copied while a live object is copied, a binding to an
  // object inside it points into the copy.
  Event(const Event& other) : state_(std::make_shared<State>()) {
    std::size_t persistent = other.PersistentCount();
    // Bindings hold handles that the copy remembers by address: they must not move afterwards.
    state_->entries.reserve(persistent);
    for (const Entry& e : other.state_->entries)
      if (e.persistent && e.call) state_->entries.push_back(e);
    state_->nextId = other.state_->nextId;
  }
  Event& operator=(const Event&) = delete;

  // Calls target.method() when the event fires, with the event's arguments, or with the bound
  // values when some are given. A result is dropped (a flow returned runs on by itself).
  template <class C, class R, class... P, class... B>
  ListenerId AddPersistent(C& target, R (C::*method)(P...), B... bound) {
    static_assert(std::derived_from<C, Object>, "bindings are to scene objects");
    Call call = [method, values = std::make_tuple(std::move(bound)...)](Object* o, Args... args) {
      C& self = static_cast<C&>(*o);
      if constexpr (sizeof...(B) == 0) {
        static_cast<void>((self.*method)(args...));
      } else {
        std::apply([&](const auto&... v) { static_cast<void>((self.*method)(v...)); }, values);
      }
    };
    return Add(Entry{.persistent = true, .target = Ref<Object>(&target), .call = std::move(call)});
  }
  ListenerId AddListener(Listener listener) {
    return Add(Entry{.call = Adapt(std::move(listener))});
  }
  void RemoveListener(ListenerId id) { state_->Remove(id); }
  // A runtime listener that ends with its owner (when one is given), in the manner of a subject.
  Subscription Subscribe(const Object* owner, Listener listener) {
    Entry entry{.owner = owner, .call = Adapt(std::move(listener))};
    if (owner) entry.ownerLife = owner->weak_from_this();
    ListenerId id = Add(std::move(entry));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) s->Remove(id);
    });
  }

  void Invoke(Args... args) {
    auto state = state_;  // a listener may destroy the event's owner
    ++state->depth;
    const std::size_t count = state->entries.size();
    for (std::size_t i = 0; i < count && i < state->entries.size(); ++i) {
      Entry& e = state->entries[i];
      if (!e.call) continue;
      Object* target = nullptr;
      if (e.persistent) {
        target = e.target.TryGet();
        if (!target) continue;  // its object is gone
      }
      if (e.owner && (e.ownerLife.expired() || !e.owner->IsAlive())) {
        e.call = nullptr;
        continue;
      }
      auto call = e.call;  // the entry may be removed, or the list grow, during the call
      CallGuarded(call, target, args...);
    }
    if (--state->depth == 0) state->Compact();
  }

  std::size_t PersistentCount() const {
    std::size_t n = 0;
    for (const Entry& e : state_->entries) n += e.persistent && e.call ? 1 : 0;
    return n;
  }
  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (const Entry& e : state_->entries) n += e.call ? 1 : 0;
    return n;
  }

 private:
  using Call = std::function<void(Object*, Args...)>;
  struct Entry {
    ListenerId id = 0;
    bool persistent = false;
    Ref<Object> target;  // of a persistent binding
    const Object* owner = nullptr;
    std::weak_ptr<const Object> ownerLife;
    Call call;  // empty once removed
  };
  struct State {
    std::vector<Entry> entries;
    ListenerId nextId = 1;
    int depth = 0;
    void Remove(ListenerId id) {
      for (Entry& e : entries)
        if (e.id == id) e.call = nullptr;
      CompactIfIdle();
    }
    void CompactIfIdle() {
      if (depth == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return !e.call; });
    }
  };

  static Call Adapt(Listener listener) {
    return [f = std::move(listener)](Object*, Args... a) { f(a...); };
  }

  ListenerId Add(Entry entry) {
    entry.id = state_->nextId++;
    ListenerId id = entry.id;
    state_->entries.push_back(std::move(entry));
    return id;
  }

  // One failing listener is reported and does not keep the others from hearing the event.
  static void CallGuarded(const Call& call, Object* target, Args&... args) {
    try {
      call(target, args...);
    } catch (const std::exception& e) {
      Log::Error("an event listener failed: {}", e.what());
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace Palvenor::Engine
