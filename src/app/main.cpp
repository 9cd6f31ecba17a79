// The game's program: a window on the desktop.

#include <cstdio>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/device_overrides.hpp"
#include "app/game_host.hpp"
#include "game/core/translated_text.hpp"
#include "platform/sdl/sdl_platform.hpp"

using namespace Palvenor;

// CLI11_PARSE returns from main by itself for --help, --version and options it cannot parse, with
// the library's own exit code. A malformed --size ends with 2 before a window is opened, an
// exception during start or play with 1, and a finished game with 0.
int main(int argc, char** argv) {
  CLI::App cli{"Lumiradel, a match-3 puzzle game in an enchanted garden."};
  std::string saveFile;
  std::string language;
  std::string size;
  cli.add_option("--save", saveFile, "the file that keeps your progress")->capture_default_str();
  cli.add_option(
      "--language", language,
      fmt::format("the language of the game's texts: {}", Game::TranslatedText::kTextLanguages));
  cli.add_option("--size", size, "the window's size, such as 540x960");
  cli.set_version_flag("--version", std::string("lumiradel ") + LUMIRADEL_VERSION);
  CLI11_PARSE(cli, argc, argv);

  // An unknown language is only a warning: the start goes on and the same text still reaches
  // DeviceWithLanguage below. An empty one, as when the option is missing, skips the check.
  if (!language.empty() && !Game::TranslatedText::HasTextsIn(language)) {
    std::fprintf(stderr, "lumiradel: no texts in \"%s\"; playing in English (the game has %s)\n",
                 language.c_str(), std::string(Game::TranslatedText::kTextLanguages).c_str());
  }

  Platform::WindowOptions window;
  if (!size.empty()) {
    window.size = Platform::ParseWindowSize(size);
    if (!window.size) {
      std::fprintf(stderr, "lumiradel: --size takes a size such as 540x960, not \"%s\"\n",
                   size.c_str());
      return 2;
    }
  }
  try {
    App::HostOptions options;
    options.saveFile =
        saveFile.empty() ? App::GameHost::DefaultSaveFile() : std::filesystem::path(saveFile);
    // A save named without a folder is kept in the current one.
    if (const auto folder = options.saveFile->parent_path(); !folder.empty())
      std::filesystem::create_directories(folder);
    Platform::SdlPlatform platform(window);
    Engine::DeviceServices services = platform.Services();
    // The wrapper must take the platform's device before services.device is pointed at the wrapper
    // itself. Platform, wrapper and host are destroyed in reverse order, so the host goes first,
    // while the objects it was given still exist.
    App::DeviceWithLanguage device(*services.device, language);
    services.device = &device;
    App::GameHost host(services, options);
    platform.Run(host.GetWorld());
  } catch (const Platform::NoDisplayError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const App::MissingResourcesError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    // A configuration or level that cannot be played stops the start, saying where.
    std::fprintf(stderr, "lumiradel: %s\n", e.what());
    return 1;
  }
  return 0;
}
