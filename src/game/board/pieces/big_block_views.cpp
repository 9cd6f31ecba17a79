/*
 * Turns the progress of the 2x2 blocks into what is seen on them. The step count picks the points
 * shown, opened parts are remembered by index while their sprites are hidden, and the collection
 * label is computed from the board's level and game state. The multicolour box needs Init before
 * Activate or LeftColors can find a part.
 */
#include "game/board/pieces/big_block_views.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/board/game_board.hpp"

namespace Palvenor::Game::Common {

// With four points and step 2, points 0 and 1 are active when activatePartsOnProgress is true,
// points 2 and 3 when it is false.
void BigBomb::SetStep(int step) {
  _step = step;
  for (std::size_t i = 0; i < ActivationPoints.size(); ++i)
    if (auto* point = ActivationPoints[i].TryGet())
      point->SetActive((static_cast<int>(i) < step) == activatePartsOnProgress);
}

glm::vec2 BigBomb::CurrentStepPosition() const {
  // Step 3 reads index 2. A step beyond the list stays on the last point, and step 0 or an empty
  // list falls back to the object's own position.
  const int last = std::min(_step, static_cast<int>(ActivationPoints.size())) - 1;
  if (last < 0) return GetGameObject().GetTransform().Position();
  const auto* point = ActivationPoints[last].TryGet();
  return point ? point->GetTransform().Position() : GetGameObject().GetTransform().Position();
}

// The part colours are kept, so the same box can be filled again without Init.
void MultiColorBox::ResetBox() {
  _activatedParts.clear();
  processedMatches.clear();
  for (const auto& part : Parts)
    if (auto* sprite = part.TryGet()) sprite->SetEnabled(true);
}

// Leaves the opened parts as they are; a box taking new colours also needs ResetBox.
void MultiColorBox::Init(const std::vector<CandyColor>& partColors) {
  _partColors = partColors;
  for (std::size_t i = 0; i < Parts.size() && i < partColors.size(); ++i) {
    const auto index = static_cast<std::size_t>(partColors[i]);
    if (auto* sprite = Parts[i].TryGet(); sprite && index < PartSprites.size())
      sprite->SetSprite(PartSprites[index]);
  }
}

bool MultiColorBox::Activate(CandyColor candyColor) {
  for (std::size_t i = 0; i < Parts.size() && i < _partColors.size(); ++i) {
    const int index = static_cast<int>(i);
    if (_partColors[i] != candyColor ||
        std::ranges::find(_activatedParts, index) != _activatedParts.end())
      continue;
    // Recorded even if the sprite is gone, so progress doesn't hang on the picture. With parts
    // red, red, blue, two red hits open 0 and 1, and a third returns false.
    _activatedParts.push_back(index);
    if (auto* sprite = Parts[i].TryGet()) sprite->SetEnabled(false);
    return true;
  }
  return false;
}

std::vector<CandyColor> MultiColorBox::LeftColors() const {
  std::vector<CandyColor> left;
  for (std::size_t i = 0; i < Parts.size() && i < _partColors.size(); ++i)
    if (std::ranges::find(_activatedParts, static_cast<int>(i)) == _activatedParts.end())
      left.push_back(_partColors[i]);
  return left;
}

std::optional<CandyColor> Unbreakable4x4Count::ColorOfBox(SpecialBlockType type) {
  switch (type) {
    case SpecialBlockType::UnbreakableCollectionRed:
      return CandyColor::Red;
    case SpecialBlockType::UnbreakableCollectionGreen:
      return CandyColor::Green;
    case SpecialBlockType::UnbreakableCollectionYellow:
      return CandyColor::Yellow;
    case SpecialBlockType::UnbreakableCollectionBlue:
      return CandyColor::Blue;
    case SpecialBlockType::UnbreakableCollectionOrange:
      return CandyColor::Orange;
    case SpecialBlockType::UnbreakableCollectionPurple:
      return CandyColor::Purple;
    default:
      return std::nullopt;
  }
}

int Unbreakable4x4Count::Remaining(const GameBoard& board, CandyColor color) {
  const auto index = static_cast<std::size_t>(color);
  const int needed =
      index < board.level.unbreakable4x4Count.size() ? board.level.unbreakable4x4Count[index] : 0;
  const auto collected = board.gameState.collectedCandies.find(color);
  const int done = collected == board.gameState.collectedCandies.end() ? 0 : collected->second;
  // Needed 10 and collected 12 gives 0, not -2.
  return std::max(0, needed - done);
}

void Unbreakable4x4Count::Start() {
  if (const auto* box = GetGameObject().GetComponentInParent<Unbreakable>())
    if (const auto boxColor = ColorOfBox(box->type)) color = *boxColor;
  gameBoard = GetGameObject().GetWorld().FindObjectOfType<GameBoard>();
  label = GetGameObject().GetComponent<Engine::WorldText>();
  SetUpdating(true);
  // Fills the label at once; it needs the board and label found above.
  Update();
}

void Unbreakable4x4Count::Update() {
  const auto* board = static_cast<const GameBoard*>(gameBoard.TryGet());
  auto* text = label.TryGet();
  if (!board || !text) return;
  text->SetText(fmt::format("{}", Remaining(*board, color)));
}

}  // namespace Palvenor::Game::Common
