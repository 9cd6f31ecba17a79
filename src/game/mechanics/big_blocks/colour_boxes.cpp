/*
 * Runs two kinds of 2x2 box that leave the board in different ways. A multicolour box is linked to
 * its cells when the level resets, and then each hit arrives through DestroyBlock, which uses the
 * box's list of processed matches to let one match open one part; the turn's end empties that
 * list. A collection box ignores hits: CheckBeforeTurnEnd compares the level's count for each
 * colour with the candies collected and sends off the boxes of a finished colour one after
 * another. That check waits between boxes, so it looks the board and the boxes up again
 * afterwards.
 */
#include "game/mechanics/big_blocks/colour_boxes.hpp"

#include <algorithm>
#include <optional>

#include "engine/anim/animator.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "game/board/pieces/big_block_views.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/fx_pool.hpp"
#include "game/mechanics/shared/mechanic_kit.hpp"
#include "game/model/level_tiles.hpp"

namespace Assets::Trellowin::Common::Mechanics {
namespace {

namespace Engine = Palvenor::Engine;
using Palvenor::Game::Common::Candy;
using Palvenor::Game::Common::CandyColor;
using Palvenor::Game::Common::PieceRef;
using Palvenor::Game::Common::SpecialBlockTile;
using enum Palvenor::Game::Common::SpecialBlockType;

constexpr const char* kCollectionSound = "UnbreakableCollection";
constexpr const char* kLeaveTrigger = "Destroy";

// The current use of a piece, which ends when it goes back to its pool.
Engine::CancellationToken UseOf(const GameObject& piece) {
  const auto* tile = piece.GetComponent<Tile>();
  return tile ? tile->UseToken() : Engine::CancellationToken();
}

// The remembered piece is still the one the box heard from: in the use it had then, or back in
// its pool since. Out of its pool again, it is a new gem, which a cascade may bring to the box.
bool StillThePiece(const Palvenor::Game::Common::MultiColorBox::Hit& hit,
                   const GameObject& remembered) {
  return !hit.use.IsCancelled() || !remembered.ActiveSelf();
}

}  // namespace

// --- Multicolour box ------------------------------------------------------------------------

MultiColorBoxGameMechanic::MultiColorBoxGameMechanic() : Block2x2Mechanic(MultiColorBox) {}

void MultiColorBoxGameMechanic::OnAfterLevelReset(GameBoard& gameBoard) {
  const auto placed = Link2x2Blocks(
      gameBoard,
      {.claims = [](SpecialBlockType type) { return type == SpecialBlockType::MultiColorBox; },
       .destructable = true,
       .linkCells = true});
  for (const Placed2x2Block& block : placed) {
    auto* box = block.bigObject->GetComponent<Palvenor::Game::Common::MultiColorBox>();
    if (!box) continue;
    box->ResetBox();
    // The big object goes back to a pool when the box opens, so a reused one may still list the
    // cells of its earlier place. They are dropped before the new cells are added and the level's
    // colours are set.
    box->Tiles.clear();
    for (GameObject* cell : block.cells) box->Tiles.emplace_back(cell);
    box->Init(gameBoard.level.multicolorBoxColors);
  }
}

void MultiColorBoxGameMechanic::DestroyBlock(Tile& tile, int, GameBoard& gameBoard,
                                             PieceObject* explodedTile,
                                             bool didAnySpecialCandyExplode) {
  // A hit that no piece caused opens nothing.
  if (!explodedTile || !IsCurrentMechanic(&tile)) return;
  SpecialBlock* parent = ParentBlockOf(tile);
  auto* box = parent ? parent->GetGameObject().GetComponent<Palvenor::Game::Common::MultiColorBox>()
                     : nullptr;
  if (!box) return;
  const auto* causing = explodedTile->GetComponent<Candy>();
  // A causing piece that is no candy has no colour. Its hits are remembered under the empty value,
  // which matches only other hits without a colour.
  const std::optional<CandyColor> color =
      causing ? std::optional<CandyColor>(causing->color) : std::nullopt;

  // One match can hit the box several times, once for each of its pieces beside it. Say red pieces
  // A, B and C match and both A and B touch the box: the hit from A stores all three under red and
  // opens the red part, then the hit from B finds B in the list and returns. The pieces come from
  // every match on the board at that moment, so two red matches made together open one part, while
  // a blue one among them is compared under blue and still opens its own.
  std::vector<GameObject*> matched;
  for (const auto& match : gameBoard.Matches())
    for (const auto cell : match.tiles)
      if (GameObject* piece = gameBoard.GetTile(cell.x, cell.y)) matched.push_back(piece);
  for (const auto& hit : box->processedMatches) {
    GameObject* remembered = hit.piece.TryGet();
    if (hit.color != color || !remembered || !StillThePiece(hit, *remembered)) continue;
    if (remembered == explodedTile || std::ranges::find(matched, remembered) != matched.end())
      return;
  }
  for (GameObject* piece : matched)
    box->processedMatches.push_back({PieceRef(piece), UseOf(*piece), color});
  box->processedMatches.push_back({PieceRef(explodedTile), UseOf(*explodedTile), color});

  // A blast draws among the colours still closed: with three left the index is 0, 1 or 2. With
  // none left nothing is opened, but the check for a full box below still runs.
  std::optional<CandyColor> opening;
  if (didAnySpecialCandyExplode) {
    const auto left = box->LeftColors();
    if (!left.empty()) opening = left[Engine::Rng().Range(0, static_cast<int>(left.size()))];
  } else if (causing) {
    opening = causing->color;
  }
  GameObject& bigObject = parent->GetGameObject();
  const glm::vec2 at = bigObject.GetTransform().Position();
  const auto* effects = gameBoard.fxPool.TryGet();
  // The effect plays only when Activate reports success, and the colour's number picks its pool. A
  // colour beyond the end of the pool list opens without an effect.
  if (opening && box->Activate(*opening) && effects) {
    const auto index = static_cast<std::size_t>(*opening);
    if (index < effects->multicolorBoxParticlesPool.size())
      TakeFromPool(effects->multicolorBoxParticlesPool[index], at);
  }
  if (!box->IsFull()) return;
  if (effects)
    gameBoard.DelayedCall(kOpenEffectDelay, [pool = effects->multicolorBoxDestroyingPool, at] {
      TakeFromPool(pool, at);
    });
  gameBoard.gameState.AddSpecialBlock(SpecialBlockType::MultiColorBox);
  Free2x2Cells(gameBoard, box->Tiles);
  GameBoard::ReturnToPool(bigObject);
  MarkOpened(gameBoard);
}

Palvenor::Engine::Task<> MultiColorBoxGameMechanic::TurnEndUpdate(BoardRef gameBoard) {
  // The list only grows during a turn. Without this, a piece that stayed on the board in the same
  // use would keep blocking hits of its colour in later turns.
  if (auto* board = gameBoard.TryGet())
    for (auto* box : board->GetWorld().FindObjectsOfType<Palvenor::Game::Common::MultiColorBox>())
      box->processedMatches.clear();
  co_return;
}

// --- Collection boxes -----------------------------------------------------------------------

bool ColorUnbreakableBoxGameMechanic::IsCollectionBox(SpecialBlockType type) {
  // Relies on the order of the enumerators: whatever lies between the red and the purple box
  // counts as a collection box, so a type added there is claimed too.
  return type >= UnbreakableCollectionRed && type <= UnbreakableCollectionPurple;
}

// CheckBeforeTurnEnd passes its loop index, which is also the index into the level's counts, so
// those counts must follow the order of CandyColor.
SpecialBlockType ColorUnbreakableBoxGameMechanic::GetUnbreakable4x4TypeByColor(int color) {
  switch (static_cast<CandyColor>(color)) {
    case CandyColor::Blue:
      return UnbreakableCollectionBlue;
    case CandyColor::Green:
      return UnbreakableCollectionGreen;
    case CandyColor::Orange:
      return UnbreakableCollectionOrange;
    case CandyColor::Purple:
      return UnbreakableCollectionPurple;
    case CandyColor::Red:
      return UnbreakableCollectionRed;
    case CandyColor::Yellow:
      return UnbreakableCollectionYellow;
    default:
      return Unbreakable;
  }
}

bool ColorUnbreakableBoxGameMechanic::IsMoreThanOneTileSize(const PieceObject* tile) const {
  const auto* part = tile ? tile->GetComponent<Palvenor::Game::Common::Unbreakable>() : nullptr;
  return part && IsCollectionBox(part->type);
}

bool ColorUnbreakableBoxGameMechanic::IsMoreThanOneTileSize(const LevelTile* tile) const {
  const auto* cell = dynamic_cast<const SpecialBlockTile*>(tile);
  return cell && IsCollectionBox(cell->type);
}

void ColorUnbreakableBoxGameMechanic::OnAfterLevelReset(GameBoard& gameBoard) {
  unbreakable4x4Tiles.clear();
  const auto placed = Link2x2Blocks(
      gameBoard, {.claims = IsCollectionBox, .destructable = false, .linkCells = false});
  for (const Placed2x2Block& block : placed) unbreakable4x4Tiles.emplace_back(block.bigObject);
}

Palvenor::Engine::Task<bool> ColorUnbreakableBoxGameMechanic::CheckBeforeTurnEnd(
    BoardRef gameBoard) {
  bool result = false;
  auto* board = gameBoard.TryGet();
  if (!board) co_return false;
  const Engine::CancellationToken level = board->LevelToken();
  for (int color = 0; color < static_cast<int>(Palvenor::Game::Common::kCandyColorCount); ++color) {
    board = gameBoard.TryGet();
    if (!board) co_return result;
    const auto& counts = board->level.unbreakable4x4Count;
    // A list shorter than the number of colours reads as 0 for the rest, and 0 means that the
    // level asks nothing of that colour. With 5 needed, 4 collected skips the colour and 5 lets
    // its boxes go.
    const int needed = color < static_cast<int>(counts.size()) ? counts[color] : 0;
    const auto collected = board->gameState.collectedCandies.find(static_cast<CandyColor>(color));
    const int done = collected == board->gameState.collectedCandies.end() ? 0 : collected->second;
    if (needed < 1 || done < needed) continue;
    const SpecialBlockType kind = GetUnbreakable4x4TypeByColor(color);
    // The cells are emptied at once, before any wait. The count stays reached on later turns, but
    // by then neither the cells nor the list hold this kind, so the result stays false.
    for (auto& entry : board->tiles) {
      GameObject* object = entry.TryGet();
      const auto* part =
          object ? object->GetComponent<Palvenor::Game::Common::Unbreakable>() : nullptr;
      if (!part || part->type != kind) continue;
      entry = PieceRef();
      GameBoard::ReturnToPool(*object);
    }
    // The boxes to remove are copied out and struck from the member list before the first wait.
    // The loop below then runs over its own copy, which a change to the member list during a wait
    // cannot invalidate.
    std::vector<Palvenor::Engine::Ref<GameObject>> leaving;
    for (const auto& entry : unbreakable4x4Tiles) {
      const GameObject* object = entry.TryGet();
      const auto* box =
          object ? object->GetComponent<Palvenor::Game::Common::Unbreakable>() : nullptr;
      if (box && box->type == kind) leaving.push_back(entry);
    }
    std::erase_if(unbreakable4x4Tiles, [&](const auto& entry) {
      return std::ranges::any_of(leaving,
                                 [&](const auto& gone) { return gone.TryGet() == entry.TryGet(); });
    });
    for (const auto& entry : leaving) {
      GameObject* object = entry.TryGet();
      if (!object) continue;
      PlayBoardSound(kCollectionSound);
      if (auto* animator = object->GetComponent<Engine::Animator>())
        animator->SetTrigger(kLeaveTrigger);
      // The boxes leave in turn, each with its own wait: three boxes at 0.5 seconds take 1.5
      // seconds. The reference is resolved again afterwards because the box may be gone by then.
      co_await Engine::Delay(kLeaveSeconds, level);
      if (GameObject* still = entry.TryGet()) GameBoard::ReturnToPool(*still);
      result = true;
    }
  }
  co_await Engine::EndOfFrame(level);
  co_return result;
}

}  // namespace Assets::Trellowin::Common::Mechanics
