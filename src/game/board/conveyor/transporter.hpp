#pragma once
// The conveyors of a level: chains of cells whose element is a clockwise or anticlockwise belt.
// Once per move, after the refill, every conveyor that no fixed block jams moves the pieces on
// it one cell along its path, the last cell's piece going round to the first cell.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"

namespace Palvenor::Game::Common {

class GameBoard;
struct Level;

class Transporter {
 public:
  enum class TransporterDirection : int { Clockwise = 0, Anticlockwise = 1 };
  struct TransporterTile {
    int X = 0;
    int Y = 0;
    TransporterDirection Direction = TransporterDirection::Clockwise;
  };
  // One step of one piece, planned before any piece moves.
  struct PathElement {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    Engine::Ref<Engine::GameObject> Tile;
    glm::vec2 NewPosition{0, 0};
  };

  Transporter() = default;
  // Finds the level's conveyor groups.
  explicit Transporter(const Level& level);

  std::vector<std::vector<TransporterTile>> Transporters;

  bool HasTransporters() const { return !Transporters.empty(); }
  // Shows each conveyor cell's belt piece; once per level, after the board is built.
  void UpdateTransporterSprites(GameBoard& gameBoard);
  // Moves every free conveyor one step; true when any was free to move, after the animation.
  Engine::Task<bool> UpdateTransporter(GameBoard& gameBoard);
  // A piece that holds its conveyor still.
  static bool isTransporterBlocker(const Engine::GameObject* tile);
};

}  // namespace Palvenor::Game::Common
