/*
 * Chooses the belt piece and the arrows for one conveyor cell. SetSprite reads the four neighbours
 * from the level, lets the clockwise or anticlockwise cases pick a piece, and hands it to
 * ShowOnly, which switches the objects and works out the arrows from the sides that the piece
 * joins. Sides are bit masks made from the MoveDirection values, so the arithmetic depends on
 * those values running from 0 to 3 clockwise. Nothing here watches the level: when a neighbour's
 * element changes, SetSprite has to be called again.
 */
#include "game/board/conveyor/transporter_sprite_helper.hpp"

#include <array>
#include <bit>

#include <fmt/format.h>

#include "game/board/pieces/belt_flow.hpp"
#include "game/model/level.hpp"

namespace Palvenor::Game {
namespace {

using Common::ElementType;
using MoveDirection = TransporterSpriteHelper::MoveDirection;
using Part = Engine::Ref<Engine::GameObject> TransporterSpriteHelper::*;

constexpr int kDirections = 4;
constexpr float kDegreesPerTurn = 90;

// Gives Right 1, Down 2, Left 4 and Up 8, so a corner that joins left and down has the mask 6.
constexpr int Side(MoveDirection direction) {
  return 1 << static_cast<int>(direction);
}
constexpr int kRight = Side(MoveDirection::Right);
constexpr int kDown = Side(MoveDirection::Down);
constexpr int kLeft = Side(MoveDirection::Left);
constexpr int kUp = Side(MoveDirection::Up);

// Wraps round past Up: Up (3) and one turn give 4 % 4 = 0, which is Right. The sum must not be
// negative, since % would keep its sign.
MoveDirection Turned(MoveDirection direction, int clockwiseTurns) {
  return static_cast<MoveDirection>((static_cast<int>(direction) + clockwiseTurns) % kDirections);
}
MoveDirection Opposite(MoveDirection direction) {
  return Turned(direction, 2);
}
// With two bits set this is the lower one, which FlowAlong uses to split a pair. The mask must not
// be 0: the count would be 32, which is no direction.
MoveDirection OnlySide(int sides) {
  return static_cast<MoveDirection>(std::countr_zero(static_cast<unsigned>(sides)));
}

// The sides of the cell each piece joins.
struct PieceSides {
  Part part;
  int sides;
};
const std::array<PieceSides, 10> kPieces{{
    {&TransporterSpriteHelper::PlatformLineH, kLeft | kRight},
    {&TransporterSpriteHelper::PlatformLineV, kUp | kDown},
    {&TransporterSpriteHelper::PlatformAngleRD, kLeft | kDown},
    {&TransporterSpriteHelper::PlatformAngleRU, kLeft | kUp},
    {&TransporterSpriteHelper::PlatformAngleLD, kRight | kDown},
    {&TransporterSpriteHelper::PlatformAngleLU, kRight | kUp},
    {&TransporterSpriteHelper::PlatformEndL, kRight},
    {&TransporterSpriteHelper::PlatformEndR, kLeft},
    {&TransporterSpriteHelper::PlatformEndU, kDown},
    {&TransporterSpriteHelper::PlatformEndD, kUp},
}};
constexpr Part kArrows[] = {
    &TransporterSpriteHelper::PlatformArrowR,  &TransporterSpriteHelper::PlatformArrowL,
    &TransporterSpriteHelper::PlatformArrowU,  &TransporterSpriteHelper::PlatformArrowD,
    &TransporterSpriteHelper::PlatformArrowRD, &TransporterSpriteHelper::PlatformArrowRU,
    &TransporterSpriteHelper::PlatformArrowLD, &TransporterSpriteHelper::PlatformArrowLU,
};

struct Neighbours {
  bool L, R, U, D;
};

// The piece that fits a clockwise cell, by the way its path leaves it and which of its four
// neighbours are conveyor cells.
Part ClockwisePiece(MoveDirection direction, Neighbours n) {
  using H = TransporterSpriteHelper;
  switch (direction) {
    case MoveDirection::Right:
      // The straight is tested first, so a cell with belts at both ends of its run stays straight
      // even when another conveyor touches its side.
      if (n.L && n.R) return &H::PlatformLineH;
      if (n.D) return &H::PlatformAngleLD;
      if (n.R) return &H::PlatformEndL;
      return &H::PlatformEndR;
    case MoveDirection::Down:
      if (n.U && n.D) return &H::PlatformLineV;
      if (n.L) return &H::PlatformAngleRD;
      if (n.D) return &H::PlatformEndU;
      return &H::PlatformEndD;
    case MoveDirection::Left:
      if (n.R && n.L) return &H::PlatformLineH;
      if (n.U && n.L) return &H::PlatformAngleRU;
      // The closing corner of a ring. A 2 x 2 clockwise ring that starts at the top left ends at
      // the bottom left, entered going Left, with belts above and to the right.
      if (n.U && n.R) return &H::PlatformAngleLU;
      return &H::PlatformEndR;
    case MoveDirection::Up:
      if (n.D && n.U) return &H::PlatformLineV;
      if (n.R) return &H::PlatformAngleLU;
      return &H::PlatformEndD;
  }
  return nullptr;
}

Part AnticlockwisePiece(MoveDirection direction, Neighbours n) {
  using H = TransporterSpriteHelper;
  switch (direction) {
    case MoveDirection::Right:
      if (n.L && n.R) return &H::PlatformLineH;
      if (n.U && n.L) return &H::PlatformAngleRU;
      if (n.U && n.R) return &H::PlatformAngleLU;
      return &H::PlatformEndL;
    case MoveDirection::Down:
      if (n.D && n.U) return &H::PlatformLineV;
      if (n.R && n.D) return &H::PlatformAngleLD;
      // The closing corner again: an anticlockwise 2 x 2 ring from the bottom right ends at the
      // bottom left, entered going Down, with belts above and to the right.
      if (n.R) return &H::PlatformAngleLU;
      return &H::PlatformEndU;
    case MoveDirection::Left:
      if (n.R && n.L) return &H::PlatformLineH;
      if (n.D) return &H::PlatformAngleRD;
      if (n.L) return &H::PlatformEndR;
      return &H::PlatformEndL;
    case MoveDirection::Up:
      if (n.D && n.U) return &H::PlatformLineV;
      if (n.L) return &H::PlatformAngleRU;
      if (n.U) return &H::PlatformEndD;
      return &H::PlatformEndU;
  }
  return nullptr;
}

// The arrows along a piece: which way the belt enters and leaves it. The cell's direction is
// where its path goes next; the last cell of a path keeps the direction it was entered by, so a
// direction that leaves by none of the piece's sides is the way in.
struct FlowLook {
  const char* kind;
  MoveDirection heading;  // the way the arrows point as they come in
};
FlowLook FlowAlong(int sides, MoveDirection direction) {
  // An end joins one side. EndL joins the right, so with Right the path starts there; EndR joins
  // the left, so with Right the path ends there and the arrows still head right.
  if (std::popcount(static_cast<unsigned>(sides)) == 1) {
    if (sides == Side(direction)) return {"Start", direction};
    return {"End", Opposite(OnlySide(sides))};
  }
  // A corner has one horizontal and one vertical side, so one of the branches below always
  // replaces this split. Only a straight crossed by the direction keeps it.
  MoveDirection out = OnlySide(sides);
  MoveDirection in = OnlySide(sides & ~Side(out));
  if (sides & Side(direction)) {
    out = direction;
    in = OnlySide(sides & ~Side(direction));
  } else if (sides & Side(Opposite(direction))) {
    in = Opposite(direction);
    out = OnlySide(sides & ~Side(in));
  }
  // The belt comes in through one side and heads for the opposite one. AngleLD left towards Right
  // comes in from below, so it heads Up, and one clockwise turn from Up is Right: TurnRight.
  const MoveDirection heading = Opposite(in);
  if (out == heading) return {"Straight", heading};
  return {out == Turned(heading, 1) ? "TurnRight" : "TurnLeft", heading};
}

void SetShown(const Engine::Ref<Engine::GameObject>& part, bool shown) {
  if (auto* object = part.TryGet()) object->SetActive(shown);
}

}  // namespace

void TransporterSpriteHelper::SetSprite(int x, int y, MoveDirection direction,
                                        const Common::Level& level) {
  const int way = static_cast<int>(direction);
  // An enum can carry a value outside its names, and the shift in Side and the switches count on
  // one of the four.
  if (way < 0 || way >= kDirections) {
    ShowOnly(nullptr, direction);
    return;
  }
  // The order must match the fields L, R, U, D. Rows count downwards, so the cell above is y - 1.
  // A belt of either way counts, even one from another conveyor.
  const Neighbours n{IsTransporter(x - 1, y, level), IsTransporter(x + 1, y, level),
                     IsTransporter(x, y - 1, level), IsTransporter(x, y + 1, level)};
  const Common::LevelTile* cell = level.TileAt(x, y);
  // Any cell that is not clockwise, a missing one included, takes the anticlockwise cases.
  const bool clockwise = cell && cell->elementType == ElementType::TransporterClockwise;
  ShowOnly(clockwise ? ClockwisePiece(direction, n) : AnticlockwisePiece(direction, n), direction);
}

bool TransporterSpriteHelper::IsTransporter(int x, int y, const Common::Level& level) {
  const Common::LevelTile* cell = level.TileAt(x, y);
  return cell && (cell->elementType == ElementType::TransporterClockwise ||
                  cell->elementType == ElementType::TransporterAnticlockwise);
}

// Checks no range: with width 9, x = -1 and y = 1 give 8, the last cell of the row above.
int TransporterSpriteHelper::GetIDX(int x, int y, const Common::Level& level) {
  return x + y * level.width;
}

// A cell that no path reaches does not move, so it shows no arrows.
void TransporterSpriteHelper::OnEnable() {
  // The arrows are hidden after this call, not before, because ShowOnly calls Show on them for the
  // straight.
  ShowOnly(&TransporterSpriteHelper::PlatformLineH, MoveDirection::Right);
  SetShown(Flow, false);
}

void TransporterSpriteHelper::ShowOnly(Part piece, MoveDirection direction) {
  int sides = 0;
  for (const auto& [part, joined] : kPieces) {
    // The whole table is walked even after a match, so the piece shown before is switched off. A
    // null piece matches no row and leaves sides at 0.
    SetShown(this->*part, part == piece);
    if (part == piece) sides = joined;
  }
  for (const Part arrow : kArrows) SetShown(this->*arrow, false);
  auto* arrows = Flow.TryGet();
  auto* flow = arrows ? arrows->GetComponent<Common::BeltFlow>() : nullptr;
  if (!flow) return;
  if (sides == 0) {
    arrows->SetActive(false);
    return;
  }
  const FlowLook look = FlowAlong(sides, direction);
  // The heading's number times 90 is its clockwise angle from Right: Down gives 90, Up 270.
  flow->Show(fmt::format("Board/BeltFlow{}", look.kind),
             static_cast<float>(look.heading) * kDegreesPerTurn);
}

}  // namespace Palvenor::Game
