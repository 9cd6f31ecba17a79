/*
 * Installs process-wide handlers that write a crash report to a file descriptor. Enable fills the
 * static buffers before it installs the handlers, because a handler may read them from that moment
 * on. Signals arrive in OnFatalSignal and uncaught exceptions in OnTerminate; both build the
 * report with BeginReport and EndReport and share the reporting flag. Each path then ends the
 * process through a signal's default action.
 */
#include "platform/services/file_crash_reporter.hpp"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>

#include "engine/core/log.hpp"

namespace Palvenor::Platform {
namespace {

struct FatalSignal {
  int number;
  const char* name;
};
constexpr std::array kFatalSignals{FatalSignal{SIGSEGV, "SIGSEGV"}, FatalSignal{SIGABRT, "SIGABRT"},
                                   FatalSignal{SIGFPE, "SIGFPE"}, FatalSignal{SIGILL, "SIGILL"},
                                   FatalSignal{SIGBUS, "SIGBUS"}};

constexpr std::size_t kMaxPathBytes = 4096;
constexpr std::size_t kMaxVersionBytes = 64;
constexpr int kBacktraceDepth = 64;
// Enough for the handler and backtrace(), above any platform's SIGSTKSZ.
constexpr std::size_t kAltStackBytes = std::size_t{256} * 1024;

// Everything the handlers need is set up front, since they may not allocate.
char reportPath[kMaxPathBytes];
char appVersion[kMaxVersionBytes];
alignas(16) char altStack[kAltStackBytes];
volatile std::sig_atomic_t reporting = 0;  // one report per crash, even if the report crashes

// write may take only part of the text, so the loop goes on from where it stopped. An error ends
// it quietly, since a handler has nowhere to report it.
void WriteText(int fd, const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const auto written = ::write(fd, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<std::size_t>(written);
  }
}

// Formats by hand, as the printf family is not async-signal-safe. Digits fill the buffer from its
// end: for -42 it stores '2', '4' and '-', and the text starts at the last one stored.
void WriteNumber(int fd, long long number) {
  constexpr int kDecimal = 10;
  // A 64-bit number has at most 19 digits, so the sign and the terminator fit too.
  char digits[24];
  char* end = digits + sizeof(digits) - 1;
  *end = '\0';
  char* start = end;
  const bool negative = number < 0;
  // Negating in unsigned arithmetic also works for the smallest long long, whose positive
  // counterpart does not fit the signed type.
  unsigned long long n = negative ? 0ULL - static_cast<unsigned long long>(number)
                                  : static_cast<unsigned long long>(number);
  // The test comes after the first digit, so that 0 is written as "0" and not as nothing.
  do {
    *--start = static_cast<char>('0' + n % kDecimal);
    n /= kDecimal;
  } while (n > 0);
  if (negative) *--start = '-';
  WriteText(fd, start);
}

// Opens the report and writes its head; -1 when the file cannot be made.
int BeginReport(const char* reason) {
  // Opened only in a crash, so a run that ends well leaves the previous report in place; O_TRUNC
  // lets a new one replace it.
  const int fd = ::open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fd;
  WriteText(fd, "Lumiradel crash report\nreason: ");
  WriteText(fd, reason);
  WriteText(fd, "\nversion: ");
  WriteText(fd, appVersion);
  WriteText(fd, "\nunix time: ");
  WriteNumber(fd, static_cast<long long>(std::time(nullptr)));
  WriteText(fd, "\n");
  return fd;
}

void EndReport(int fd) {
  void* frames[kBacktraceDepth];
  const int count = ::backtrace(frames, kBacktraceDepth);
  WriteText(fd, "backtrace:\n");
  ::backtrace_symbols_fd(frames, count, fd);
  ::fsync(fd);
  ::close(fd);
}

const char* SignalName(int number) {
  for (const auto& s : kFatalSignals)
    if (s.number == number) return s.name;
  return "unknown";
}

void OnFatalSignal(int number) {
  // Another fatal signal raised while the report is being written finds the flag set, skips the
  // report and goes on to the default action.
  if (!reporting) {
    reporting = 1;
    const int fd = BeginReport("fatal signal");
    if (fd >= 0) {
      WriteText(fd, "signal: ");
      WriteText(fd, SignalName(number));
      WriteText(fd, " (");
      WriteNumber(fd, number);
      WriteText(fd, ")\n");
      EndReport(fd);
    }
  }
  // Die as the signal would have: its default action, on return or at once.
  struct sigaction fallback {};
  // Without this reset the raised signal would come back to this handler. The signal stays blocked
  // while its handler runs, so the raise takes effect on return.
  fallback.sa_handler = SIG_DFL;
  ::sigaction(number, &fallback, nullptr);
  ::raise(number);
}

[[noreturn]] void OnTerminate() {
  // Outside a signal handler: ordinary calls are allowed here.
  std::string what = "terminate was called without an exception";
  if (auto error = std::current_exception()) {
    // Rethrowing gives access to the exception's type and message; the catch-all keeps one of
    // another type from escaping.
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
      what = "an exception that is not a std::exception";
    }
  }
  if (!reporting) {
    reporting = 1;
    const int fd = BeginReport("uncaught exception");
    if (fd >= 0) {
      WriteText(fd, "what: ");
      WriteText(fd, what.c_str());
      WriteText(fd, "\n");
      EndReport(fd);
    }
  }
  std::signal(SIGABRT, SIG_DFL);  // the report is written; abort must not write another
  std::abort();
}

void InstallSignalHandlers() {
  stack_t stack{};
  stack.ss_sp = altStack;
  stack.ss_size = sizeof(altStack);
  ::sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_handler = &OnFatalSignal;
  // Moves the handler to altStack; on an overflowed stack it would have no room to run.
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const auto& s : kFatalSignals) ::sigaction(s.number, &action, nullptr);
}

// Cuts the text to size - 1 bytes and terminates it, so size must be at least 1. A version of 70
// bytes keeps its first 63.
void CopyInto(char* target, std::size_t size, const std::string& text) {
  const auto length = std::min(text.size(), size - 1);
  std::memcpy(target, text.data(), length);
  target[length] = '\0';
}

}  // namespace

FileCrashReporter::FileCrashReporter(std::filesystem::path reportFile, std::string appVersion)
    : reportFile_(std::move(reportFile)), appVersion_(std::move(appVersion)) {}

void FileCrashReporter::Enable() {
  const auto path = reportFile_.string();
  // The path is refused rather than cut, since a cut path would name another file. The longest
  // accepted is 4095 bytes, which leaves one for the terminator.
  if (path.empty() || path.size() >= kMaxPathBytes) {
    Engine::Log::Warning("crash reports stay off: no usable report path");
    return;
  }
  CopyInto(reportPath, sizeof(reportPath), path);
  CopyInto(appVersion, sizeof(appVersion), appVersion_);
  // The first backtrace() loads its unwinder, which allocates: do it now, not in a crash.
  void* frame[1];
  ::backtrace(frame, 1);
  InstallSignalHandlers();
  std::set_terminate(&OnTerminate);
}

}  // namespace Palvenor::Platform
