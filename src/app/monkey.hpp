#pragma once
// The monkey: a careless player on the headless driver. From a seed it taps anywhere (mostly on
// the controls the screen offers), drags (mostly the swaps the board would take), waits and moves
// the wall clock forwards and back, without waiting for anything to settle, so that it also acts
// in the middle of scene switches, popups opening and closing, and turns. Afterwards it checks
// that nothing was logged as an error, that no count in the store fell below zero, and that a
// plain player could still go from where it stopped into a level and make a move.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Palvenor::App {

class HeadlessGame;

// How far the player of the store the monkey starts from has come.
enum class MonkeyStage { Fresh, MidCampaign, Late };

std::optional<MonkeyStage> MonkeyStageFromName(std::string_view name);
std::string_view MonkeyStageName(MonkeyStage stage);
// The store of a player at that stage: empty, a third into the campaign, or near its end with
// every feature open and some of everything in stock.
nlohmann::json MonkeyStore(MonkeyStage stage);

struct MonkeyOptions {
  std::uint64_t seed = 1;
  long actions = 1000;
  MonkeyStage stage = MonkeyStage::Fresh;
  // The store's file; it is written with the stage's store first unless it already exists.
  // Without one the store stays in memory.
  std::optional<std::filesystem::path> saveFile;
  std::vector<std::filesystem::path> resourceFolders;
  bool clockJumps = true;
  // The local wall clock at the start; the device's when missing. The report names the start
  // either way, so that a run can be repeated exactly.
  std::optional<std::chrono::system_clock::time_point> now;
  // Skips the checks after the run (for a run that is killed anyway).
  bool checkAfter = true;
};

struct MonkeyReport {
  long actions = 0;
  // The wall clock the run started at, as "2027-01-15T10:00:00".
  std::string start;
  // Logged errors, each with the action that came before it.
  std::vector<std::string> errors;
  // Counters of the store below zero, as "key=value".
  std::vector<std::string> negativeCounters;
  // The scripted player reached a level and made a move from where the monkey stopped.
  bool reachedMove = false;
  // What the scripted player saw last when it did not get there.
  std::string stuckAt;
  // The last actions, oldest first, to replay a failure by hand.
  std::vector<std::string> lastActions;

  bool Passed() const { return errors.empty() && negativeCounters.empty() && reachedMove; }
  std::string Summary() const;
};

MonkeyReport RunMonkey(const MonkeyOptions& options);

// The store's counters below zero: coins, lives, boosters, bonuses, stars, levels, steps and
// every other count the game keeps, as "key=value".
std::vector<std::string> NegativeCounters();

// Plays on like a plain player from wherever the game is: closes or accepts popups, enters the
// next level and drags one of the swaps the board offers. True once the board has taken a move.
// On failure `where` tells the last state and popups seen. The errors logged on the way go to
// `errors` when given.
bool ReachLevelAndMove(HeadlessGame& game, std::string& where,
                       std::vector<std::string>* errors = nullptr);

}  // namespace Palvenor::App
