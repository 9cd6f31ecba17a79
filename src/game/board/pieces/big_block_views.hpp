#pragma once
// The pictures of the 2x2 blocks. A 2x2 block stands on four cell parts, each linked to one big
// object drawn over the four cells: the fill-up blocks show one point per step, the multicolour
// box one coloured part per colour it waits for, and a collection box a label with the number of
// candies of its colour still to clear.

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/renderer2d.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/cancellation.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Common {

class GameBoard;

// On every 2x2 cell part: the big object's block that the cell belongs to.
class Linker4x4 : public Engine::Component {
  LUMI_COMPONENT(Linker4x4)
 public:
  Engine::Ref<SpecialBlock> LinkToParent;
};

// On the big object of a fill-up block: the points of its steps.
class BigBomb : public Engine::Component {
  LUMI_COMPONENT(BigBomb)
 public:
  // True shows a step's point once it is filled, false hides it then.
  bool activatePartsOnProgress = true;
  // One point a step; their number is the number of steps that open the block.
  std::vector<Engine::Ref<Engine::GameObject>> ActivationPoints;
  // The four cell parts, top left, top right, bottom left, bottom right.
  std::vector<Engine::Ref<Engine::GameObject>> Tiles;

  int Step() const { return _step; }
  void SetStep(int step);
  void ResetBombState() { SetStep(0); }
  void NextStep() { SetStep(_step + 1); }
  bool IsFull() const { return _step >= static_cast<int>(ActivationPoints.size()); }
  // Where the last filled point stands; read only after a step was filled.
  glm::vec2 CurrentStepPosition() const;

 protected:
  void Start() override { ResetBombState(); }

 private:
  int _step = 0;
};

// On the multicolour box's big object: its coloured parts.
class MultiColorBox : public Engine::Component {
  LUMI_COMPONENT(MultiColorBox)
 public:
  // A piece the box heard from, in the use it had then, with the colour of that hit.
  struct Hit {
    Engine::Ref<Engine::GameObject> piece;
    Engine::CancellationToken use;
    std::optional<CandyColor> color;
  };

  std::vector<Engine::Ref<Engine::SpriteRenderer>> Parts;
  // One picture per colour, by the colour's number.
  std::vector<std::string> PartSprites;
  std::vector<Engine::Ref<Engine::GameObject>> Tiles;
  // What the box took in this turn: each piece of the matches of an accepted hit and the piece
  // that caused it, with the hit's colour.
  std::vector<Hit> processedMatches;

  // Every part shown and closed, nothing remembered.
  void ResetBox();
  void Init(const std::vector<CandyColor>& partColors);
  // Opens the first closed part of the colour; false when none is left.
  bool Activate(CandyColor candyColor);
  // The colours of the closed parts, in part order, one entry a part.
  std::vector<CandyColor> LeftColors() const;
  bool IsFull() const { return _activatedParts.size() == Parts.size(); }
  const std::vector<int>& ActivatedParts() const { return _activatedParts; }

 private:
  std::vector<int> _activatedParts;
  std::vector<CandyColor> _partColors;
};

// The counter on a collection box: the candies of its colour still to clear.
class Unbreakable4x4Count : public Engine::Component {
  LUMI_COMPONENT(Unbreakable4x4Count)
 public:
  CandyColor color = CandyColor::Red;
  Engine::Ref<Engine::Component> gameBoard;
  Engine::Ref<Engine::WorldText> label;

  // The colour of a collection box kind; none for any other kind.
  static std::optional<CandyColor> ColorOfBox(SpecialBlockType type);
  // The number the label shows on the given board.
  static int Remaining(const GameBoard& board, CandyColor color);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Palvenor::Game::Common
