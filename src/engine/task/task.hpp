#pragma once
// Task<T>: the coroutine type of every long flow. A task starts at once and runs until its first
// wait; waits resume on the frame loop. Errors and cancellation pass to whoever awaits the task;
// a task that nobody awaits logs its error. A member coroutine of an Object keeps that object's
// memory alive until it finishes, since some flows run on after their object was destroyed.

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/object.hpp"
#include "engine/task/cancellation.hpp"

namespace Palvenor::Engine {

template <class T = void>
class Task;

namespace Detail {

class TaskOwner;

// The part of a task's frame that does not depend on its result type.
class PromiseBase {
 public:
  PromiseBase();
  template <class First, class... Rest>
  explicit PromiseBase(First& first, Rest&...) : PromiseBase() {
    if constexpr (std::derived_from<std::remove_cvref_t<First>, Object>)
      keepAlive_ = first.weak_from_this().lock();
  }
  PromiseBase(const PromiseBase&) = delete;
  ~PromiseBase();

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error_ = std::current_exception(); }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      return h.promise().OnFinished(h);
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void SetContinuation(std::coroutine_handle<> c) { continuation_ = c; }
  void RethrowIfFailed() {
    errorObserved_ = true;
    if (error_) std::rethrow_exception(error_);
  }
  bool HasError() const { return error_ != nullptr; }
  void Detach() {
    detached_ = true;
    continuation_ = nullptr;
    owner_ = nullptr;
  }
  void SetOwner(TaskOwner* owner) { owner_ = owner; }
  // Logs an error nobody will see otherwise; cancellation is a normal way for a flow to end.
  void ReportUnobservedError() noexcept;

  std::coroutine_handle<> OnFinished(std::coroutine_handle<> self) noexcept;

  // Destroys every frame still alive, for tearing a world down.
  static void DestroyAll();
  static bool TearingDown();
  static std::size_t LiveCount();

 private:
  std::coroutine_handle<> Handle() const;

  std::coroutine_handle<> continuation_;
  std::exception_ptr error_;
  bool detached_ = false;
  bool errorObserved_ = false;
  bool finished_ = false;
  TaskOwner* owner_ = nullptr;
  std::shared_ptr<const Object> keepAlive_;
  PromiseBase* prev_ = nullptr;
  PromiseBase* next_ = nullptr;
  void* frameAddress_ = nullptr;
  template <class>
  friend class Promise;
  friend void DestroyFrame(PromiseBase&);
};

// Objects that hold a frame (Task) derive from this so a teardown can let go of them.
class TaskOwner {
 public:
  virtual void ForgetFrame() noexcept = 0;

 protected:
  ~TaskOwner() = default;
};

template <class T>
class Promise : public PromiseBase {
 public:
  using PromiseBase::PromiseBase;
  Promise() { frameAddress_ = std::coroutine_handle<Promise>::from_promise(*this).address(); }
  template <class First, class... Rest>
  explicit Promise(First& first, Rest&... rest) : PromiseBase(first, rest...) {
    frameAddress_ = std::coroutine_handle<Promise>::from_promise(*this).address();
  }
  Task<T> get_return_object() noexcept;
  template <class U>
  void return_value(U&& value) {
    value_.emplace(std::forward<U>(value));
  }
  T TakeResult() {
    RethrowIfFailed();
    return std::move(*value_);  // NOLINT(bugprone-unchecked-optional-access)
  }

 private:
  std::optional<T> value_;
};

template <>
class Promise<void> : public PromiseBase {
 public:
  Promise() { frameAddress_ = std::coroutine_handle<Promise>::from_promise(*this).address(); }
  template <class First, class... Rest>
  explicit Promise(First& first, Rest&... rest) : PromiseBase(first, rest...) {
    frameAddress_ = std::coroutine_handle<Promise>::from_promise(*this).address();
  }
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
  void TakeResult() { RethrowIfFailed(); }
};

}  // namespace Detail

template <class T>
class [[nodiscard]] Task final : private Detail::TaskOwner {
 public:
  using promise_type = Detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept { *this = std::move(other); }
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, nullptr);
      if (handle_) handle_.promise().SetOwner(this);
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Release(); }

  bool IsDone() const { return !handle_ || handle_.done(); }
  bool IsFaulted() const { return handle_ && handle_.done() && handle_.promise().HasError(); }

  // Lets the flow run on by itself; its error, if any, is logged.
  void Forget() && { Release(); }

  // The result of a finished task (rethrows its error).
  T Result() { return handle_.promise().TakeResult(); }

  auto operator co_await() noexcept {
    struct Awaiter {
      Handle handle;
      bool await_ready() const noexcept { return !handle || handle.done(); }
      void await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle.promise().SetContinuation(awaiting);
      }
      T await_resume() {
        if (!handle) throw std::logic_error("awaited an empty task");
        return handle.promise().TakeResult();
      }
    };
    return Awaiter{handle_};
  }

 private:
  friend class Detail::Promise<T>;
  explicit Task(Handle h) : handle_(h) { handle_.promise().SetOwner(this); }

  void ForgetFrame() noexcept override { handle_ = nullptr; }

  void Release() noexcept {
    if (!handle_) return;
    auto h = std::exchange(handle_, nullptr);
    if (h.done()) {
      h.promise().ReportUnobservedError();
      h.destroy();
    } else if (Detail::PromiseBase::TearingDown()) {
      h.promise().SetOwner(nullptr);
      h.destroy();
    } else {
      h.promise().Detach();
    }
  }

  Handle handle_;
};

namespace Detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace Detail

// A task that has already finished, for interfaces whose implementation has nothing to wait for.
inline Task<> CompletedTask() {
  co_return;
}

}  // namespace Palvenor::Engine
