// autoplay: plays levels of the real game headless with a bot, many games a level, and tells
// for each level how the games went, as CSV on standard output. A game with an error prints its
// seed; any such game makes the exit status 1.
//
// With --jobs N the games run in N processes of their own, since a game's random numbers and
// store belong to its process. They take the next game from a counter they share and report
// each result on a pipe of their own.

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/autoplay.hpp"
#include "app/game_host.hpp"

using namespace Palvenor;

namespace {

struct Task {
  int level = 0;
  std::uint64_t seed = 0;
};

// "1-120", "7" or "1-3,9": ascending, each level once.
std::optional<std::vector<int>> ParseLevels(const std::string& text) {
  std::vector<int> levels;
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, ',')) {
    int first = 0, last = 0;
    char dash = 0;
    std::istringstream in(part);
    if (!(in >> first)) return std::nullopt;
    last = first;
    if (in >> dash && (dash != '-' || !(in >> last))) return std::nullopt;
    if (first < 1 || last < first || !in.eof()) return std::nullopt;
    for (int level = first; level <= last; ++level) levels.push_back(level);
  }
  std::ranges::sort(levels);
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  if (levels.empty()) return std::nullopt;
  return levels;
}

// The outcome as one line on a pipe: the task, the counts, then one error a line, then a
// blank line.
std::string Encode(std::size_t task, const App::GameOutcome& game) {
  std::string text = fmt::format("{} {:d} {:d} {:d} {} {} {}\n", task, game.ended, game.won,
                                 game.stuck, game.moves, game.score, game.stars);
  for (const auto& error : game.errors) {
    std::string line = error;
    std::ranges::replace(line, '\n', ' ');
    text += (line.empty() ? std::string("?") : line) + "\n";
  }
  return text + "\n";
}

class Results {
 public:
  Results(const std::vector<Task>& tasks, const std::vector<int>& levels) : tasks_(tasks) {
    for (int level : levels) {
      tallies_[level].level = level;
      left_[level] = 0;
    }
    for (const auto& task : tasks) ++left_[task.level];
  }

  void Add(std::size_t index, App::GameOutcome game) {
    const Task& task = tasks_[index];
    game.level = task.level;
    game.seed = task.seed;
    if (!game.errors.empty()) {
      failed_ = true;
      std::fprintf(stderr, "level %d, seed %llu: error: %s\n", task.level,
                   static_cast<unsigned long long>(task.seed), game.errors.front().c_str());
      for (std::size_t i = 1; i < game.errors.size(); ++i)
        std::fprintf(stderr, "  %s\n", game.errors[i].c_str());
    }
    if (game.stuck)
      std::fprintf(stderr, "level %d, seed %llu: stuck\n", task.level,
                   static_cast<unsigned long long>(task.seed));
    App::LevelTally& tally = tallies_[task.level];
    tally.Add(game);
    if (--left_[task.level] == 0)
      std::fprintf(stderr, "level %d: %d games, %d won, %d stuck, %d with errors, %lld moves\n",
                   task.level, tally.games, tally.wins, tally.stuck, tally.errors, tally.moves);
    ++done_;
  }

  void Print() const {
    std::printf("%s\n", App::LevelTally::CsvHeader());
    for (const auto& [level, tally] : tallies_) std::printf("%s\n", tally.CsvRow().c_str());
    std::fflush(stdout);
  }

  bool Failed() const { return failed_; }
  std::size_t Done() const { return done_; }

 private:
  const std::vector<Task>& tasks_;
  std::map<int, App::LevelTally> tallies_;
  std::map<int, int> left_;
  std::size_t done_ = 0;
  bool failed_ = false;
};

// A game that fails outside the game's own flows (a level file that does not load) is an error
// of that game; missing resources end the whole run.
App::GameOutcome Play(const Task& task, const App::AutoplayOptions& options) {
  try {
    return App::PlayGame(task.level, task.seed, options);
  } catch (const App::MissingResourcesError&) {
    throw;
  } catch (const std::exception& e) {
    App::GameOutcome game;
    game.errors.push_back(e.what());
    return game;
  }
}

void RunHere(const std::vector<Task>& tasks, const App::AutoplayOptions& options,
             Results& results) {
  for (std::size_t i = 0; i < tasks.size(); ++i) results.Add(i, Play(tasks[i], options));
}

bool WriteAll(int fd, const std::string& text) {
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

[[noreturn]] void Worker(const std::vector<Task>& tasks, const App::AutoplayOptions& options,
                         std::atomic<std::size_t>& next, int out) {
  for (std::size_t i; (i = next.fetch_add(1)) < tasks.size();) {
    // Said before the game, so that a game that takes its process down is still accounted for.
    if (!WriteAll(out, fmt::format("start {}\n", i))) break;
    App::GameOutcome game;
    try {
      game = Play(tasks[i], options);
    } catch (const std::exception& e) {
      game.errors.push_back(e.what());
    }
    if (!WriteAll(out, Encode(i, game))) break;
  }
  close(out);
  std::fflush(stderr);
  _exit(0);
}

// Reads one worker's reports as they come; a report is complete at its blank line.
struct Channel {
  int fd = -1;
  pid_t pid = 0;
  std::string buffer;
  std::optional<std::size_t> running;
};

void Drain(Channel& channel, Results& results) {
  for (std::size_t end; (end = channel.buffer.find('\n')) != std::string::npos;) {
    const std::string line = channel.buffer.substr(0, end);
    if (line.starts_with("start ")) {
      channel.running = std::stoul(line.substr(6));
      channel.buffer.erase(0, end + 1);
      continue;
    }
    const auto blank = channel.buffer.find("\n\n");
    if (blank == std::string::npos) return;
    std::istringstream report(channel.buffer.substr(0, blank + 1));
    channel.buffer.erase(0, blank + 2);
    std::string head;
    std::getline(report, head);
    std::size_t task = 0;
    int ended = 0, won = 0, stuck = 0;
    App::GameOutcome game;
    std::istringstream(head) >> task >> ended >> won >> stuck >> game.moves >> game.score >>
        game.stars;
    game.ended = ended;
    game.won = won;
    game.stuck = stuck;
    for (std::string error; std::getline(report, error);) game.errors.push_back(error);
    channel.running.reset();
    results.Add(task, std::move(game));
  }
}

bool RunInProcesses(const std::vector<Task>& tasks, const App::AutoplayOptions& options, int jobs,
                    Results& results) {
  void* shared = mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return false;
  auto* next = new (shared) std::atomic<std::size_t>(0);
  std::vector<Channel> channels;
  std::fflush(stdout);
  std::fflush(stderr);
  for (int j = 0; j < jobs; ++j) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      close(pipeFds[0]);
      for (auto& other : channels) close(other.fd);
      Worker(tasks, options, *next, pipeFds[1]);
    }
    close(pipeFds[1]);
    channels.push_back({.fd = pipeFds[0], .pid = pid});
  }
  std::vector<pollfd> polls;
  for (auto& channel : channels) polls.push_back({.fd = channel.fd, .events = POLLIN});
  for (std::size_t open = channels.size(); open > 0;) {
    if (poll(polls.data(), polls.size(), -1) < 0) continue;
    for (std::size_t c = 0; c < channels.size(); ++c) {
      if (polls[c].fd < 0 || !(polls[c].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char chunk[4096];
      const ssize_t n = read(channels[c].fd, chunk, sizeof chunk);
      if (n > 0) {
        channels[c].buffer.append(chunk, static_cast<std::size_t>(n));
        Drain(channels[c], results);
        continue;
      }
      close(channels[c].fd);
      polls[c].fd = -1;
      --open;
    }
  }
  for (auto& channel : channels) {
    int status = 0;
    waitpid(channel.pid, &status, 0);
    if (channel.running) {
      App::GameOutcome lost;
      lost.errors.push_back(
          WIFSIGNALED(status)
              ? fmt::format("the game's process ended by signal {}", WTERMSIG(status))
              : std::string("the game's process ended without a result"));
      results.Add(*channel.running, std::move(lost));
    }
  }
  munmap(shared, sizeof(std::atomic<std::size_t>));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays Lumiradel's levels headless with a bot and tells how the games went."};
  std::string levelsText = "1-120", botName = "greedy", resources;
  int games = 50, jobs = 1;
  std::uint64_t seed = 0;
  cli.add_option("--levels", levelsText, "the levels to play, such as 1-120");
  cli.add_option("--games", games, "games for each level")->check(CLI::PositiveNumber);
  cli.add_option("--bot", botName, "the player: greedy or random")
      ->check(CLI::IsMember({"greedy", "random"}));
  cli.add_option("--seed", seed,
                 "the seed of the first game of each level; the next ones count up");
  cli.add_option("--jobs", jobs, "games played at once, each in a process of its own")
      ->check(CLI::PositiveNumber);
  cli.add_option("--resources", resources, "a folder searched before the built-in resources");
  CLI11_PARSE(cli, argc, argv);

  const auto levels = ParseLevels(levelsText);
  if (!levels) {
    std::fprintf(stderr, "autoplay: --levels takes levels such as 1-120, 7 or 1-3,9\n");
    return 2;
  }
  App::AutoplayOptions options;
  options.bot = *App::BotFromName(botName);
  if (!resources.empty()) options.resourcesOverride = resources;

  // Game g of every level has the seed seed + g, so that "--levels L --games 1 --seed S" plays
  // again the game of level L that was printed with seed S.
  std::vector<Task> tasks;
  for (int level : *levels)
    for (int g = 0; g < games; ++g) tasks.push_back({level, seed + static_cast<std::uint64_t>(g)});
  std::fprintf(stderr, "autoplay: %zu games on %zu levels, %s bot, %d job(s)\n", tasks.size(),
               levels->size(), botName.c_str(), jobs);

  Results results(tasks, *levels);
  try {
    if (jobs == 1 || tasks.size() == 1) {
      RunHere(tasks, options, results);
    } else if (!RunInProcesses(tasks, options, std::min<int>(jobs, static_cast<int>(tasks.size())),
                               results)) {
      std::perror("autoplay");
      return 2;
    }
  } catch (const App::MissingResourcesError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  results.Print();
  return results.Failed() ? 1 : 0;
}
