/*
 * Hands an error to the listener, if one is set, and then writes messages at or above the minimum
 * level through spdlog. The level is atomic and the listener sits behind a mutex, so both may be
 * changed while other threads log.
 */
#include "engine/core/log.hpp"

#include <atomic>
#include <mutex>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Palvenor::Engine::Log {
namespace {
std::mutex listenerMutex;
std::function<void(const std::string&)> errorListener;
std::atomic<Level> minimumLevel{Level::Info};

// Standard output belongs to the tools' answers; the log goes to standard error.
spdlog::logger& Logger() {
  static auto logger = [] {
    auto made = spdlog::stderr_color_mt("lumiradel");
    // spdlog's default level would drop debug messages; the filtering is left to minimumLevel in
    // Write.
    made->set_level(spdlog::level::debug);
    return made;
  }();
  return *logger;
}
}  // namespace

void Write(Level level, const std::string& message) {
  if (level == Level::Error) {
    std::function<void(const std::string&)> listener;
    {
      std::lock_guard lock(listenerMutex);
      // Copied so that the call happens outside the lock: a listener may then replace itself
      // without a deadlock.
      listener = errorListener;
    }
    if (listener) listener(message);
  }
  if (level < minimumLevel.load()) return;
  switch (level) {
    case Level::Debug:
      Logger().debug(message);
      break;
    case Level::Info:
      Logger().info(message);
      break;
    case Level::Warning:
      Logger().warn(message);
      break;
    case Level::Error:
      Logger().error(message);
      break;
  }
}

void SetErrorListener(std::function<void(const std::string&)> listener) {
  std::lock_guard lock(listenerMutex);
  errorListener = std::move(listener);
}

void SetMinimumLevel(Level level) {
  minimumLevel = level;
}

}  // namespace Palvenor::Engine::Log
