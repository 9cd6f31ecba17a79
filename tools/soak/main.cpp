// soak: the game's endurance runs on the headless platform.
//
//   soak monkey --seed 3 --actions 20000 --stage mid     a careless player, then the checks
//   soak kill --kills 200 --seed 1                       the game killed at random moments
//   soak levels --levels 200 --every 10 --check          memory over many levels
//
// Each prints what it found and ends with status 0 when everything held, 1 when not.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/level_cycle.hpp"
#include "app/monkey.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/store/key_value_store.hpp"

using namespace Palvenor;
namespace fs = std::filesystem;

namespace {

// Keys the game itself removes in play (the daily gift starts over): their absence is no loss.
const std::set<std::string, std::less<>> kRemovableKeys = {"date_last_played", "daily_bonus_day"};

// Keys whose numbers may only grow from one check to the next; CheckStore reports a lower value as
// a loss.
bool IsProgressKey(std::string_view key) {
  return key == "next_level" || key.starts_with("level_stars_") || key.starts_with("level_score_");
}

int RunMonkeyCommand(const App::MonkeyOptions& options) {
  const auto report = App::RunMonkey(options);
  std::printf("monkey seed %llu stage %s: %s\n", static_cast<unsigned long long>(options.seed),
              std::string(App::MonkeyStageName(options.stage)).c_str(), report.Summary().c_str());
  // With the checks switched off the status is 0 whatever the report says.
  return !options.checkAfter || report.Passed() ? 0 : 1;
}

// What the store held: every key, and the progress that may only grow.
struct StoreFloor {
  // Gathered over all the checks so far; a key stays here even after the game has removed it.
  std::set<std::string> keys;
  // The highest number seen for each progress key.
  std::map<std::string, std::int64_t> progress;
};

// Loads the store as the game does at start; the problems found, none when it loaded whole and
// kept everything of `floor`, which then takes what it holds now.
std::vector<std::string> CheckStore(const fs::path& file, StoreFloor& floor) {
  std::vector<std::string> problems;
  // An error logged while the store loads counts as a problem. The listener holds a reference to
  // the local list, so it has to be taken off again before this function returns.
  Engine::Log::SetErrorListener([&](const std::string& message) { problems.push_back(message); });
  {
    Engine::KeyValueStore store(file);
    // The store is compared with the old floor first and raises it afterwards; the other way
    // round, a lost value could not be told from a kept one.
    for (const auto& key : floor.keys)
      if (!store.HasKey(key) && !kRemovableKeys.contains(key))
        problems.push_back(fmt::format("the key {} is gone", key));
    for (const auto& [key, value] : floor.progress)
      if (store.GetInt(key) < value)
        problems.push_back(fmt::format("{} fell from {} to {}", key, value, store.GetInt(key)));
    // A key met for the first time starts from 0 in the map, so a next_level of 57 gives max(0,
    // 57) = 57. A value that fell leaves the floor where it was.
    store.ForEach([&](std::string_view key, const std::int64_t* number, const std::string*) {
      floor.keys.emplace(key);
      if (number && IsProgressKey(key))
        floor.progress[std::string(key)] = std::max(floor.progress[std::string(key)], *number);
    });
  }
  // Taken off only after the block above has destroyed the store, so errors logged while it closes
  // are caught too.
  Engine::Log::SetErrorListener(nullptr);
  // Looks at the files beside the store, since a store that was set aside leaves a trace there
  // under another name.
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos)
      problems.push_back("a damaged store was set aside: " + entry.path().filename().string());
  return problems;
}

// Each round starts this same program as a child playing on one shared store file, kills it after
// a random delay and checks what it left. The store is not reset between rounds, so later children
// play on from the progress of earlier ones. The first round with a problem is the last.
int RunKillCommand(int kills, std::uint64_t seed, int longestMs, const std::string& self) {
  // The process id keeps runs going on at the same time out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / fmt::format("lumiradel-kill-{}", ::getpid());
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path save = folder / "store.json";
  // The stream is a temporary, closed at the end of this statement, so the file is complete when
  // CheckStore opens it below.
  std::ofstream(save) << App::MonkeyStore(App::MonkeyStage::Late).dump(1);
  StoreFloor floor;
  // This first call fills the empty floor from the starting store, so that even the first kill has
  // something to be measured against.
  CheckStore(save, floor);
  std::mt19937_64 random(seed);
  int failures = 0, changed = 0;
  std::string before;
  for (int kill = 1; kill <= kills && failures == 0; ++kill) {
    // Gives each child its own play: with seed 1 the children get 1001, 1002 and so on. Up to 1000
    // kills, the ranges of neighbouring seeds do not overlap.
    const std::string childSeed = std::to_string(seed * 1000 + static_cast<std::uint64_t>(kill));
    const pid_t child = ::fork();
    if (child < 0) {
      std::perror("soak: fork");
      return 1;
    }
    // The child replaces itself with a fresh start of the program, so nothing of the parent's
    // state takes part in the play. The action count is set high so that the kill, not the end of
    // the run, is what stops it. Should execl fail, status 127 reaches the parent as a game that
    // ended by itself.
    if (child == 0) {
      // The child plays with its output and its leak report silenced: it dies mid-run.
      if (std::FILE* null = std::fopen("/dev/null", "w")) {
        ::dup2(::fileno(null), STDOUT_FILENO);
        ::dup2(::fileno(null), STDERR_FILENO);
      }
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      ::execl(self.c_str(), self.c_str(), "monkey", "--save", save.c_str(), "--seed",
              childSeed.c_str(), "--stage", "late", "--actions", "1000000", "--no-clock",
              "--no-check", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Both ends are included, and longestMs must be at least 1 for the range to be valid. A seed
    // repeats the delays, but not the exact point the game has reached when the signal comes.
    const int ms = std::uniform_int_distribution<int>(1, longestMs)(random);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    ::kill(child, SIGKILL);
    // Waiting does more than collect the status: the store is read only once the child is gone and
    // can no longer write to it. A child that had already exited keeps its own exit status, which
    // the next test picks out.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
      std::printf("kill %d: the game ended by itself with status %d before the kill\n", kill,
                  WEXITSTATUS(status));
      ++failures;
      continue;
    }
    // The raw bytes are taken before CheckStore opens the store, so the comparison sees exactly
    // what the killed game left behind.
    std::string written;
    if (std::ifstream in{save}) written.assign(std::istreambuf_iterator<char>(in), {});
    changed += written != before ? 1 : 0;
    before = std::move(written);
    // The floor goes from kill to kill: if one round reached next_level 60, a store with 59 in any
    // later round is a loss.
    const auto problems = CheckStore(save, floor);
    std::printf("kill %d after %d ms: %s, next_level %lld\n", kill, ms,
                problems.empty() ? "the store is whole" : "LOST",
                static_cast<long long>(floor.progress["next_level"]));
    for (const auto& problem : problems) std::printf("  %s\n", problem.c_str());
    if (!problems.empty()) ++failures;
  }
  fs::remove_all(folder);
  std::printf(
      "%d kills, %d of them after the game had changed the store, %d stores damaged or short\n",
      kills, changed, failures);
  return failures == 0 ? 0 : 1;
}

// Prints the samples as CSV, then any errors, then the figures that did not level off. Errors fail
// the run with or without the check.
int RunLevelsCommand(const App::LevelCycleOptions& options, bool check) {
  const auto report = App::CycleLevels(options);
  std::printf("levels,resident_kb,objects,tweens,waits\n");
  // One series for each figure, in the order of the samples, since each is judged by itself over
  // the whole run.
  std::vector<long> resident, objects, tweens, waits;
  for (const auto& sample : report.samples) {
    std::printf("%d,%ld,%ld,%ld,%ld\n", sample.levels, sample.residentKb, sample.objects,
                sample.tweens, sample.waits);
    resident.push_back(sample.residentKb);
    objects.push_back(sample.objects);
    tweens.push_back(sample.tweens);
    waits.push_back(sample.waits);
  }
  std::fflush(stdout);
  bool passed = report.errors.empty();
  for (const auto& error : report.errors) std::printf("error: %s\n", error.c_str());
  if (check) {
    // Memory may wander by a few megabytes as the allocator's pools settle; the world's counts
    // should come back to the same figures on the map after each level.
    const std::pair<const char*, bool> figures[] = {
        {"resident memory", App::LevelsOff(resident, 0.05, 8 * 1024)},
        {"live objects", App::LevelsOff(objects, 0.02, 16)},
        {"tweens", App::LevelsOff(tweens, 0.1, 8)},
        {"waiting flows", App::LevelsOff(waits, 0.1, 8)}};
    // Goes through all the figures even after one has failed, so that a single run names
    // everything that keeps growing.
    for (const auto& [name, off] : figures) {
      if (!off) std::printf("%s keeps growing\n", name);
      passed = passed && off;
    }
  }
  return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Lumiradel's endurance runs: a careless player, kills and many levels."};
  // Exactly one subcommand has to be given, which is why the code after parsing can take levels
  // for granted once monkey and kill are ruled out.
  cli.require_subcommand(1);
  std::vector<fs::path> resources;
  cli.add_option("--resources", resources, "folders searched for resources, first to last");

  App::MonkeyOptions monkey;
  // These are held as text and plain flags first, because they need converting or turning round
  // before they fit the monkey's options.
  std::string stage = "fresh", save, now;
  bool noClock = false, noCheck = false;
  auto* monkeyCommand = cli.add_subcommand("monkey", "random taps, drags, waits and clock jumps");
  monkeyCommand->add_option("--seed", monkey.seed);
  monkeyCommand->add_option("--actions", monkey.actions);
  monkeyCommand->add_option("--stage", stage, "fresh, mid or late");
  monkeyCommand->add_option("--save", save, "the store's file; the stage's store when missing");
  monkeyCommand->add_option("--now", now,
                            "the local wall clock at the start, e.g. 2027-01-15T10:00:00");
  monkeyCommand->add_flag("--no-clock", noClock, "never move the wall clock");
  monkeyCommand->add_flag("--no-check", noCheck, "skip the checks after the run");

  int kills = 200, longestMs = 4000;
  std::uint64_t killSeed = 1;
  auto* killCommand = cli.add_subcommand("kill", "the game killed at random moments");
  killCommand->add_option("--kills", kills);
  killCommand->add_option("--seed", killSeed);
  killCommand->add_option("--longest", longestMs, "the latest moment of a kill, in milliseconds");

  App::LevelCycleOptions cycle;
  bool check = false;
  auto* levelsCommand = cli.add_subcommand("levels", "memory and live objects over many levels");
  levelsCommand->add_option("--levels", cycle.levels);
  levelsCommand->add_option("--every", cycle.sampleEvery);
  levelsCommand->add_option("--seed", cycle.seed);
  levelsCommand->add_option("--campaign", cycle.campaignLevels, "cycle levels 1 to this one");
  levelsCommand->add_flag("--check", check, "fail unless the figures level off");

  // Returns from main by itself on a parse error or a request for help. Until here the bound
  // variables hold their defaults.
  CLI11_PARSE(cli, argc, argv);
  try {
    if (*monkeyCommand) {
      const auto parsed = App::MonkeyStageFromName(stage);
      if (!parsed) {
        std::fprintf(stderr, "soak: --stage takes fresh, mid or late\n");
        return 2;
      }
      monkey.stage = *parsed;
      // An empty text leaves the time unset. Otherwise the result is assigned inside the
      // condition, and a time that does not parse ends with status 2.
      if (!now.empty() && !(monkey.now = Engine::ParseLocalTime(now))) {
        std::fprintf(stderr, "soak: --now takes a time such as 2027-01-15T10:00:00\n");
        return 2;
      }
      // RunKillCommand depends on this: its children are given the shared store by --save.
      if (!save.empty()) monkey.saveFile = save;
      // The flags say what to leave out and the options what to do, so both are inverted.
      monkey.clockJumps = !noClock;
      monkey.checkAfter = !noCheck;
      monkey.resourceFolders = resources;
      return RunMonkeyCommand(monkey);
    }
    // The link names the running program itself, so the children are the same build whatever the
    // working directory or the name it was started by. Reading it can throw, which the handler
    // below turns into status 1.
    if (*killCommand)
      return RunKillCommand(kills, killSeed, longestMs, fs::read_symlink("/proc/self/exe"));
    cycle.resourceFolders = resources;
    return RunLevelsCommand(cycle, check);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soak: %s\n", e.what());
    return 1;
  }
}
