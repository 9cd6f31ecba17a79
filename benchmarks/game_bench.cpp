// The game's own frame measured on the headless platform: the update and draw list of the
// heaviest frames (a colour bomb swapped onto a striped gem on a full board), a level screen at
// rest (its draw calls and heap allocations a frame), building a level, and scrolling a map of
// 2,000 levels. Frame times are wall-clock times of World::Frame plus World::Draw into a draw
// list; the renderer is not involved (the window benchmark measures that).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "../tests/game/support/text_board.hpp"
#include "allocation_counter.hpp"
#include "app/board_invariants.hpp"
#include "app/headless_game.hpp"
#include "engine/render/draw_list.hpp"
#include "game/menus/level_map.hpp"
#include "game/model/level.hpp"
#include "level_screen.hpp"

namespace Palvenor::Bench {
namespace {

using Clock = std::chrono::steady_clock;
using Game::StateManager;
using Game::Common::GameBoard;

constexpr Engine::ImageSize kScreen{1080, 1920};
constexpr int kLevel = 2;
constexpr int kMaxSetUpFrames = 60 * 60;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

App::DriverOptions Options(std::optional<std::filesystem::path> overrides = {}) {
  App::DriverOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  if (overrides) options.resourceFolders.insert(options.resourceFolders.begin(), *overrides);
  options.size = kScreen;
  options.startScene = std::nullopt;
  return options;
}

// One game on the headless platform whose frames can be timed with their draw list.
class TimedGame {
 public:
  explicit TimedGame(int level, const std::string& state,
                     std::optional<std::filesystem::path> overrides = {})
      : game_(Options(std::move(overrides))), entry_(level, state) {
    SeedReturningPlayer(level);
    game_.GetWorld().LoadSceneNow("Boot");
  }

  Engine::World& World() { return game_.GetWorld(); }
  const Engine::DrawList& List() const { return list_; }
  std::size_t Errors() {
    errors_ += game_.TakeErrors().size();
    return errors_;
  }

  // One frame's update and draw list, in milliseconds.
  double Frame(const Engine::InputFrame& input = {}) {
    const auto start = Clock::now();
    game_.Frame(input);
    list_.Clear();
    game_.GetWorld().Draw(list_, kScreen);
    const double ms = Milliseconds(Clock::now() - start);
    entry_.Poll();
    return ms;
  }

  // Runs frames until the level's board would take a swap and its pieces have landed.
  GameBoard* WaitForRestingBoard() {
    for (int i = 0; i < kMaxSetUpFrames; ++i) {
      if (GameBoard* board = ReadyBoard(World()); board && !App::PiecesInMotion(*board))
        return board;
      Frame();
    }
    return nullptr;
  }

  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }

 private:
  App::HeadlessGame game_;
  ScreenEntry entry_;
  Engine::DrawList list_;
  std::size_t errors_ = 0;
};

// A full 9x9 board in which no line is made, with a colour bomb beside a red striped gem.
Game::Common::Level ColourBombBoard(int levelNumber) {
  static const char* kColours[] = {"R", "G", "B", "Y", "O", "P"};
  std::vector<std::string> rows;
  for (int y = 0; y < 9; ++y) {
    std::string row;
    for (int x = 0; x < 9; ++x) {
      std::string token = kColours[(x + 2 * y) % 6];
      if (x == 4 && y == 4) token = "*";
      if (x == 5 && y == 4) token = "R-";
      row += (x ? " " : "") + token;
    }
    rows.push_back(row);
  }
  auto level = Game::Testing::LevelFromText(rows);
  // The real level's goals and limits, so that the screen around the board has its goals.
  auto real = Game::Common::LoadLevel(levelNumber);
  level.id = real.id;
  level.goals = std::move(real.goals);
  level.limit = real.limit;
  level.score1 = real.score1;
  level.score2 = real.score2;
  level.score3 = real.score3;
  return level;
}

// Swaps the colour bomb onto the striped gem as a finger does and times every frame until the
// board rests again: every red gem turns striped and fires.
void ColourBombWithStripe(benchmark::State& state) {
  TimedGame game(kLevel, StateManager::kGameplay);
  if (!game.WaitForRestingBoard()) {
    state.SkipWithError("the level never became ready");
    return;
  }
  std::vector<double> frames;
  std::size_t sequences = 0;
  for (auto _ : state) {
    GameBoard* board = ReadyBoard(game.World());
    if (!board) {
      state.SkipWithError("the board is not ready");
      return;
    }
    board->BuildLevel(ColourBombBoard(kLevel));
    board = game.WaitForRestingBoard();
    if (!board) {
      state.SkipWithError("the colour-bomb board never became ready");
      return;
    }
    const auto view = App::ReadBoard(*board);
    const glm::vec2 from = view.cells[view.Index(4, 4)].pixel;
    const glm::vec2 to = view.cells[view.Index(5, 4)].pixel;
    double total = 0;
    auto timed = [&](const Engine::InputFrame& input) {
      const double ms = game.Frame(input);
      frames.push_back(ms);
      total += ms;
    };
    timed({.pointer = from, .down = true, .pressed = true});
    for (int i = 1; i <= 6; ++i)
      timed({.pointer = from + (to - from) * (static_cast<float>(i) / 6), .down = true});
    timed({.pointer = to, .released = true});
    for (int i = 0; i < 10 * 60; ++i) {
      GameBoard* now = App::PlayedBoard(game.World());
      if (!now || App::LevelHasEnded(*now)) break;
      if (i > 30 && App::IsBoardReady(*now) && !App::PiecesInMotion(*now)) break;
      timed({.pointer = to});
    }
    state.SetIterationTime(total / 1000);
    ++sequences;
  }
  state.counters["sequences"] = static_cast<double>(sequences);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["p50_ms"] = Percentile(frames, 0.5);
  state.counters["p99_ms"] = Percentile(frames, 0.99);
  state.counters["max_ms"] = Percentile(frames, 1.0);
  state.counters["errors"] = static_cast<double>(game.Errors());
}
BENCHMARK(ColourBombWithStripe)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// A level screen with nothing moving: the frame's time, its draw calls and its heap allocations.
void LevelScreenAtRest(benchmark::State& state) {
  TimedGame game(kLevel, StateManager::kGameplay);
  if (!game.WaitForRestingBoard()) {
    state.SkipWithError("the level never became ready");
    return;
  }
  game.Wait(120);  // hints, idle animations and caches settle
  std::size_t frames = 0, allocations = 0, bytes = 0, batches = 0, quads = 0;
  std::vector<double> times;
  for (auto _ : state) {
    StartCountingAllocations();
    const double ms = game.Frame();
    const AllocationCount counted = StopCountingAllocations();
    state.SetIterationTime(ms / 1000);
    times.push_back(ms);
    allocations += counted.allocations;
    bytes += counted.bytes;
    batches += game.List().batches.size();
    quads += game.List().indices.size() / 6;
    ++frames;
  }
  const auto per = [&](std::size_t n) {
    return static_cast<double>(n) / std::max<std::size_t>(frames, 1);
  };
  state.counters["draw_calls"] = per(batches);
  state.counters["quads"] = per(quads);
  state.counters["allocs_per_frame"] = per(allocations);
  state.counters["bytes_per_frame"] = per(bytes);
  state.counters["p99_ms"] = Percentile(times, 0.99);
  state.counters["errors"] = static_cast<double>(game.Errors());
}
BENCHMARK(LevelScreenAtRest)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

// Reading a level's file and building its board, as a level start does.
void BuildLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  TimedGame game(kLevel, StateManager::kGameplay);
  GameBoard* board = game.WaitForRestingBoard();
  if (!board) {
    state.SkipWithError("the level never became ready");
    return;
  }
  Game::Common::PuzzleMatchManager::instance->lastSelectedLevel = level;
  for (auto _ : state) {
    const auto start = Clock::now();
    board->ResetLevelData();
    state.SetIterationTime(Milliseconds(Clock::now() - start) / 1000);
    game.Wait(2);  // the old pieces go
  }
  state.counters["errors"] = static_cast<double>(game.Errors());
}
BENCHMARK(BuildLevel)
    ->ArgName("level")
    ->Arg(2)
    ->Arg(60)
    ->Arg(120)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40);

// A configuration of 2,000 levels beside the shipped one; the map builds a button for each.
std::filesystem::path LongCampaign() {
  const auto folder = std::filesystem::temp_directory_path() / "lumiradel-bench-2000";
  std::filesystem::create_directories(folder);
  nlohmann::json config;
  std::ifstream(std::filesystem::path(LUMIRADEL_RESOURCES_DIR) / "game_configuration.json") >>
      config;
  config["levelsCount"] = 2000;
  std::ofstream(folder / "game_configuration.json") << config.dump();
  return folder;
}

// The map of 2,000 levels swept from one end to the other, a frame at a time.
void ScrollLongMap(benchmark::State& state) {
  TimedGame game(1000, StateManager::kLevels, LongCampaign());
  Game::LevelList* list = nullptr;
  for (int i = 0; i < kMaxSetUpFrames && !(list && list->built); ++i) {
    game.Frame();
    list = game.World().FindObjectOfType<Game::LevelList>();
  }
  if (!list || !list->scrollRect) {
    state.SkipWithError("the map never appeared");
    return;
  }
  game.Wait(120);
  Engine::ScrollRect& scroll = *list->scrollRect;
  std::vector<double> times;
  int step = 0;
  constexpr int kSweep = 600;  // frames from one end to the other
  for (auto _ : state) {
    const float t = static_cast<float>(step % (2 * kSweep)) / kSweep;
    scroll.SetNormalizedPosition(1, t <= 1 ? t : 2 - t);
    ++step;
    const double ms = game.Frame();
    state.SetIterationTime(ms / 1000);
    times.push_back(ms);
  }
  state.counters["buttons"] = static_cast<double>(list->buttons.size());
  state.counters["draw_calls"] = static_cast<double>(game.List().batches.size());
  state.counters["p99_ms"] = Percentile(times, 0.99);
  state.counters["errors"] = static_cast<double>(game.Errors());
}
BENCHMARK(ScrollLongMap)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1200);

}  // namespace
}  // namespace Palvenor::Bench
