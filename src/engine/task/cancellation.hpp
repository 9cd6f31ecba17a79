#pragma once
// Cooperative cancellation: a source cancels, tokens observe. Waits that take a token end with
// OperationCancelled when it fires; a component's destroy token fires when it is destroyed.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Palvenor::Engine {

class OperationCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "operation cancelled"; }
};

namespace Detail {
struct CancellationState {
  bool cancelled = false;
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};
}  // namespace Detail

class CancellationRegistration;

class CancellationToken {
 public:
  CancellationToken() = default;  // never cancelled
  bool IsCancelled() const { return state_ && state_->cancelled; }
  bool CanBeCancelled() const { return state_ != nullptr; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCancelled();
  }
  // Runs callback when the token is cancelled (at once if it already is). Keep the registration:
  // destroying it removes the callback.
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<Detail::CancellationState> s) : state_(std::move(s)) {}
  std::shared_ptr<Detail::CancellationState> state_;
};

class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  CancellationRegistration(CancellationRegistration&& o) noexcept { *this = std::move(o); }
  CancellationRegistration& operator=(CancellationRegistration&& o) noexcept {
    Dispose();
    state_ = std::move(o.state_);
    id_ = o.id_;
    o.id_ = 0;
    return *this;
  }
  ~CancellationRegistration() { Dispose(); }
  void Dispose();

 private:
  friend class CancellationToken;
  CancellationRegistration(std::weak_ptr<Detail::CancellationState> s, std::uint64_t id)
      : state_(std::move(s)), id_(id) {}
  std::weak_ptr<Detail::CancellationState> state_;
  std::uint64_t id_ = 0;
};

class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<Detail::CancellationState>()) {}
  // A source that is also cancelled when any of the parents is.
  static CancellationSource Linked(std::initializer_list<CancellationToken> parents);

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancelled() const { return state_->cancelled; }
  // Runs every registered callback once; later registrations run at once.
  void Cancel();

 private:
  std::shared_ptr<Detail::CancellationState> state_;
  std::vector<CancellationRegistration> parentRegistrations_;
};

}  // namespace Palvenor::Engine
