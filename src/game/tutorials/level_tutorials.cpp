/*
 * Holds the step tables for the first move, the special pieces and the boosters as plain data that
 * TutorialBase plays from top to bottom. Cells are column and row, with rows counted downwards.
 * State passes from one step to the next: a turn handler attached by a first swap also serves the
 * second, and a hand left shown by a swap is hidden by the pause after it. End lists are applied
 * in the order written, so ResetPiecesAndPulse has to stand before ClearGems, which empties the
 * list that the reset walks.
 */
#include "game/tutorials/level_tutorials.hpp"

#include "game/tutorials/tutorial_texts.hpp"

namespace Palvenor::Game::Tutorials {
namespace {

using enum EndItem;
using enum TextPosition;
using Common::BoosterType;

Raise Piece(int x, int y, RaiseScope scope, bool pulse) {
  return {.cell = {x, y}, .scope = scope, .pulse = pulse};
}
// The special-piece tutorials raise every renderer of a piece and make it pulse.
Raise Pulsing(int x, int y) {
  return Piece(x, y, RaiseScope::All, true);
}

// The pause between the swap that makes a special piece and the one that sets it off.
constexpr double kSecondSwapTimeout = 2;
// Degrees; unrotated the hand points down.
constexpr float kHandPointingUp = 180;

// The order of the two steps matters: the first waits until the board enters booster mode, the
// second lasts while that mode is on. Swapped, the target step would find the mode off, end at
// once and mark the tutorial completed. No end list is needed, since both steps clean up after
// themselves.
std::vector<TutorialStep> BoosterSteps(BoosterType booster, StepText button, Cell target,
                                       StepText aim) {
  return {BoosterButtonStep{.booster = booster, .text = button},
          BoosterTargetStep{.target = target, .text = aim}};
}

}  // namespace

// The piece at (5, 4) is to move up to (5, 3), which lines up columns 3 to 5 of row 3. The hand
// runs along column 6, beside the swap. Complete stands in the second step, so leaving during the
// four seconds of the goals text leaves the tutorial open.
std::vector<TutorialStep> StartTutorial::Steps() const {
  return {
      SwapStep{
          .text = {MiddleBottom, texts::FirstSwap},
          .raised = {Piece(3, 3, RaiseScope::Main, true), Piece(4, 3, RaiseScope::Main, true),
                     Piece(5, 3, RaiseScope::Main, false), Piece(5, 4, RaiseScope::Main, true)},
          .handFrom = {6, 4},
          .handTo = {6, 3},
          .attachTurnHandler = true,
          .end = {HideText, DetachTurnHandler, HideCover, ResetPieces, ClearGems, HideHand}},
      ExplanationStep{.text = {Top, texts::Goals},
                      .raiseGoalPanel = true,
                      .seconds = 4,
                      .end = {HideText, HideCover, DestroyGoalPanelCanvas, Complete}},
  };
}

// Moving (4, 4) left to (3, 4) joins columns 1 to 3 of row 4 with rows 2 to 4 of column 3, five
// cells that share the corner (3, 4).
std::vector<TutorialStep> BombBonusTutorial::Steps() const {
  return {
      SwapStep{.text = {Top, texts::MakeBomb},
               .raised = {Pulsing(1, 4), Pulsing(2, 4), Pulsing(3, 4), Pulsing(4, 4), Pulsing(3, 3),
                          Pulsing(3, 2)},
               .handFrom = {4, 4},
               .handTo = {3, 4},
               .besideCells = true,
               .attachTurnHandler = true,
               .end = {HideText, HideCover, ResetPiecesAndPulse, ClearGems, HideHand,
                       DestroyGoalPanelCanvas, Complete}},
  };
}

// Moving (4, 2) down to (4, 3) fills row 3 from column 2 to 5. The first swap does not detach the
// turn handler, because the second one waits on it without attaching its own; detached, that step
// could end by its timeout alone.
std::vector<TutorialStep> LineBonusTutorial::Steps() const {
  return {
      SwapStep{
          .text = {Top, texts::MakeStriped},
          .raised = {Pulsing(2, 3), Pulsing(3, 3), Pulsing(4, 3), Pulsing(4, 2), Pulsing(5, 3)},
          .handFrom = {4, 2},
          .handTo = {4, 3},
          .besideCells = true,
          .attachTurnHandler = true,
          .end = {HideText, HideCover, ResetPiecesAndPulse, ClearGems, DestroyGoalPanelCanvas}},
      PauseStep{},
      SwapStep{.text = {Top, texts::UseStriped},
               .raised = {Pulsing(3, 3), Pulsing(3, 4), Pulsing(4, 3), Pulsing(5, 3)},
               // From below, pointing up: beside the cells the hand would lie on the striped gem.
               .handFrom = {3, 4},
               .handTo = {3, 3},
               .handRotation = kHandPointingUp,
               .clearMoveFlag = true,
               .timeout = kSecondSwapTimeout,
               .end = {HideCover, ResetPiecesAndPulse, HideHand, ClearGems, HideText,
                       DestroyGoalPanelCanvas, Complete}},
  };
}

// Swapping (3, 3) with (3, 4) fills row 4 from column 1 to 5. As in the striped tutorial, the
// second swap clears the move flag, or the first move would end it before it was shown.
std::vector<TutorialStep> ColorBombBonusTutorial::Steps() const {
  return {
      SwapStep{
          .text = {Top, texts::MakeColorBomb},
          .raised = {Pulsing(1, 4), Pulsing(2, 4), Pulsing(3, 4), Pulsing(4, 4), Pulsing(5, 4),
                     Pulsing(3, 3)},
          .handFrom = {3, 4},
          .handTo = {3, 3},
          .besideCells = true,
          .attachTurnHandler = true,
          .end = {HideText, HideCover, ResetPiecesAndPulse, ClearGems, DestroyGoalPanelCanvas}},
      PauseStep{},
      SwapStep{.text = {Top, texts::UseColorBomb},
               .raised = {Pulsing(3, 3), Pulsing(3, 4)},
               .handFrom = {3, 4},
               .handTo = {3, 3},
               .clearMoveFlag = true,
               .timeout = kSecondSwapTimeout,
               .end = {HideCover, ResetPieces, ClearGems, HideText, HideHand,
                       DestroyGoalPanelCanvas, Complete}},
  };
}

// The target cell just places the hand. The step ends when booster mode ends, whichever cell the
// player taps.
std::vector<TutorialStep> LollipopHelperTutorial::Steps() const {
  return BoosterSteps(BoosterType::Lollipop, {MiddleBottom, texts::TapLollipop}, {4, 4},
                      {MiddleBottom, texts::AimLollipop});
}

std::vector<TutorialStep> BombHelperTutorial::Steps() const {
  return BoosterSteps(BoosterType::Bomb, {MiddleBottom, texts::TapBomb}, {4, 4},
                      {MiddleBottom, texts::AimBomb});
}

std::vector<TutorialStep> CrossHelperTutorial::Steps() const {
  return BoosterSteps(BoosterType::Cross, {MiddleBottom, texts::TapCross}, {4, 4},
                      {MiddleBottom, texts::AimCross});
}

// Each booster step hides the label it showed itself, so the two texts can stand at different
// positions.
std::vector<TutorialStep> ColorBombHelperTutorial::Steps() const {
  return BoosterSteps(BoosterType::Cross, {MiddleCenter, texts::TapCross}, {4, 2},
                      {Top, texts::AimCross});
}

}  // namespace Palvenor::Game::Tutorials
