// campaign: one player goes through the whole campaign of the real game headless, by taps and
// drags alone, from the consent popup to the alert after the last level, and tells how it went.
// With --window it plays the game in a real window, by the X server's pointer. The exit status is
// 1 when the run stopped early: a logged error, a stall, or a popup it could not get past.

#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/campaign_bot.hpp"
#include "platform/sdl/sdl_platform.hpp"

using namespace Palvenor;

int main(int argc, char** argv) {
  CLI::App cli{"Plays Lumiradel's whole campaign headless, as one player, and tells how it went."};
  App::CampaignOptions options;
  options.verbose = true;
  int last = 0;
  std::string resources;
  double clockMinutes = options.clockStepSeconds / 60;
  cli.add_option("--seed", options.seed, "the run's seed: the game's draws and the player's");
  cli.add_option("--levels", last, "stop once this many levels are won (default: all)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--stall", options.stallSeconds, "frame seconds without progress that stop it")
      ->check(CLI::PositiveNumber);
  cli.add_option("--clock-step", clockMinutes, "minutes the clock moves on after each level")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--language", options.language, "the device language, such as en or fr");
  cli.add_option("--resources", resources, "a folder searched before the built-in resources");
  cli.add_option("--shot", options.failureShot, "a PNG file for the screen when the run stops");
  cli.add_flag("--trace", options.trace, "every press of a button on standard error");
  cli.add_flag("--window", options.window, "play in a window on the display, by its pointer");
  cli.add_option("--pictures", options.pictures,
                 "a folder for pictures of each level's start and end and each screen on the way");
  cli.add_flag("!--quiet", options.verbose, "no progress lines on standard error");
  CLI11_PARSE(cli, argc, argv);
  if (last > 0) options.lastLevel = last;
  if (!resources.empty()) options.resourcesOverride = resources;
  options.clockStepSeconds = clockMinutes * 60;

  if (!options.pictures.empty()) std::filesystem::create_directories(options.pictures);

  try {
    const App::CampaignReport report = App::PlayCampaign(options);
    std::fputs(report.Text().c_str(), stdout);
    return report.finished ? 0 : 1;
  } catch (const Platform::NoDisplayError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
