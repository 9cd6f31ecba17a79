#pragma once
// The steps an in-level tutorial is made of. A tutorial is a short table of these records; the
// five kinds are run by TutorialBase (tutorial_base.cpp) and differ only by the values below.
//
// Every step that darkens the board shows the manager's cover and reads its sorting order, the
// base. It then lifts what the text speaks of above it: a piece gets base + lift on its
// renderers (and may pulse with the hint's "SuggestedMatch"), a cell element gets base + lift
// and later the order the table gives, a 2x2 block is lifted like a piece or has the base (plus
// its lift) added to each of its renderers, and the goal panel gets a canvas of its own at
// base + 1. A named cell that holds nothing of the kind asked for is skipped. What was raised
// goes back at the step's end, by the end items the table lists, in their order.
//
// - SwapStep, the swap demonstration: the hand goes from cell A to cell B, again and again
//   (placed, 0.7 s of travel, 1 s in all), until the player makes any move (the board's
//   OnTurn) or, with a timeout, once more than that time has passed since the step began. The
//   moves are played for real; the flag and timeout are read only as a cycle begins.
// - ExplanationStep, the timed explanation: raises, shows its text, waits its seconds.
// - PauseStep: hides the hand, shows the cover for 0.2 s and hides it again.
// - BoosterButtonStep: grants the configured pack of the booster when none is owned, lifts its
//   button above the cover (a canvas at order 11) and bobs the hand over it until booster mode
//   is on. A level without that button skips the step.
// - BoosterTargetStep: bobs the hand onto the target cell for as long as booster mode lasts,
//   then completes the tutorial, wherever the booster went or when it was cancelled.
//
// Cells are (column, row from the top) of the tutorial's own level.

#include <optional>
#include <variant>
#include <vector>

#include "game/core/translated_text.hpp"
#include "game/model/enumerations.hpp"

namespace Palvenor::Game::Tutorials {

// Where a step's text shows, an index into the manager's three labels.
enum class TextPosition { Top = 0, MiddleBottom = 1, MiddleCenter = 2 };
inline constexpr int kTextPositions = 3;

struct Cell {
  int x = 0;
  int y = 0;
};

// A step's text: its label and its five languages.
struct StepText {
  TextPosition at = TextPosition::Top;
  Translations text;
};

// Which renderers of a lifted object change: its sprite renderer, every sprite renderer on the
// object itself, or those of the object and all its children.
enum class RaiseScope { Main, Own, All };

// How a 2x2 block, reached through the Linker4x4 of the piece in the named cell, is lifted:
// like a piece (it joins the raised pieces and is reset with them), or by adding the base (plus
// the lift) to each of its renderers' own orders, undone by putting the saved orders back or by
// subtracting the same amount.
enum class BlockRaise { AsPiece, ShiftRestoringSaved, ShiftSubtracting };

struct Raise {
  enum class What { Piece, Element, Block };
  What what = What::Piece;
  Cell cell;
  RaiseScope scope = RaiseScope::All;
  // The hint's pulse, for pieces.
  bool pulse = false;
  // Added to the base.
  int lift = 1;
  // Elements: the order their renderers are given back at the end.
  int restoreOrder = 0;
  BlockRaise block = BlockRaise::AsPiece;
};

// The end-of-step reset, item by item, in the order a table lists them.
enum class EndItem {
  HideText,
  DetachTurnHandler,
  HideCover,
  // The raised pieces' renderers back to order 0, in the scope they were raised with.
  ResetPieces,
  // The same, and the animator trigger "Reset" ends their pulse.
  ResetPiecesAndPulse,
  // Elements and shifted blocks back to their orders.
  LowerElements,
  ClearGems,
  HideHand,
  DestroyGoalPanelCanvas,
  Complete,
};

struct SwapStep {
  StepText text;
  std::vector<Raise> raised;
  Cell handFrom;
  Cell handTo;
  // The hand goes one column to the right of the two cells, pointing back at them.
  bool besideCells = false;
  // Degrees; the hand keeps its rotation when none is given.
  std::optional<float> handRotation;
  // Forget a move made before this step; the timeout counts from here.
  bool clearMoveFlag = false;
  bool attachTurnHandler = false;
  // Seconds; none waits for a move alone.
  std::optional<double> timeout;
  std::vector<EndItem> end;
};

struct ExplanationStep {
  StepText text;
  std::vector<Raise> raised;
  bool raiseGoalPanel = false;
  double seconds = 0;
  std::vector<EndItem> end;
};

struct PauseStep {};

struct BoosterButtonStep {
  Common::BoosterType booster = Common::BoosterType::Lollipop;
  StepText text;
};

struct BoosterTargetStep {
  Cell target;
  StepText text;
};

using TutorialStep =
    std::variant<SwapStep, ExplanationStep, PauseStep, BoosterButtonStep, BoosterTargetStep>;

}  // namespace Palvenor::Game::Tutorials
