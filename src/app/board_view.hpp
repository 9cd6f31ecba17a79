#pragma once
// The board as the test tools see it during level play: each cell's centre on the screen, the
// piece and element there by their value names, the moves the board would accept now, the goals
// and the game state's counters. The driver's answer reports it, and the autoplay bots choose
// their moves from it alone.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Palvenor::Engine {
class GameObject;
class World;
}  // namespace Palvenor::Engine

namespace Palvenor::Game::Common {
class GameBoard;
}

namespace Palvenor::App {

struct BoardView {
  struct Cell {
    glm::vec2 pixel{0, 0};  // the cell's centre, screen pixels from the top left
    std::string piece;      // empty for an empty cell or a hole
    std::string element = "None";
  };
  struct Goal {
    std::string text;  // "Collect 12 Red"
    bool done = false;
  };
  // Two cell indexes; either piece may be the dragged one.
  using Move = std::array<int, 2>;

  int level = 0;
  int width = 0;
  int height = 0;
  int limit = 0;
  int score = 0;
  bool ready = false;
  bool tutorial = false;
  std::vector<Cell> cells;  // row-major
  std::vector<Move> swaps;
  std::vector<Goal> goals;
  std::map<std::string, int> collected;

  int Index(int x, int y) const { return x + y * width; }
};

// The board of the level being played, or none outside level play.
Game::Common::GameBoard* PlayedBoard(Engine::World& world);
// The board has built a level's cells.
bool HoldsLevel(const Game::Common::GameBoard& board);
std::optional<BoardView> ReadBoard(Engine::World& world);
BoardView ReadBoard(Game::Common::GameBoard& board);

// A swap would be accepted now: play has started and not ended, no popup is open, no booster is
// armed, and the board is neither locked, swapping, awarding nor in a turn.
bool IsBoardReady(const Game::Common::GameBoard& board);
// The level-play screen has ended the level: won, lost or out of moves.
bool LevelHasEnded(const Game::Common::GameBoard& board);
// The exchanges of neighbours that the board would take as a move now: a possible swap or a
// combination, with neither piece a block or on ice. Each pair once, the lower index first.
std::vector<BoardView::Move> AcceptedMoves(Game::Common::GameBoard& board);
// A piece's value name: "RedCandy", "BlueCandyWrapped", "ColorBomb", "Marshmallow2", "Cherry",
// "GreenLampCandy", "RedBombGem", "YellowScarab"; empty for none.
std::string PieceName(const Engine::GameObject* piece);
// Every counter of the game state that is not 0, by value name.
std::map<std::string, int> CollectedCounters(const Game::Common::GameBoard& board);

nlohmann::ordered_json BoardJson(const BoardView& view);

}  // namespace Palvenor::App
