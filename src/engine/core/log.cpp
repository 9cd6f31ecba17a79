#include "engine/core/log.hpp"

#include <atomic>
#include <mutex>

#include <spdlog/spdlog.h>

namespace Palvenor::Engine::Log {
namespace {
std::mutex listenerMutex;
std::function<void(const std::string&)> errorListener;
std::atomic<Level> minimumLevel{Level::Info};
}  // namespace

void Write(Level level, std::string message) {
  if (level == Level::Error) {
    std::function<void(const std::string&)> listener;
    {
      std::lock_guard lock(listenerMutex);
      listener = errorListener;
    }
    if (listener) listener(message);
  }
  if (level < minimumLevel.load()) return;
  switch (level) {
    case Level::Debug:
      spdlog::debug(message);
      break;
    case Level::Info:
      spdlog::info(message);
      break;
    case Level::Warning:
      spdlog::warn(message);
      break;
    case Level::Error:
      spdlog::error(message);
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
