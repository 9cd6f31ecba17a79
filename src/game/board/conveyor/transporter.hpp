#pragma once
// The conveyors of a level: chains of cells whose element is a clockwise or anticlockwise belt.
// Once per move, after the refill, every conveyor that no fixed block jams moves the pieces on
// it one cell along its path, the last cell's piece going round to the first cell.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "game/board/conveyor/transporter_sprite_helper.hpp"

namespace Palvenor::Game {

namespace Common {
class GameBoard;
struct Level;
}  // namespace Common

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
  // A cell of a conveyor's path and the way the path goes on from it.
  struct PathCell {
    TransporterTile tile;
    TransporterSpriteHelper::MoveDirection direction;
  };

  // How long a piece takes to slide one cell.
  static constexpr double kStepSeconds = 0.12;

  Transporter() = default;
  // Finds the level's conveyor groups: the clockwise cells from the top left, each joining the
  // first group that holds the cell left of it or above it; then the anticlockwise cells from
  // the bottom right, joining by the cell right of them or below them. Groups never merge.
  explicit Transporter(const Common::Level& level);

  std::vector<std::vector<TransporterTile>> Transporters;

  bool HasTransporters() const { return !Transporters.empty(); }
  // Shows each conveyor cell's belt piece; once per level, after the board is built.
  void UpdateTransporterSprites(Common::GameBoard& gameBoard);
  // Moves every free conveyor one step; true when any was free to move, after the animation.
  Engine::Task<bool> UpdateTransporter(Common::GameBoard& gameBoard);
  // A piece that holds its conveyor still.
  static bool isTransporterBlocker(const Engine::GameObject* tile);

  // The group's path from its first cell: each step takes the first cell of the group, not yet
  // on the path, in the first direction that has one (clockwise: right, down, left, up;
  // anticlockwise: up, left, down, right). A cell with no next keeps the way it was entered.
  static std::vector<PathCell> WalkPath(const std::vector<TransporterTile>& group);

 private:
  // The group's moves, the last cell's piece going round to the first cell.
  static std::vector<PathElement> PlanMoves(const Common::GameBoard& gameBoard,
                                            const std::vector<TransporterTile>& group);
};

}  // namespace Palvenor::Game
