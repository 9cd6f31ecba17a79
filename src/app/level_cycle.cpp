/*
 * Plays level after level in a headless game and records memory, objects, tweens and waits along
 * the way, so that growth shows. Each round goes from the map into a level, makes random swaps,
 * and returns to the map, where the samples are taken. All waiting is done by stepping frames, and
 * each step also gathers the game's logged errors. The first round with an error is the last.
 */
#include "app/level_cycle.hpp"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "app/board_view.hpp"
#include "app/headless_game.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/task/scheduler.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/game_board.hpp"
#include "game/core/state_manager.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::App {
namespace {

constexpr double kFrame = 1.0 / 60;
// Frame time a level may take to become playable, or the map to come back, before the cycle
// counts it as an error.
constexpr double kPatience = 30;

// Counts the object, its components and its whole subtree: an object with 2 components and one
// bare child makes 4.
long CountObjects(const Engine::GameObject& object) {
  long count = 1 + static_cast<long>(object.Components().size());
  for (const auto& child : object.Children()) count += CountObjects(*child);
  return count;
}

class LevelCycle {
 public:
  // The game is built first because its services hold the store that Prefs gives. It starts
  // without a scene, so these values are in place before Boot is loaded.
  explicit LevelCycle(const LevelCycleOptions& options)
      : options_(options), game_(Driver(options)), random_(options.seed) {
    auto& store = Engine::Prefs();
    store.SetInt("AgreeWithPrivacyPolicy", 1);
    store.SetInt("next_level", options.campaignLevels);
    store.SetInt("num_lives", 5);
    for (const char* key : {"Bonuses_Tutorial_Completed", "WinStreak_Tutorial_Completed",
                            "SeasonPass_Tutorial_Completed", "RewardedAdTutorial_has_not_booster",
                            "RewardedAdTutorial_on_start_after"})
      store.SetInt(key, 1);
    store.SetString("Tutorial_CrossHelperTutorial", "completed");
    game_.GetWorld().LoadSceneNow("Boot");
  }

  // Can be called only once, since the report is moved out.
  LevelCycleReport Run() {
    if (!Until([] { return Showing(Game::StateManager::kLevels); })) {
      Fail("the map never showed");
      return std::move(report_);
    }
    // The baseline, taken before any level is played.
    Sample(0);
    for (int played = 1; played <= options_.levels && report_.errors.empty(); ++played) {
      // With 3 campaign levels the order is 1, 2, 3, 1 and so on; max keeps the divisor above 0.
      PlayLevel(1 + (played - 1) % std::max(1, options_.campaignLevels));
      // With sampleEvery at 5, samples follow rounds 5, 10, 15; it must not be 0.
      if (played % options_.sampleEvery == 0) Sample(played);
    }
    return std::move(report_);
  }

 private:
  static DriverOptions Driver(const LevelCycleOptions& options) {
    DriverOptions driver;
    driver.seed = options.seed;
    driver.resourceFolders = options.resourceFolders;
    driver.startScene = std::nullopt;
    return driver;
  }

  // A switch still under way counts as not showing, even when its target is the state asked for.
  static bool Showing(const char* state) {
    auto* states = Game::StateManager::Instance.TryGet();
    if (!states || !states->SwitchingTo().empty()) return false;
    const auto* showing = states->ShowingState();
    return showing && showing->name == state;
  }

  template <class Condition>
  bool Until(Condition done) {
    // The condition is tested before each frame, so one that already holds costs none. The limit
    // is about 1800 frames of game time, whatever the real time.
    for (double waited = 0; waited < kPatience; waited += kFrame) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  void Frame() {
    game_.Frame();
    for (auto& error : game_.TakeErrors()) report_.errors.push_back(std::move(error));
  }

  Game::Common::GameBoard* ReadyBoard() {
    auto* board = PlayedBoard(game_.GetWorld());
    return board && HoldsLevel(*board) && IsBoardReady(*board) ? board : nullptr;
  }

  void PlayLevel(int level) {
    auto* manager = Game::Common::PuzzleMatchManager::instance.TryGet();
    auto* states = Game::StateManager::Instance.TryGet();
    if (!manager || !states) return Fail("the game's managers are gone");
    manager->lastSelectedLevel = level;
    // The change is not awaited; the frames stepped by Until carry it forward.
    states->ChangeState(Game::StateManager::kGameplay).Forget();
    if (!Until([this] { return ReadyBoard() != nullptr; }))
      return Fail(fmt::format("level {} never became playable", level));
    for (int move = 0; move < options_.movesPerLevel; ++move) {
      // Looked up anew for each move, because the frames since the last one may have ended the
      // level or replaced the board. No ready board ends the moves without an error.
      auto* board = ReadyBoard();
      if (!board) break;
      const BoardView view = ReadBoard(*board);
      // Also protects the draw below, where size() - 1 would wrap round on an empty list.
      if (view.swaps.empty()) break;
      const auto [from, to] =
          view.swaps[std::uniform_int_distribution<std::size_t>(0, view.swaps.size() - 1)(random_)];
      game_.Drag(view.cells[from].pixel.x, view.cells[from].pixel.y, view.cells[to].pixel.x,
                 view.cells[to].pixel.y);
      // The turn runs out or the level ends; either way the next level follows.
      Until([this] { return ReadyBoard() != nullptr; });
    }
    states->ChangeState(Game::StateManager::kLevels).Forget();
    if (!Until([] { return Showing(Game::StateManager::kLevels); }))
      Fail(fmt::format("the map did not come back after level {}", level));
    // A moment on the map, as a player takes before the next level.
    for (int frame = 0; frame < 30; ++frame) Frame();
  }

  void Sample(int played) {
    Engine::World& world = game_.GetWorld();
    LevelCycleSample sample;
    sample.levels = played;
    sample.residentKb = ResidentKilobytes();
    for (const auto& root : world.RootObjects()) sample.objects += CountObjects(*root);
    sample.tweens = static_cast<long>(world.Tweens().ActiveCount());
    sample.waits = static_cast<long>(world.Tasks().PendingCount());
    report_.samples.push_back(sample);
  }

  void Fail(std::string why) { report_.errors.push_back(std::move(why)); }

  // Held by reference, so the options must outlive the cycle.
  const LevelCycleOptions& options_;
  HeadlessGame game_;
  std::mt19937_64 random_;
  LevelCycleReport report_;
};

}  // namespace

LevelCycleReport CycleLevels(const LevelCycleOptions& options) {
  LevelCycle cycle(options);
  return cycle.Run();
}

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  // The second field is the resident size in pages: 1000 pages of 4096 bytes give 4000. An
  // unreadable file gives 0.
  if (!(statm >> size >> resident)) return 0;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Compares the peak of the last third with that of the middle third and leaves the first out as
// warm-up. Ten values give a third of 3, so indexes 3 to 5 are set against 6 to 9. With a middle
// peak of 100, a share of 0.1 and a slack of 5, the last peak may reach 115.
bool LevelsOff(const std::vector<long>& values, double share, long slack) {
  const std::size_t third = values.size() / 3;
  // Fewer than three values cannot be split, and they pass.
  if (third == 0) return true;
  const auto middle = std::max_element(values.begin() + static_cast<long>(third),
                                       values.begin() + static_cast<long>(2 * third));
  const auto last = std::max_element(values.begin() + static_cast<long>(2 * third), values.end());
  return static_cast<double>(*last) <=
         static_cast<double>(*middle) * (1 + share) + static_cast<double>(slack);
}

}  // namespace Palvenor::App
