#include "game/board/conveyor/transporter.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <glm/vec2.hpp>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game {
namespace {

using Common::ElementType;
using Common::SpecialBlockType;
using MoveDirection = TransporterSpriteHelper::MoveDirection;
using TransporterTile = Transporter::TransporterTile;
using TransporterDirection = Transporter::TransporterDirection;

// The blocks that stand fast: a conveyor with one of them on any of its cells does not move.
// Every other block rides along, the unbreakable one included.
bool IsJammingBlock(SpecialBlockType type) {
  using enum SpecialBlockType;
  const int value = static_cast<int>(type);
  if (value >= static_cast<int>(ColorBoxRed) && value <= static_cast<int>(ColorBoxOrange2))
    return true;
  switch (type) {
    case Marshmallow:
    case Chocolate:
    case Marshmallow2:
    case Marshmallow3:
    case Marshmallow4:
    case WaterLily:
    case WaterLilyActive:
    case Honeycomb4:
    case Honeycomb3:
    case Honeycomb2:
    case Honeycomb:
    case Honeycomb2Alt:
    case BigBombBox:
    case SyrupGenerator:
    case NMCollectableGenerator:
    case LampGenerator:
      return true;
    default:
      return false;
  }
}

glm::ivec2 StepOf(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Right:
      return {1, 0};
    case MoveDirection::Down:
      return {0, 1};
    case MoveDirection::Left:
      return {-1, 0};
    case MoveDirection::Up:
      return {0, -1};
  }
  return {0, 0};
}

// The ways a path tries from a cell, first to last.
constexpr std::array<MoveDirection, 4> kClockwiseWays{MoveDirection::Right, MoveDirection::Down,
                                                      MoveDirection::Left, MoveDirection::Up};
constexpr std::array<MoveDirection, 4> kAnticlockwiseWays{
    MoveDirection::Up, MoveDirection::Left, MoveDirection::Down, MoveDirection::Right};

bool At(const TransporterTile& tile, glm::ivec2 cell) {
  return tile.X == cell.x && tile.Y == cell.y;
}

// The cell joins the first group that holds a cell of its way at either of the two neighbours.
void Join(std::vector<std::vector<TransporterTile>>& groups, TransporterTile cell, glm::ivec2 a,
          glm::ivec2 b) {
  for (auto& group : groups) {
    const bool touches = std::ranges::any_of(group, [&](const TransporterTile& tile) {
      return tile.Direction == cell.Direction && (At(tile, a) || At(tile, b));
    });
    if (touches) {
      group.push_back(cell);
      return;
    }
  }
  groups.push_back({cell});
}

bool IsJammed(const Common::GameBoard& board, const std::vector<TransporterTile>& group) {
  return std::ranges::any_of(group, [&](const TransporterTile& tile) {
    return Transporter::isTransporterBlocker(board.GetTile(tile.X, tile.Y));
  });
}

// Puts the planned piece in its new cell, its x and y with it, and sends its picture there: a
// slide to a neighbouring cell, or, for the jump from the end of an open path back to its start,
// a shrink, a jump halfway and a grow.
void Carry(Common::GameBoard& board, const Transporter::PathElement& move,
           std::vector<Engine::Ref<Engine::Animator>>& paused) {
  Engine::Log::Debug("Move {0},{1} to {2},{3}", move.X1, move.Y1, move.X2, move.Y2);
  Engine::GameObject* piece = move.Tile.TryGet();
  board.SetTile(piece, move.X2, move.Y2);
  if (!piece || !piece->GetComponent<Common::Tile>()) return;
  constexpr double kStep = Transporter::kStepSeconds;
  auto& tweens = board.GetWorld().Tweens();
  const Engine::CancellationToken level = board.LevelToken();
  // A fall still under way gives way to the belt, which carries the picture on from where it is.
  tweens.Kill(*piece);
  if (std::abs(move.X2 - move.X1) + std::abs(move.Y2 - move.Y1) == 1) {
    tweens.MoveWorld(*piece, move.NewPosition, kStep).SetEase(Engine::Ease::InQuad).SetLink(level);
    return;
  }
  if (auto* animator = piece->GetComponent<Engine::Animator>()) {
    animator->SetEnabled(false);
    paused.emplace_back(animator);
  }
  tweens.Scale(*piece, {0, 0}, 2 * kStep)
      .SetLoops(2, Engine::LoopType::Yoyo)
      .SetEase(Engine::Ease::InQuad)
      .SetLink(level);
  const Engine::Ref<Engine::GameObject> jumping(piece);
  const glm::vec2 to = move.NewPosition;
  tweens
      .DelayedCall(
          kStep,
          [jumping, to] {
            if (auto* object = jumping.TryGet()) object->GetTransform().SetPosition(to);
          },
          piece)
      .SetLink(level);
}

}  // namespace

Transporter::Transporter(const Common::Level& level) {
  for (int y = 0; y < level.height; ++y)
    for (int x = 0; x < level.width; ++x) {
      const Common::LevelTile* cell = level.TileAt(x, y);
      if (cell && cell->elementType == ElementType::TransporterClockwise)
        Join(Transporters, {x, y, TransporterDirection::Clockwise}, {x - 1, y}, {x, y - 1});
    }
  for (int y = level.height - 1; y >= 0; --y)
    for (int x = level.width - 1; x >= 0; --x) {
      const Common::LevelTile* cell = level.TileAt(x, y);
      if (cell && cell->elementType == ElementType::TransporterAnticlockwise)
        Join(Transporters, {x, y, TransporterDirection::Anticlockwise}, {x + 1, y}, {x, y + 1});
    }
}

std::vector<Transporter::PathCell> Transporter::WalkPath(
    const std::vector<TransporterTile>& group) {
  std::vector<PathCell> path;
  const auto onPath = [&](const TransporterTile& tile) {
    return std::ranges::any_of(
        path, [&](const PathCell& step) { return step.tile.X == tile.X && step.tile.Y == tile.Y; });
  };
  const TransporterTile* current = group.empty() ? nullptr : &group.front();
  MoveDirection previous = MoveDirection::Right;
  while (current && !onPath(*current)) {
    path.push_back({*current, previous});
    const TransporterTile* next = nullptr;
    const auto& ways =
        current->Direction == TransporterDirection::Clockwise ? kClockwiseWays : kAnticlockwiseWays;
    for (const MoveDirection way : ways) {
      const glm::ivec2 cell = glm::ivec2(current->X, current->Y) + StepOf(way);
      const auto found = std::ranges::find_if(
          group, [&](const TransporterTile& tile) { return At(tile, cell) && !onPath(tile); });
      if (found == group.end()) continue;
      next = &*found;
      previous = way;
      break;
    }
    path.back().direction = previous;
    current = next;
  }
  return path;
}

std::vector<Transporter::PathElement> Transporter::PlanMoves(
    const Common::GameBoard& gameBoard, const std::vector<TransporterTile>& group) {
  const auto path = WalkPath(group);
  std::vector<PathElement> moves;
  const auto plan = [&](const TransporterTile& from, const TransporterTile& to) {
    moves.push_back({from.X, from.Y, to.X, to.Y, gameBoard.GetTile(from.X, from.Y),
                     gameBoard.tilePositions[gameBoard.CellIndex(to.X, to.Y)]});
  };
  for (std::size_t i = 1; i < path.size(); ++i) plan(path[i - 1].tile, path[i].tile);
  if (!path.empty()) plan(path.back().tile, path.front().tile);
  return moves;
}

void Transporter::UpdateTransporterSprites(Common::GameBoard& gameBoard) {
  for (const auto& group : Transporters)
    for (const PathCell& step : WalkPath(group)) {
      const auto index = static_cast<std::size_t>(gameBoard.CellIndex(step.tile.X, step.tile.Y));
      auto* cell =
          index < gameBoard.tileElements.size() ? gameBoard.tileElements[index].TryGet() : nullptr;
      if (auto* helper = cell ? cell->GetComponent<TransporterSpriteHelper>() : nullptr)
        helper->SetSprite(step.tile.X, step.tile.Y, step.direction, gameBoard.level);
    }
}

Engine::Task<bool> Transporter::UpdateTransporter(Common::GameBoard& gameBoard) {
  const Engine::CancellationToken level = gameBoard.LevelToken();
  bool hasMoved = false;
  std::vector<Engine::Ref<Engine::Animator>> paused;
  for (const auto& group : Transporters) {
    if (IsJammed(gameBoard, group)) continue;
    hasMoved = true;
    // Every piece is read before any is written: the cells hold the shifted row at once.
    const auto moves = PlanMoves(gameBoard, group);
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) Carry(gameBoard, *move, paused);
  }
  // Neither the board nor this conveyor is touched after a wait: a level reset may have replaced
  // both by then, and it cancels the waits.
  if (hasMoved) {
    co_await Engine::Delay(3 * kStepSeconds, level);
    for (const auto& animator : paused)
      if (auto* resumed = animator.TryGet()) resumed->SetEnabled(true);
    co_await Engine::Delay(kStepSeconds, level);
  }
  co_await Engine::EndOfFrame(level);
  co_return hasMoved;
}

bool Transporter::isTransporterBlocker(const Engine::GameObject* tile) {
  const auto* block = tile ? tile->GetComponent<Common::SpecialBlock>() : nullptr;
  return block && IsJammingBlock(block->type);
}

}  // namespace Palvenor::Game
