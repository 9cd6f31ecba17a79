/*
 * Gives each kind of layered block its order of layers and its own rule for what a hit does.
 * Marshmallows and layered obstacles follow the plain chain, while multilayer blocks and colour
 * boxes look up the next kind by number in fixed tables. Colour boxes first check what caused the
 * hit and ignore it if it does not match. Honeycombs get a mark after the level reset; each hit
 * hands it on to the next layer, and it decides which kind follows the three-layer one.
 */
#include "game/mechanics/blocks/layered_blocks.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/enum_names.hpp"
#include "engine/core/services.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"
#include "game/model/level_tiles.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

using Palvenor::Game::Common::CandyColor;
using Palvenor::Game::Common::PieceRef;
using enum Palvenor::Game::Common::SpecialBlockType;

constexpr const char* kSquelch = "Marshmallow";

// The kind under each multilayer kind from 53 to 63; the kinds between 58 and 63 are not
// multilayer blocks and fall back to the last layer.
constexpr int kFirstMultilayerLookup = 53;
// Entry 0 belongs to kind 53, so the position is the kind less 53: kind 58 reads entry 5 and
// becomes 57, and kind 63 reads entry 10 and becomes 58. The table depends on the numeric values
// of the kinds, so renumbering them means changing it too.
constexpr std::array<int, 11> kNextMultilayer{52, 53, 54, 55, 56, 57, 52, 52, 52, 52, 58};
// The one-layer box under each box kind from 35 to 45 (only the odd, two-layer kinds are asked).
constexpr int kFirstBoxLookup = 35;
// Kind 41 reads entry 6 and becomes 40. The entries of the even kinds hold 36, the same kind that
// GetColoredBoxBaseLayer gives for a number outside the table.
constexpr std::array<int, 11> kBoxBaseLayer{34, 36, 36, 36, 38, 36, 40, 36, 42, 36, 44};
constexpr int kFirstBox = 34;
constexpr int kLastBox = 45;
// The box colours, in kind order, two kinds (one and two layers) a colour.
constexpr std::array<CandyColor, 6> kBoxColors{CandyColor::Red,    CandyColor::Blue,
                                               CandyColor::Green,  CandyColor::Yellow,
                                               CandyColor::Purple, CandyColor::Orange};
constexpr const char* kColorWords[] = {"Red", "Green", "Yellow", "Orange", "Purple", "Blue"};

std::vector<SpecialBlockType> Kinds(int first, int last) {
  std::vector<SpecialBlockType> kinds;
  for (int kind = first; kind <= last; ++kind) kinds.push_back(static_cast<SpecialBlockType>(kind));
  return kinds;
}

// Within 34 to 45 the even number of each pair is the one-layer box and the odd one the two-layer
// box, so 40 is false and 41 is true.
bool IsTwoLayerBox(SpecialBlockType type) {
  const int kind = static_cast<int>(type);
  return kind >= kFirstBox && kind <= kLastBox && kind % 2 == 1;
}

// A box's sound: its kind's name without the colour, "ColorBox" or "ColorBox2".
std::string BoxSound(SpecialBlockType type) {
  std::string name(Palvenor::Engine::EnumName(type));
  for (const std::string_view word : kColorWords)
    if (const auto at = name.find(word); at != std::string::npos) name.erase(at, word.size());
  return name;
}

}  // namespace

MarshmallowGameMechanic::MarshmallowGameMechanic()
    : LayeredBlockMechanic({Marshmallow4, Marshmallow3, Marshmallow2, Marshmallow}) {}

LayeredObstacleGameMechanic::LayeredObstacleGameMechanic()
    : LayeredBlockMechanic({LayeredObstacle6, LayeredObstacle5, LayeredObstacle4, LayeredObstacle3,
                            LayeredObstacle2, LayeredObstacle}) {}

void LayeredObstacleGameMechanic::AfterHit() {
  PlayBoardSound(kSquelch);
}

MultilayerBlockGameMechanic::MultilayerBlockGameMechanic()
    : LayeredBlockMechanic({MultilayerBlock8, MultilayerBlock7, MultilayerBlock6, MultilayerBlock5,
                            MultilayerBlock4, MultilayerBlock3, MultilayerBlock2,
                            MultilayerBlock}) {}

int MultilayerBlockGameMechanic::GetNextMultilayerBlockType(int type) {
  const int entry = type - kFirstMultilayerLookup;
  if (entry < 0 || entry >= static_cast<int>(kNextMultilayer.size()))
    return static_cast<int>(MultilayerBlock);
  return kNextMultilayer[entry];
}

bool MultilayerBlockGameMechanic::IsMultilayerBlockComplexType(int type) {
  return (type >= static_cast<int>(MultilayerBlock2) &&
          type <= static_cast<int>(MultilayerBlock7)) ||
         type == static_cast<int>(MultilayerBlock8);
}

// Replaces the search in the chain by the number table; the chain still supplies the claimed and
// the complex kinds. The check comes first because the table lookup never answers none: without it
// the last layer would be given itself as its successor and never go away.
std::optional<SpecialBlockType> MultilayerBlockGameMechanic::Successor(SpecialBlockType hit) const {
  if (!IsMultilayerBlockComplexType(static_cast<int>(hit))) return std::nullopt;
  return static_cast<SpecialBlockType>(GetNextMultilayerBlockType(static_cast<int>(hit)));
}

// One-layer boxes are listed as complex too, unlike the last layer of the other blocks here,
// because even their final hit has to pass the colour check in Reacts.
ColorBoxGameMechanic::ColorBoxGameMechanic()
    : BlockMechanic(Kinds(kFirstBox, kLastBox), true, Kinds(kFirstBox, kLastBox)) {}

int ColorBoxGameMechanic::GetColoredBoxBaseLayer(int type) {
  const int entry = type - kFirstBoxLookup;
  if (entry < 0 || entry >= static_cast<int>(kBoxBaseLayer.size()))
    return static_cast<int>(ColorBoxBlue);
  return kBoxBaseLayer[entry];
}

// The halving puts both kinds of a pair on one colour: 40 and 41 both give entry 3, yellow. An
// entry past the table gives blue.
CandyColor ColorBoxGameMechanic::ColorOf(SpecialBlockType box) {
  const int entry = (static_cast<int>(box) - kFirstBox) / 2;
  return entry >= 0 && entry < static_cast<int>(kBoxColors.size()) ? kBoxColors[entry]
                                                                   : CandyColor::Blue;
}

bool ColorBoxGameMechanic::Reacts(const SpecialBlock& box, const PieceObject* explodedTile) {
  using namespace Palvenor::Game::Common;
  if (!explodedTile) return false;
  if (explodedTile == &box.GetGameObject()) return true;
  // Special candies are accepted before any colour is compared, so a striped candy of another
  // colour still opens the box.
  if (explodedTile->GetComponent<StripedCandy>() || explodedTile->GetComponent<WrappedCandy>() ||
      explodedTile->GetComponent<ColorBomb>())
    return true;
  // An exploded block is settled here by its kind alone and does not reach the candy test below.
  if (const auto* block = explodedTile->GetComponent<SpecialBlock>())
    return block->type == BigBombBox;
  const auto* candy = explodedTile->GetComponent<Candy>();
  return candy && candy->color == ColorOf(box.type);
}

void ColorBoxGameMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                        PieceObject* explodedTile, bool) {
  SpecialBlock* box = ClaimedBlock(tile);
  if (!box || !Reacts(*box, explodedTile)) return;
  // Stays empty for a one-layer box, so that hit takes the box away; a box of kind 45 gets 44
  // instead.
  std::optional<SpecialBlockType> next;
  if (IsTwoLayerBox(box->type))
    next = static_cast<SpecialBlockType>(GetColoredBoxBaseLayer(static_cast<int>(box->type)));
  PeelLayer(gameBoard, *box, blockIdx, next, BoxSound(box->type));
}

HoneycombGameMechanic::HoneycombGameMechanic()
    : BlockMechanic({Honeycomb4, Honeycomb3, Honeycomb2, Honeycomb}, true,
                    {Honeycomb4, Honeycomb3, Honeycomb2}) {}

void HoneycombGameMechanic::OnAfterLevelReset(GameBoard& gameBoard) {
  const int width = gameBoard.level.width;
  std::vector<Palvenor::Game::Common::Honeycomb*> candidates;
  for (std::size_t index = 0; index < gameBoard.level.tiles.size(); ++index) {
    const auto* block = dynamic_cast<const Palvenor::Game::Common::SpecialBlockTile*>(
        gameBoard.level.tiles[index].get());
    // Only these two kinds take part in the draw; a two-layer honeycomb placed by the level is
    // neither counted nor marked.
    if (!block || (block->type != Honeycomb4 && block->type != Honeycomb3)) continue;
    const int cell = static_cast<int>(index);
    // The level's tiles are stored row by row: with a width of 9, index 20 is column 2 of row 2.
    // The width test keeps a level of width 0 from dividing by zero.
    PieceObject* piece = width > 0 ? gameBoard.GetTile(cell % width, cell / width) : nullptr;
    auto* honeycomb = piece ? piece->GetComponent<Palvenor::Game::Common::Honeycomb>() : nullptr;
    // Cleared on every candidate before the draw, so that a mark left from earlier use cannot add
    // to the share.
    if (honeycomb) honeycomb->HasBlockTarget = false;
    candidates.push_back(honeycomb);
  }
  const int n = static_cast<int>(candidates.size());
  // The share is a percentage and the result is rounded up: 50 percent of 5 candidates is 2.5 and
  // marks 3.
  const float share = static_cast<float>(gameBoard.level.honeycombFilledShare) / 100.0f;
  // A share above the whole marks every candidate, and none below nothing.
  const int k = std::clamp(static_cast<int>(std::ceil(share * static_cast<float>(n))), 0, n);
  // Each pick is taken out of the list, so no candidate is drawn twice. As k is at most the
  // starting count, the list is never empty when a pick is made.
  for (int chosen = 0; chosen < k; ++chosen) {
    const int pick = Palvenor::Engine::Rng().Range(0, static_cast<int>(candidates.size()));
    if (auto* honeycomb = candidates[pick]) honeycomb->HasBlockTarget = true;
    candidates.erase(candidates.begin() + pick);
  }
}

void HoneycombGameMechanic::DestroyBlock(Tile& tile, int blockIdx, GameBoard& gameBoard,
                                         PieceObject*, bool) {
  using HoneycombPiece = Palvenor::Game::Common::Honeycomb;
  SpecialBlock* block = ClaimedBlock(tile);
  if (!block) return;
  const auto* hit = block->GetGameObject().GetComponent<HoneycombPiece>();
  // Read before the layer is peeled, because the mark sits on the piece that is about to be
  // replaced.
  const bool marked = hit && hit->HasBlockTarget;
  // Writes the mark even when it is false, so the next piece does not keep a value of its own.
  const auto carryMark = [marked](PieceObject& successor) {
    if (auto* next = successor.GetComponent<HoneycombPiece>()) next->HasBlockTarget = marked;
  };
  const std::string sound(Palvenor::Engine::EnumName(block->type));
  switch (block->type) {
    case Honeycomb4:
      PeelLayer(gameBoard, *block, blockIdx, Honeycomb3, sound, carryMark);
      return;
    case Honeycomb3:
      PeelLayer(gameBoard, *block, blockIdx, marked ? Honeycomb2 : Honeycomb2Alt, sound, carryMark);
      return;
    // The releasing hit: it clears the cell at once instead of showing the last layer, and counts
    // a Honeycomb, not a Honeycomb2. The mark is not asked for here, so any Honeycomb2 releases
    // one. Without a tile pool nothing flies, but the count, the score and the clearing still
    // happen.
    case Honeycomb2: {
      GameObject& object = block->GetGameObject();
      const glm::vec2 at = object.GetTransform().Position();
      GameObject* released =
          gameBoard.tilePool ? TakeFromPool(gameBoard.tilePool->GetSpecialBlockPool(Honeycomb), at)
                             : nullptr;
      if (released) {
        SetSortingOrder(*released, 0);
        FlyToGoalPanel(gameBoard, *released, kFlightSeconds);
      }
      gameBoard.gameState.AddSpecialBlock(Honeycomb);
      gameBoard.UpdateScore(BlockScore(gameBoard));
      if (auto* effects = gameBoard.fxPool.TryGet())
        TakeFromPool(effects->GetSpecialBlockExplosion(Honeycomb2), at);
      ReturnToPool(object);
      gameBoard.tiles[blockIdx] = PieceRef();
      PlayBoardSound(sound);
      return;
    }
    default:
      PeelLayer(gameBoard, *block, blockIdx, std::nullopt, sound);
  }
}

}  // namespace Assets::Trellowin::Common::Mechanics
