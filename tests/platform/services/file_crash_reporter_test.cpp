/*
 * Crashes child processes on purpose and checks the report each one leaves behind. The parent
 * compares the child's death signal with the expected one, then reads the report from the case's
 * temporary folder.
 */
#include "platform/services/file_crash_reporter.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <thread>

#include "../../engine/support/temp_folder.hpp"

namespace Palvenor::Platform {
namespace {

struct CrashCase {
  const char* name;
  std::function<void()> crash;
  int deathSignal;
  std::vector<std::string> reportLines;
};

// Runs the crash in a child process with the reporter enabled; the child's death signal.
int CrashInChild(const std::filesystem::path& report, const std::function<void()>& crash) {
  // The crash and the installed handlers stay in the child, so the test process survives to look
  // at the result.
  const pid_t child = ::fork();
  if (child == 0) {
    // The reporter is a temporary, gone before the crash; what Enable sets up has to work without
    // it.
    FileCrashReporter(report, "0.1.0-test").Enable();
    crash();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that exits normally gives 0, which matches no case's signal.
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

TEST(FileCrashReporter, AnUncaughtExceptionOrAFatalSignalLeavesAReport) {
  const CrashCase cases[] = {
      // On a thread of its own, so that no test framework catches it first.
      {"uncaught exception",
       [] { std::thread([] { throw std::runtime_error("the board ran away"); }).join(); },
       SIGABRT,
       {"reason: uncaught exception", "what: the board ran away"}},
      {"segmentation fault",
       [] { std::raise(SIGSEGV); },
       SIGSEGV,
       {"reason: fatal signal", "signal: SIGSEGV (11)"}},
      {"abort", [] { std::abort(); }, SIGABRT, {"reason: fatal signal", "signal: SIGABRT (6)"}},
      {"arithmetic fault", [] { std::raise(SIGFPE); }, SIGFPE, {"signal: SIGFPE (8)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder per case, so a report from an earlier crash cannot pass for this one.
    Engine::Testing::TempFolder folder;
    EXPECT_EQ(CrashInChild(folder / "save.json.crash.txt", c.crash), c.deathSignal)
        << "the process still dies as it would have";
    const auto report = folder.Read("save.json.crash.txt");
    EXPECT_TRUE(report.starts_with("Lumiradel crash report\n")) << report;
    EXPECT_NE(report.find("version: 0.1.0-test\n"), std::string::npos);
    EXPECT_NE(report.find("backtrace:\n"), std::string::npos);
    for (const auto& line : c.reportLines) {
      EXPECT_NE(report.find(line + "\n"), std::string::npos) << line << "\n" << report;
    }
  }
}

}  // namespace
}  // namespace Palvenor::Platform
