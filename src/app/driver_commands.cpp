/*
 * Turns one line of driver text into a typed command. The line is split at blanks, the first word
 * picks the command, and the rest must be exactly the numbers it takes, or one file name for shot.
 * A line that fails gives an empty result and a reason in error; a line that succeeds leaves error
 * as it was.
 */
#include "app/driver_commands.hpp"

#include <charconv>
#include <cmath>
#include <vector>

#include <fmt/format.h>

namespace Palvenor::App {
namespace {

// The words are views into the caller's text, so they must not outlive it.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be used up, so "12px" fails, and the finite check refuses "inf" and "nan",
// which from_chars accepts.
bool Number(std::string_view word, double& out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc{} && end == word.data() + word.size() && std::isfinite(out);
}

// Reads `count` numbers after the command word into `out`.
bool Numbers(const std::vector<std::string_view>& words, std::size_t count, double* out,
             std::string& error) {
  // The command word counts too: tap takes 2 numbers, so it needs 3 words.
  if (words.size() != count + 1) {
    error = fmt::format("\"{}\" takes {} number{}", words[0], count, count == 1 ? "" : "s");
    return false;
  }
  for (std::size_t i = 0; i < count; ++i)
    if (!Number(words[i + 1], out[i])) {
      error = fmt::format("\"{}\" is not a number", words[i + 1]);
      return false;
    }
  return true;
}

}  // namespace

std::optional<DriverCommand> ParseDriverCommand(std::string_view line, std::string& error) {
  auto words = Words(line);
  if (words.empty()) {
    error = "empty command";
    return std::nullopt;
  }
  double n[4];
  const auto& verb = words[0];
  if (verb == "wait" && Numbers(words, 1, n, error)) {
    if (n[0] < 0) {
      error = "wait takes a time of 0 or more";
      return std::nullopt;
    }
    return WaitCommand{n[0]};
  }
  if (verb == "tap" && Numbers(words, 2, n, error))
    return TapCommand{static_cast<float>(n[0]), static_cast<float>(n[1])};
  if (verb == "drag" && Numbers(words, 4, n, error))
    return DragCommand{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                       static_cast<float>(n[3])};
  if (verb == "clock" && Numbers(words, 1, n, error)) return ClockCommand{n[0]};
  if (verb == "shot") {
    if (words.size() != 2) {
      error = "shot takes a file name";
      return std::nullopt;
    }
    return ShotCommand{std::string(words[1])};
  }
  // A known verb arrives here only after Numbers has failed, and that more exact reason must stay.
  if (verb != "wait" && verb != "tap" && verb != "drag" && verb != "clock")
    error = fmt::format("unknown command \"{}\"", verb);
  return std::nullopt;
}

}  // namespace Palvenor::App
