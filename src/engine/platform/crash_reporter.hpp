#pragma once
// The seam to a crash-report service: once enabled, an uncaught error or a fatal signal leaves a
// report that the developers can read.

namespace Palvenor::Engine {

class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  // Idempotent; the game switches it on first thing at start-up.
  virtual void Enable() = 0;
};

}  // namespace Palvenor::Engine
