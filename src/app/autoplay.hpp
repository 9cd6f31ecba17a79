#pragma once
// Plays whole levels of the real game on the headless driver, one fresh game a level: the store
// says the level is open and every tutorial done, the game enters the level through its own
// state switch, and a bot drags pieces at the cells' centres as a finger would until the level
// ends. Each game is told by its seed alone: the game's draws and the bot's come from it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay_bots.hpp"

namespace Palvenor::Engine {
class World;
}
namespace Palvenor::Game::Common {
class GameBoard;
}

namespace Palvenor::App {

struct AutoplayOptions {
  BotKind bot = BotKind::Random;
  // A folder searched before the built-in resources.
  std::optional<std::filesystem::path> resourcesOverride;
  // Replaces the standard search when set (tests).
  std::vector<std::filesystem::path> resourceFolders;
  // Frame time without a move, and without the level ending, after which a game is stuck.
  double stuckSeconds = 120;
  // Called with the board at rest before each of the bot's moves (tests look at what it shows).
  std::function<void(Engine::World&, Game::Common::GameBoard&)> atRest;
};

struct GameOutcome {
  int level = 0;
  std::uint64_t seed = 0;
  bool ended = false;
  bool won = false;
  bool stuck = false;
  // Logged errors and broken rules of the board at rest; any makes the game an error.
  std::vector<std::string> errors;
  int moves = 0;
  int score = 0;
  int stars = 0;  // of a won game, from its score against the level's thresholds
};

// Writes the keys of a player who has seen every tutorial and agreed to the terms, with the given
// level next, so that nothing stands between the home screen and that level.
void SeedReturningPlayer(int level);

GameOutcome PlayGame(int level, std::uint64_t seed, const AutoplayOptions& options);

// What the games of one level add up to, as the tool's table shows it.
struct LevelTally {
  int level = 0;
  int games = 0;
  int wins = 0;
  int stuck = 0;
  int errors = 0;
  long long moves = 0;
  std::vector<int> scores;
  int stars[4] = {0, 0, 0, 0};

  void Add(const GameOutcome& game);
  // The middle score of the level's games; of an even count, halfway between the middle two.
  std::string MedianScore() const;
  // level,games,wins,stuck,errors,moves,median_score,stars0,stars1,stars2,stars3
  std::string CsvRow() const;
  static const char* CsvHeader();
};

}  // namespace Palvenor::App
