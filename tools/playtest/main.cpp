// playtest: plays the real game without a display, one command a line on standard input, one
// line of JSON on standard output for each.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/game_host.hpp"
#include "app/headless_game.hpp"
#include "engine/core/clock.hpp"

using namespace Palvenor;

namespace {

// Reads "1080x1920" as 1080, 'x', 1920. A capital X, a missing number, or a width or height of
// zero or less gives nullopt.
std::optional<Engine::ImageSize> ParseSize(const std::string& text) {
  int w = 0, h = 0;
  char x = 0;
  std::istringstream in(text);
  if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0) return std::nullopt;
  return Engine::ImageSize{w, h};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays Lumiradel headless: one command a line in, one JSON answer a line out."};
  std::uint64_t seed = 0;
  std::string save, resources, now, language = "en", size = "1080x1920";
  cli.add_option("--seed", seed, "the seed of the game's random numbers");
  cli.add_option("--save", save, "the store's file; without it the store stays in memory");
  cli.add_option("--resources", resources, "a folder searched before the built-in resources");
  cli.add_option("--now", now, "the local wall clock at the start, e.g. 2027-01-15T10:00:00");
  cli.add_option("--language", language, "the device language");
  cli.add_option("--size", size, "the screen size in pixels, e.g. 1080x1920");
  CLI11_PARSE(cli, argc, argv);

  // Everything is checked before the game is built: a bad time or size ends with status 2, a
  // failure of the game itself with 1. An empty string counts as an option not given and leaves
  // its field unset.
  App::DriverOptions options;
  options.seed = seed;
  if (!save.empty()) options.saveFile = save;
  if (!resources.empty()) options.resourcesOverride = resources;
  options.language = language;
  if (!now.empty()) {
    options.now = Engine::ParseLocalTime(now);
    if (!options.now) {
      std::fprintf(stderr, "playtest: --now takes a time such as 2027-01-15T10:00:00\n");
      return 2;
    }
  }
  auto parsedSize = ParseSize(size);
  if (!parsedSize) {
    std::fprintf(stderr, "playtest: --size takes a size such as 1080x1920\n");
    return 2;
  }
  options.size = *parsedSize;

  try {
    App::HeadlessGame game(options);
    std::string line;
    while (std::getline(std::cin, line)) {
      // Blank lines get no answer, so a caller that counts answers must not count them. The \r
      // covers input with Windows line ends.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      // endl flushes after each answer. Without that, a program driving the game through pipes
      // could wait for an answer still in the buffer while the game waits for its next command.
      std::cout << game.Execute(line) << std::endl;
    }
  } catch (const App::MissingResourcesError& e) {
    // Handled ahead of the general case so that its message is printed as it stands, without the
    // program's name before it.
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "playtest: %s\n", e.what());
    return 1;
  }
  return 0;
}
