#include "game/tutorials/element_tutorials.hpp"

#include "game/tutorials/element_tutorial_texts.hpp"

namespace Palvenor::Game::Tutorials {
namespace {

using enum EndItem;
using enum TextPosition;
using enum RaiseScope;
namespace words = texts::elements;

Raise Piece(int x, int y, RaiseScope scope = All, bool pulse = false, int lift = 1) {
  return {.cell = {x, y}, .scope = scope, .pulse = pulse, .lift = lift};
}
Raise Pulsing(int x, int y, RaiseScope scope = All) {
  return Piece(x, y, scope, true);
}
Raise Element(int x, int y, int lift, int restoreOrder) {
  return {.what = Raise::What::Element, .cell = {x, y}, .lift = lift, .restoreOrder = restoreOrder};
}
// The 2x2 block standing on cell (3, 4).
Raise Block(BlockRaise how, int lift) {
  return {.what = Raise::What::Block, .cell = {3, 4}, .lift = lift, .block = how};
}

std::vector<Raise> Cells(std::initializer_list<Cell> cells, RaiseScope scope = All) {
  std::vector<Raise> raised;
  for (const Cell cell : cells) raised.push_back(Piece(cell.x, cell.y, scope));
  return raised;
}

// The three generators or lamps of a level: on both sides of the board's middle row, and below
// its centre.
std::vector<Raise> ThreeAround() {
  return Cells({{0, 4}, {4, 6}, {8, 4}});
}

// The ends of a timed explanation: everything back, and for the last step the completion.
const std::vector<EndItem> kExplained{HideCover, ResetPieces, ClearGems, HideText,
                                      DestroyGoalPanelCanvas};
const std::vector<EndItem> kExplainedLast{
    HideCover, ResetPieces, ClearGems, HideText, DestroyGoalPanelCanvas, Complete};
// A 2x2 block lifted by shifting its orders is given them back with the elements.
const std::vector<EndItem> kBlockExplainedLast{HideCover, LowerElements,          ClearGems,
                                               HideText,  DestroyGoalPanelCanvas, Complete};
// A demonstration among the collectables ends the pulse as it puts the pieces back.
const std::vector<EndItem> kShown{HideCover, ResetPiecesAndPulse,   ClearGems, HideText,
                                  HideHand,  DestroyGoalPanelCanvas};
// The blockers' demonstrations leave the pulse to the move that was made.
const std::vector<EndItem> kShownLast{
    HideCover, HideHand, ResetPieces, ClearGems, HideText, DestroyGoalPanelCanvas, Complete};

ExplanationStep Explain(TextPosition at, Translations text, double seconds,
                        std::vector<Raise> raised, std::vector<EndItem> end) {
  return {
      .text = {at, text}, .raised = std::move(raised), .seconds = seconds, .end = std::move(end)};
}
// The goal panel lifted above the cover, with what the goals ask of the element.
ExplanationStep ExplainGoals(Translations text, double seconds) {
  return {.text = {Top, text},
          .raiseGoalPanel = true,
          .seconds = seconds,
          .end = {HideCover, HideText, DestroyGoalPanelCanvas, Complete}};
}

}  // namespace

// Collectables, drops and generators.

std::vector<TutorialStep> BallTutorial::Steps() const {
  std::vector<Raise> balls;
  for (int y = 2; y <= 7; ++y)
    for (const int x : {0, 1, 3, 4, 6, 7}) balls.push_back(Piece(x, y));
  // The text goes below: the top label would cover the swap in row 1.
  return {Explain(Top, words::Balls, 3, std::move(balls), kExplained),
          SwapStep{.text = {MiddleBottom, words::BallsSwap},
                   .raised = {Pulsing(2, 1), Pulsing(2, 2), Pulsing(2, 3), Pulsing(3, 1)},
                   .handFrom = {3, 1},
                   .handTo = {2, 1},
                   .attachTurnHandler = true,
                   .end = [] {
                     auto end = kShown;
                     end.push_back(Complete);
                     return end;
                   }()}};
}

std::vector<TutorialStep> ColorfulDropTutorial::Steps() const {
  std::vector<Raise> column;
  for (int y = 1; y <= 7; ++y) column.push_back(Piece(4, y));
  // The hand stands in the column beside the two gems and points at them: from the right
  // as it rests, from the left turned a quarter, and it is given back its own rotation after.
  return {
      Explain(Top, words::ColourDrop, 3, std::move(column), kExplained),
      SwapStep{.text = {Top, words::ColourDropPaint},
               .raised = {Pulsing(5, 4), Pulsing(6, 4), Pulsing(7, 4), Pulsing(7, 3)},
               .handFrom = {8, 3},
               .handTo = {8, 4},
               .attachTurnHandler = true,
               .end = kShown},
      SwapStep{.text = {Top, words::ColourDropCollect},
               .raised = {Pulsing(1, 4), Pulsing(2, 4), Pulsing(3, 4), Piece(4, 4), Pulsing(1, 3)},
               .handFrom = {0, 3},
               .handTo = {0, 4},
               .handRotation = 90.f,
               .clearMoveFlag = true,
               .attachTurnHandler = true,
               .end = [] {
                 auto end = kShown;
                 end.push_back(Complete);
                 return end;
               }()}};
}

std::vector<TutorialStep> ColorGenTutorial::Steps() const {
  return {Explain(Top, words::ColourGenerators, 6, ThreeAround(), kExplainedLast)};
}

std::vector<TutorialStep> DropGeneratorTutorial::Steps() const {
  return {Explain(Top, words::CherryBox, 6, {Block(BlockRaise::ShiftRestoringSaved, 0)},
                  kBlockExplainedLast)};
}

std::vector<TutorialStep> DropTutorial::Steps() const {
  return {Explain(Top, words::Cherry, 3, Cells({{4, 2}}), kExplained),
          Explain(Top, words::CherryPath, 5, Cells({{4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}}),
                  kExplainedLast)};
}

std::vector<TutorialStep> ItemsGeneratorTutorial::Steps() const {
  std::vector<Raise> chests;
  for (int x = 0; x <= 6; ++x) chests.push_back(Piece(x, 7));
  // The chests stay lifted under the demonstration, which ends all eleven without a "Reset".
  return {Explain(MiddleCenter, words::ItemGenerators, 4, std::move(chests), {}),
          SwapStep{.text = {MiddleCenter, words::ItemGeneratorsSwap},
                   .raised = {Pulsing(2, 6), Pulsing(3, 6), Pulsing(5, 6), Piece(4, 6)},
                   .handFrom = {5, 6},
                   .handTo = {4, 6},
                   .attachTurnHandler = true,
                   .end = {HideHand, HideText, HideCover, ResetPieces, ClearGems,
                           DestroyGoalPanelCanvas, Complete}}};
}

std::vector<TutorialStep> LampGeneratorTutorial::Steps() const {
  return {Explain(Top, words::BombBox, 6, {Block(BlockRaise::AsPiece, 1)}, kExplainedLast)};
}

std::vector<TutorialStep> LampTutorial::Steps() const {
  return {Explain(Top, words::Lamps, 6, ThreeAround(), kExplained),
          ExplainGoals(words::LampGoal, 4)};
}

std::vector<TutorialStep> NMGeneratorTutorial::Steps() const {
  return {Explain(Top, words::TreasureChest, 6, {Block(BlockRaise::ShiftRestoringSaved, 0)},
                  kBlockExplainedLast)};
}

std::vector<TutorialStep> RBGenTutorial::Steps() const {
  return {Explain(Top, words::RainbowGenerators, 7, ThreeAround(), kExplained),
          ExplainGoals(words::RainbowGoal, 6)};
}

std::vector<TutorialStep> SyrupGeneratorTutorial::Steps() const {
  return {Explain(Top, words::SyrupPot, 6, {Block(BlockRaise::ShiftSubtracting, 1)},
                  kBlockExplainedLast)};
}

// Blockers, overlays and moving pieces.

std::vector<TutorialStep> AmberTutorial::Steps() const {
  // The hand stands one column to the right of the two gems and points back at them.
  return {SwapStep{
      .text = {MiddleBottom, words::Amber},
      .raised = {Pulsing(3, 4, Main), Pulsing(4, 4, Main), Piece(5, 4, Main), Pulsing(4, 5, Main)},
      .handFrom = {5, 5},
      .handTo = {5, 4},
      .attachTurnHandler = true,
      .end = {HideText, DetachTurnHandler, HideCover, ResetPieces, ClearGems, HideHand, Complete}}};
}

std::vector<TutorialStep> ConnectedObsTutorial::Steps() const {
  return {Explain(Top, words::ConnectedStones, 6, Cells({{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}),
                  kExplainedLast)};
}

std::vector<TutorialStep> CrystalUnderGemTutorial::Steps() const {
  // A checkerboard: even columns from row 4, odd ones from row 5.
  std::vector<Raise> crystals;
  for (int x = 0; x <= 8; ++x)
    for (int y = 4 + x % 2; y <= 7; y += 2) crystals.push_back(Piece(x, y));
  return {Explain(Top, words::Crystals, 5, std::move(crystals), kExplained),
          SwapStep{.text = {Top, words::CrystalsSwap},
                   .raised = {Pulsing(3, 4), Pulsing(4, 4), Pulsing(5, 4), Pulsing(4, 5)},
                   .handFrom = {4, 5},
                   .handTo = {4, 4},
                   .attachTurnHandler = true,
                   .end = kShownLast}};
}

std::vector<TutorialStep> GemBombTutorial::Steps() const {
  return {Explain(Top, words::Bombs, 8, Cells({{4, 3}, {4, 4}, {4, 5}}, Own), kExplainedLast)};
}

std::vector<TutorialStep> KeyPathTutorial::Steps() const {
  return {Explain(Top, words::KeyPath, 7,
                  Cells({{3, 3},
                         {4, 3},
                         {5, 3},
                         {6, 3},
                         {6, 4},
                         {6, 5},
                         {6, 6},
                         {5, 6},
                         {4, 6},
                         {3, 6},
                         {3, 7}},
                        Own),
                  kExplained),
          Explain(Top, words::KeyPathKey, 6, Cells({{3, 7}}, Own),
                  {HideText, HideCover, ResetPieces, ClearGems, DestroyGoalPanelCanvas, Complete})};
}

std::vector<TutorialStep> LayerBlockTutorial::Steps() const {
  std::vector<Raise> blocks;
  for (int x = 0; x <= 7; ++x)
    for (int y = 4; y <= 8; ++y) blocks.push_back(Piece(x, y));
  return {Explain(Top, words::LayeredBlocks, 5, std::move(blocks), kExplainedLast)};
}

std::vector<TutorialStep> LinkedObsTutorial::Steps() const {
  std::vector<Raise> blocks;
  for (const int y : {3, 5, 7})
    for (const int x : {0, 1, 2, 3, 5, 6, 7, 8}) blocks.push_back(Piece(x, y, Own));
  return {Explain(Top, words::LinkedBlocks, 6, std::move(blocks), kExplainedLast)};
}

std::vector<TutorialStep> MovablelillyTutorial::Steps() const {
  std::vector<Raise> lilies;
  for (const int x : {1, 3, 5, 7})
    for (int y = 0; y <= 4; ++y) lilies.push_back(Piece(x, y, Main));
  return {Explain(MiddleBottom, words::MovingLilies, 6, std::move(lilies), kExplainedLast)};
}

std::vector<TutorialStep> MulticolorBoxTutorial::Steps() const {
  return {Explain(Top, words::ColourBox, 6, {Block(BlockRaise::AsPiece, 1)}, kExplainedLast)};
}

std::vector<TutorialStep> PoisonedIceTutorial::Steps() const {
  // Each piece, then the ice over it, which stays drawn over its piece afterwards.
  std::vector<Raise> ice;
  for (const Cell cell : std::initializer_list<Cell>{
           {2, 3}, {3, 3}, {4, 3}, {5, 3}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}) {
    ice.push_back(Piece(cell.x, cell.y));
    ice.push_back(Element(cell.x, cell.y, 2, 1));
  }
  // The cover stays on into the demonstration.
  return {Explain(MiddleBottom, words::PoisonedIce, 5, std::move(ice),
                  {ResetPieces, LowerElements, HideText}),
          SwapStep{.text = {MiddleBottom, words::PoisonedIceSwap},
                   .raised = {Pulsing(3, 1), Pulsing(3, 2), Pulsing(3, 3), Pulsing(4, 1)},
                   .handFrom = {4, 1},
                   .handTo = {3, 1},
                   .attachTurnHandler = true,
                   .end = kShownLast}};
}

std::vector<TutorialStep> ScarabsTutorial::Steps() const {
  return {Explain(Top, words::Scarabs, 6, Cells({{2, 8}, {6, 8}}), kExplainedLast)};
}

std::vector<TutorialStep> UnderLayerTutorial::Steps() const {
  // Each piece, then the syrup under it, both above the cover and the piece still on top.
  std::vector<Raise> syrup;
  for (int y = 2; y <= 6; ++y)
    for (int x = 2; x <= 6; ++x) {
      syrup.push_back(Piece(x, y, All, false, 2));
      syrup.push_back(Element(x, y, 1, -1));
    }
  return {Explain(Top, words::Syrup, 5, std::move(syrup),
                  {HideCover, ResetPieces, LowerElements, ClearGems, HideText,
                   DestroyGoalPanelCanvas, Complete})};
}

std::vector<TutorialStep> WaterLillyTutorial::Steps() const {
  std::vector<Raise> lilies = Cells({{3, 4}, {4, 4}, {5, 4}});
  for (const int y : {5, 6})
    for (int x = 2; x <= 6; ++x) lilies.push_back(Piece(x, y));
  return {Explain(Top, words::WaterLilies, 6, std::move(lilies),
                  {HideText, HideCover, ResetPieces, ClearGems, DestroyGoalPanelCanvas, Complete})};
}

}  // namespace Palvenor::Game::Tutorials
