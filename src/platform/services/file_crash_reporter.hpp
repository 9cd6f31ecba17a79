#pragma once
// The game's own crash reporter: once enabled, an uncaught exception or a fatal signal (SIGSEGV,
// SIGABRT, SIGFPE, SIGILL, SIGBUS) leaves a plain-text report (reason, version, time and a
// backtrace) in a file beside the store, and the process then dies as it would have.
//
// The handlers are the process's; the last reporter enabled names the file. The signal handler
// runs on a stack of its own, so a stack overflow is reported too, and uses only
// async-signal-safe calls.

#include <filesystem>
#include <string>

#include "engine/platform/crash_reporter.hpp"

namespace Palvenor::Platform {

class FileCrashReporter final : public Engine::ICrashReporter {
 public:
  FileCrashReporter(std::filesystem::path reportFile, std::string appVersion);
  // Also refuses a path too long to keep for the handlers (logged), and stays off then.
  void Enable() override;

 private:
  std::filesystem::path reportFile_;
  std::string appVersion_;
};

}  // namespace Palvenor::Platform
