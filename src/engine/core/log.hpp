#pragma once
// The game's log: a thin layer on spdlog that also lets a test driver collect every error.

#include <functional>
#include <string>

#include <fmt/format.h>

namespace Palvenor::Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, const std::string& message);

// Called with every message at or above Error, on the thread that logged it.
void SetErrorListener(std::function<void(const std::string&)> listener);
// Messages below this level are dropped (the game keeps only errors after boot).
void SetMinimumLevel(Level level);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace Palvenor::Engine::Log
