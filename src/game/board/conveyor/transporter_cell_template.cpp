/*
 * Assembles one conveyor cell under a root object: the sprite helper, a child for each belt piece
 * and arrow, and a Flow child for the sliding arrows. Two tables pair each child with the helper
 * member that refers to it, so the loops fill the helper's handles without naming them. The cell
 * starts with the horizontal straight as its one active part; from then on the helper switches the
 * parts through those handles.
 */
#include "game/board/conveyor/transporter_cell_template.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/conveyor/transporter_sprite_helper.hpp"
#include "game/board/pieces/belt_flow.hpp"
#include "game/board/pieces/piece_templates.hpp"

namespace Palvenor::Game {
namespace {

using Engine::GameObject;
using H = TransporterSpriteHelper;
using Part = Engine::Ref<GameObject> H::*;

// The belt lies under the pieces that ride it, and its arrows between the two.
constexpr int kBeltSortingOrder = -3;
constexpr int kArrowSortingOrder = -2;

// part is a pointer to a member of the helper, so helper.*part is the handle that a row fills.
struct Piece {
  Part part;
  const char* name;
  const char* sprite;
  float clockwiseDegrees = 0;
};

const Piece kBeltPieces[] = {
    {&H::PlatformLineH, "PlatformLineH", "Board/BeltStraightH"},
    {&H::PlatformLineV, "PlatformLineV", "Board/BeltStraightV"},
    {&H::PlatformAngleRD, "PlatformAngleRD", "Board/BeltCornerTopRight"},
    {&H::PlatformAngleRU, "PlatformAngleRU", "Board/BeltCornerBottomRight"},
    {&H::PlatformAngleLD, "PlatformAngleLD", "Board/BeltCornerTopLeft"},
    {&H::PlatformAngleLU, "PlatformAngleLU", "Board/BeltCornerBottomLeft"},
    {&H::PlatformEndL, "PlatformEndL", "Board/BeltEndLeft"},
    {&H::PlatformEndR, "PlatformEndR", "Board/BeltEndRight"},
    {&H::PlatformEndU, "PlatformEndU", "Board/BeltEndTop"},
    {&H::PlatformEndD, "PlatformEndD", "Board/BeltEndBottom"},
};
// One straight sprite serves four ways: 0 degrees points right, 90 down, 180 left and 270 up.
const Piece kArrows[] = {
    {&H::PlatformArrowR, "PlatformArrowR", "Board/BeltFlowStraight0", 0},
    {&H::PlatformArrowL, "PlatformArrowL", "Board/BeltFlowStraight0", 180},
    {&H::PlatformArrowU, "PlatformArrowU", "Board/BeltFlowStraight0", 270},
    {&H::PlatformArrowD, "PlatformArrowD", "Board/BeltFlowStraight0", 90},
    {&H::PlatformArrowRD, "PlatformArrowRD", "Board/BeltFlowTurnRight0", 0},
    {&H::PlatformArrowRU, "PlatformArrowRU", "Board/BeltFlowTurnLeft0", 0},
    {&H::PlatformArrowLD, "PlatformArrowLD", "Board/BeltFlowTurnLeft0", 180},
    {&H::PlatformArrowLU, "PlatformArrowLU", "Board/BeltFlowTurnRight0", 180},
};

GameObject& AddPart(GameObject& root, const char* name, std::string sprite, int order) {
  auto& part = root.GetWorld().CreateObject(name, &root);
  auto& picture = part.AddComponent<Engine::SpriteRenderer>(std::move(sprite));
  picture.SetSortingLayer(Common::kPiecesLayer);
  picture.SetSortingOrder(order);
  picture.SetSize({Common::kCellSize, Common::kCellSize});
  return part;
}

}  // namespace

// A new belt piece needs a row in kBeltPieces and one in the helper's own table of joined sides;
// without the second, ShowOnly never switches it.
void BuildTransporterCell(GameObject& root) {
  auto& helper = root.AddComponent<H>();
  for (const auto& piece : kBeltPieces) {
    auto& part = AddPart(root, piece.name, piece.sprite, kBeltSortingOrder);
    // The helper's OnEnable picks the same straight, so a new cell and a reused one start alike.
    part.SetActive(piece.part == &H::PlatformLineH);
    helper.*piece.part = part;
  }
  for (const auto& arrow : kArrows) {
    auto& part = AddPart(root, arrow.name, arrow.sprite, kArrowSortingOrder);
    // Rotations are anticlockwise.
    part.GetTransform().SetLocalRotation(-arrow.clockwiseDegrees);
    part.SetActive(false);
    helper.*arrow.part = part;
  }
  auto& flow = AddPart(root, "Flow", "Board/BeltFlowStraight0", kArrowSortingOrder);
  // The kind is the sprite name without its trailing 0, the same form that the helper passes to
  // Show.
  flow.AddComponent<Common::BeltFlow>().kind = "Board/BeltFlowStraight";
  flow.SetActive(false);
  helper.Flow = flow;
}

}  // namespace Palvenor::Game
