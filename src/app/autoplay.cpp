#include "app/autoplay.hpp"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "app/board_invariants.hpp"
#include "app/board_view.hpp"
#include "app/headless_game.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "game/board/game_board.hpp"
#include "game/core/object_pool.hpp"
#include "game/core/state_manager.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::App {
namespace {

using Game::Common::GameBoard;

constexpr double kFrame = 1.0 / 60;
// How long a ready board may take for its pieces' pictures to land before the rules at rest are
// checked anyway (a bomb gem's warning hop never stops).
constexpr double kSettleSeconds = 1;
// Drags in a row that the board took for no move before the game counts as an error.
constexpr int kMaxIdleDrags = 3;
// The bot's draws are apart from the game's, from the same seed.
constexpr std::uint64_t kBotSeedSalt = 0x2545f4914f6cdd1dull;
constexpr const char* kBootScene = "Boot";

int StarsFor(int score, const Game::Common::Level& level) {
  if (score >= level.score3) return 3;
  if (score >= level.score2) return 2;
  if (score < level.score1) return 0;
  return 1;
}

bool AllGoalsComplete(GameBoard& board) {
  return std::ranges::all_of(board.level.goals, [&](const auto& goal) {
    return !goal || goal->IsComplete(board.gameState, board.level);
  });
}

// Each game is played in a world of its own: the board's pools make only the copies it uses.
class PoolsFillOnDemand {
 public:
  PoolsFillOnDemand() : before_(Core::ObjectPool::FillsOnDemand()) {
    Core::ObjectPool::SetFillOnDemand(true);
  }
  ~PoolsFillOnDemand() { Core::ObjectPool::SetFillOnDemand(before_); }
  PoolsFillOnDemand(const PoolsFillOnDemand&) = delete;
  PoolsFillOnDemand& operator=(const PoolsFillOnDemand&) = delete;

 private:
  bool before_;
};

class GameRun {
 public:
  GameRun(int level, std::uint64_t seed, const AutoplayOptions& options)
      : options_(options), game_(Options(seed, options)), random_(seed ^ kBotSeedSalt) {
    outcome_.level = level;
    outcome_.seed = seed;
    SeedReturningPlayer(level);
    game_.GetWorld().LoadSceneNow(kBootScene);
  }

  GameOutcome Play() {
    while (!Over()) {
      if (GameBoard* board = Board(); board && IsBoardReady(*board) && Settle(*board))
        Move(*board);
      else
        Frame();
    }
    if (outcome_.ended) {
      PlayFinale();
      Finish();
    }
    return outcome_;
  }

 private:
  static DriverOptions Options(std::uint64_t seed, const AutoplayOptions& options) {
    DriverOptions driver;
    driver.seed = seed;
    driver.resourcesOverride = options.resourcesOverride;
    driver.resourceFolders = options.resourceFolders;
    driver.startScene = std::nullopt;
    return driver;
  }

  Engine::World& World() { return game_.GetWorld(); }

  // Found once and kept: searching the world every frame would cost more than the frame.
  GameBoard* Board() {
    GameBoard* board = board_.TryGet();
    if (!board || !board->GetGameObject().ActiveInHierarchy()) {
      board = World().FindObjectOfType<GameBoard>();
      if (board != board_.TryGet()) Follow(board);
    }
    return board && HoldsLevel(*board) ? board : nullptr;
  }

  void Follow(GameBoard* board) {
    board_ = Engine::Ref<GameBoard>(board);
    turns_.Dispose();
    if (board) turns_ = board->OnTurn.Subscribe(nullptr, [this] { ++outcome_.moves; });
  }

  void Frame() {
    game_.Frame();
    idle_ += kFrame;
    EnterLevel();
    CollectErrors();
  }

  // From the home screen into the level, through the game's own state switch. A first level
  // needs no help: a player who has won nothing goes straight into it.
  void EnterLevel() {
    if (entered_) return;
    auto* states = Game::StateManager::Instance.TryGet();
    auto* manager = Game::Common::PuzzleMatchManager::instance.TryGet();
    if (!states || !manager || !states->SwitchingTo().empty()) return;
    const auto* showing = states->ShowingState();
    if (!showing) return;
    entered_ = true;
    if (showing->name == Game::StateManager::kGameplay) return;
    manager->lastSelectedLevel = outcome_.level;
    states->ChangeState(Game::StateManager::kGameplay).Forget();
  }

  void CollectErrors() {
    for (auto& error : game_.TakeErrors()) outcome_.errors.push_back(std::move(error));
  }

  // Lets the pieces' pictures land while the board stays ready; false when it stops being ready.
  bool Settle(GameBoard& board) {
    for (double waited = 0; waited < kSettleSeconds && PiecesInMotion(board); waited += kFrame) {
      Frame();
      if (Over() || Board() != &board || !IsBoardReady(board)) return false;
    }
    return true;
  }

  void Move(GameBoard& board) {
    for (auto& broken : CheckBoardAtRest(board)) outcome_.errors.push_back(std::move(broken));
    if (options_.atRest) options_.atRest(World(), board);
    if (Over()) return;
    const BoardView view = ReadBoard(board);
    if (view.swaps.empty()) {
      Frame();
      return;
    }
    const auto [from, to] = ChooseMove(options_.bot, view, random_);
    const int before = outcome_.moves;
    const glm::vec2 a = view.cells[from].pixel, b = view.cells[to].pixel;
    game_.Drag(a.x, a.y, b.x, b.y);
    CollectErrors();
    if (outcome_.moves == before) {
      if (++idleDrags_ >= kMaxIdleDrags)
        outcome_.errors.push_back(
            fmt::format("the board offered the move {} -> {} but did not take it", from, to));
      return;
    }
    idleDrags_ = 0;
    idle_ = 0;
  }

  bool LevelEnded() {
    const GameBoard* board = board_.TryGet();
    return board && LevelHasEnded(*board);
  }

  bool Over() {
    if (!outcome_.errors.empty()) return true;
    if (LevelEnded()) {
      outcome_.ended = true;
      return true;
    }
    if (idle_ >= options_.stuckSeconds) {
      outcome_.stuck = true;
      return true;
    }
    return false;
  }

  // A won level may turn its moves left into special pieces that fire before the win popup opens;
  // the player's stars are those of the score after them.
  void PlayFinale() {
    GameBoard* board = board_.TryGet();
    for (double waited = 0; board && board->currentlyAwarding; waited += kFrame) {
      if (waited >= options_.stuckSeconds) {
        outcome_.stuck = true;
        return;
      }
      Frame();
      board = board_.TryGet();
    }
  }

  void Finish() {
    GameBoard& board = *board_;
    outcome_.won = AllGoalsComplete(board);
    outcome_.score = board.gameState.score;
    outcome_.stars = outcome_.won ? StarsFor(outcome_.score, board.level) : 0;
  }

  const AutoplayOptions& options_;
  PoolsFillOnDemand fill_;  // made before the game and ended after it
  HeadlessGame game_;
  std::mt19937_64 random_;
  GameOutcome outcome_;
  Engine::Ref<GameBoard> board_;
  Engine::Subscription turns_;
  bool entered_ = false;
  double idle_ = 0;
  int idleDrags_ = 0;
};

}  // namespace

void SeedReturningPlayer(int level) {
  auto& store = Engine::Prefs();
  store.SetInt("next_level", level);
  store.SetInt("AgreeWithPrivacyPolicy", 1);
  store.SetInt("win_streak_step_key", 0);
  for (const char* key : {"Bonuses_Tutorial_Completed", "WinStreak_Tutorial_Completed",
                          "SeasonPass_Tutorial_Completed", "RewardedAdTutorial_has_not_booster",
                          "RewardedAdTutorial_on_start_after"})
    store.SetInt(key, 1);
}

GameOutcome PlayGame(int level, std::uint64_t seed, const AutoplayOptions& options) {
  GameRun run(level, seed, options);
  return run.Play();
}

void LevelTally::Add(const GameOutcome& game) {
  level = game.level;
  ++games;
  wins += game.won ? 1 : 0;
  stuck += game.stuck ? 1 : 0;
  errors += game.errors.empty() ? 0 : 1;
  moves += game.moves;
  scores.push_back(game.score);
  if (game.won) ++stars[std::clamp(game.stars, 0, 3)];
}

std::string LevelTally::MedianScore() const {
  if (scores.empty()) return "0";
  std::vector<int> sorted = scores;
  std::ranges::sort(sorted);
  const std::size_t middle = sorted.size() / 2;
  if (sorted.size() % 2 == 1) return std::to_string(sorted[middle]);
  const long long twice = static_cast<long long>(sorted[middle - 1]) + sorted[middle];
  return twice % 2 == 0 ? std::to_string(twice / 2) : fmt::format("{}.5", twice / 2);
}

std::string LevelTally::CsvRow() const {
  return fmt::format("{},{},{},{},{},{},{},{},{},{},{}", level, games, wins, stuck, errors, moves,
                     MedianScore(), stars[0], stars[1], stars[2], stars[3]);
}

const char* LevelTally::CsvHeader() {
  return "level,games,wins,stuck,errors,moves,median_score,stars0,stars1,stars2,stars3";
}

}  // namespace Palvenor::App
