#pragma once
// The commands of the test driver, one a line: wait, tap, drag, clock and shot.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Palvenor::App {

struct WaitCommand {
  double seconds;
};
struct TapCommand {
  float x, y;
};
struct DragCommand {
  float x1, y1, x2, y2;
};
struct ClockCommand {
  double seconds;
};
struct ShotCommand {
  std::string file;
};

using DriverCommand = std::variant<WaitCommand, TapCommand, DragCommand, ClockCommand, ShotCommand>;

// Reads one line; an empty result carries the reason in `error`.
std::optional<DriverCommand> ParseDriverCommand(std::string_view line, std::string& error);

}  // namespace Palvenor::App
