// How many moves a second the autoplay tool plays on one core: whole games of the real game on
// the headless platform, every animation and wait running at 1/60 s a frame, the random player
// dragging pieces as a finger does. The plain and the holed board are each measured.

#include <benchmark/benchmark.h>

#include "app/autoplay.hpp"

namespace {

void AutoplayMoves(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Palvenor::App::AutoplayOptions options;
  options.bot = Palvenor::App::BotKind::Random;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  std::uint64_t seed = 0;
  long long moves = 0, errors = 0;
  for (auto _ : state) {
    const auto game = Palvenor::App::PlayGame(level, seed++, options);
    moves += game.moves;
    errors += game.errors.empty() ? 0 : 1;
  }
  state.counters["moves"] = benchmark::Counter(static_cast<double>(moves));
  state.counters["moves_per_second"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["games_with_errors"] = benchmark::Counter(static_cast<double>(errors));
}

BENCHMARK(AutoplayMoves)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
