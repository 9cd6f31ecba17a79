// Touch input and swaps. A press picks the piece under the finger; dragging it onto one of its
// four neighbours fires a combination, makes a swap that lines up three, or slides both pieces
// there and back with an error sound. A combination or a swap is a move.
//
// Once a move is accepted the board takes no other move or booster until it is at rest again:
// the turn loop unlocks the input, and a swap that clears nothing unlocks it itself.

#include <algorithm>
#include <climits>

#include "engine/anim/animator.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/render_system.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/board_actions.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/special_block.hpp"

namespace Palvenor::Game::Common {
namespace {

constexpr const char* kComboSound = "woosh";
constexpr const char* kWrongSwapSound = "Error";

// Colliders whose object draws no sprite come after every one that does.
int HitOrder(const Engine::Collider2D* collider) {
  const auto* sprite = collider->GetComponent<Engine::SpriteRenderer>();
  return sprite ? sprite->SortingOrder() : INT_MIN;
}

Engine::ImageSize ScreenOf(const Engine::World& world) {
  Engine::ImageSize screen{};
  if (const auto* device = world.Services().device) screen = device->ScreenSize();
  if (screen.width <= 0 || screen.height <= 0)
    if (const auto* render = world.GetSystem<Engine::RenderSystem>()) screen = render->OutputSize();
  return screen;
}

bool IsPiece(const Engine::GameObject* object) {
  return object && object->Tag() == Tile::kTag;
}

void Trigger(Engine::GameObject* piece, const char* trigger) {
  if (!piece || !piece->ActiveInHierarchy()) return;
  if (auto* animator = piece->GetComponent<Engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

Engine::GameObject* GameBoard::HitTest(glm::vec2 screenPixels) const {
  const auto* camera = mainCamera.TryGet();
  if (!camera) return nullptr;
  const glm::vec2 point = camera->ScreenToWorld(screenPixels, ScreenOf(GetWorld()));
  auto colliders = Engine::Physics2D::OverlapPointAll(GetWorld(), point);
  std::stable_sort(colliders.begin(), colliders.end(),
                   [](const auto* a, const auto* b) { return HitOrder(a) > HitOrder(b); });
  return colliders.empty() ? nullptr : &colliders.front()->GetGameObject();
}

bool GameBoard::AreNeighbours(int indexA, int indexB) const {
  if (indexA < 0 || indexB < 0 || level.width <= 0) return false;
  const int columns = std::abs(indexA % level.width - indexB % level.width);
  const int rows = std::abs(indexA / level.width - indexB / level.width);
  return columns + rows == 1;
}

bool GameBoard::IsCellOnIce(int index) const {
  if (index < 0 || index >= static_cast<int>(level.tiles.size())) return false;
  return isIce(level.tiles[index].get());
}

bool GameBoard::IsBoardBusy() const {
  return inputLocked || currentlySwapping || currentlyAwarding;
}

void GameBoard::HandleInput() {
  if (IsBoardBusy()) return;
  const Engine::InputFrame& input = GetWorld().Input();
  if (input.pressed) {
    drag = true;
    Engine::GameObject* hit = HitTest(input.pointer);
    if (IsPiece(hit)) {
      const int index = IndexOf(hit);
      if (index < 0 || IsCellOnIce(index) || hit->GetComponent<SpecialBlock>()) return;
      selectedTile = hit;
      Trigger(hit, Tile::kPressedTrigger);
    }
  }
  if (input.released) {
    drag = false;
    Trigger(selectedTile.TryGet(), Tile::kUnpressedTrigger);
  }
  Engine::GameObject* selected = selectedTile.TryGet();
  if (!drag || !selected) return;
  Engine::GameObject* hit = HitTest(input.pointer);
  if (!IsPiece(hit) || hit == selected || hit->GetComponent<SpecialBlock>()) return;
  Trigger(selected, Tile::kUnpressedTrigger);

  const int hitIndex = IndexOf(hit);
  if (hitIndex < 0 || IsCellOnIce(hitIndex)) return;
  // A selection left over from an earlier press may have left the board since, or may be a
  // piece that no press would pick.
  const int selectedIndex = IndexOf(selected);
  if (selectedIndex < 0 || IsCellOnIce(selectedIndex) || selected->GetComponent<SpecialBlock>()) {
    selectedTile = nullptr;
    return;
  }
  if (!AreNeighbours(selectedIndex, hitIndex)) return;

  auto* hitTile = hit->GetComponent<Tile>();
  auto* selectedPiece = selected->GetComponent<Tile>();
  if (!hitTile || !selectedPiece) return;
  if (auto combo = comboDetector.GetCombo(hitTile, selectedPiece)) {
    StartCombination(*selected, *hit, std::move(combo));
    return;
  }
  const bool listed = std::any_of(possibleSwaps.begin(), possibleSwaps.end(), [&](const Swap& s) {
    return (s.tileA == hit && s.tileB == selected) || (s.tileA == selected && s.tileB == hit);
  });
  if (listed)
    StartValidSwap(*selected, *hit);
  else
    StartWrongSwap(*selected, *hit);
}

void GameBoard::ExchangeForMove(Engine::GameObject& selected, Engine::GameObject& hit,
                                bool withColors) {
  const int selectedIndex = IndexOf(&selected);
  const int hitIndex = IndexOf(&hit);
  const int width = level.width;
  SetTile(&selected, hitIndex % width, hitIndex / width);
  SetTile(&hit, selectedIndex % width, selectedIndex / width);
  lastSelectedTile = selected;
  lastSelectedTileX = hitIndex % width;
  lastSelectedTileY = hitIndex / width;
  lastOtherSelectedTile = hit;
  lastOtherSelectedTileX = selectedIndex % width;
  lastOtherSelectedTileY = selectedIndex / width;
  if (!withColors) return;
  if (const auto* candy = selected.GetComponent<Candy>()) lastSelectedCandyColor = candy->color;
  if (const auto* candy = hit.GetComponent<Candy>()) lastOtherSelectedCandyColor = candy->color;
}

void GameBoard::SlidePair(Engine::GameObject& selected, Engine::GameObject& hit, double seconds,
                          std::function<void()> arrived) {
  SetPieceSortingOrder(selected, kLiftedSortingOrder);
  auto& tweens = GetWorld().Tweens();
  // Each goes to the other's cell centre, not to where the other is drawn: a picture still off
  // its cell, such as a bomb gem in a warning hop, would hand its offset on for good.
  auto centreOf = [&](const Engine::GameObject& piece) {
    const int index = IndexOf(&piece);
    return index >= 0 && static_cast<std::size_t>(index) < tilePositions.size()
               ? tilePositions[static_cast<std::size_t>(index)]
               : piece.GetTransform().Position();
  };
  const glm::vec2 from = centreOf(selected);
  const glm::vec2 to = centreOf(hit);
  // The exchange takes over from any motion still on either picture, such as a warning hop.
  tweens.Kill(selected);
  tweens.Kill(hit);
  tweens.MoveWorld(selected, to, seconds)
      .SetLink(LevelToken())
      .OnComplete(
          [piece = Engine::Ref<Engine::GameObject>(selected), arrived = std::move(arrived)] {
            if (auto* moved = piece.TryGet()) SetPieceSortingOrder(*moved, kRestingSortingOrder);
            arrived();
          });
  tweens.MoveWorld(hit, from, seconds).SetLink(LevelToken());
}

void GameBoard::StartCombination(Engine::GameObject& selected, Engine::GameObject& hit,
                                 std::unique_ptr<Combo> combo) {
  PlayBoardSound(kComboSound);
  currentlySwapping = true;
  inputLocked = true;
  SlidePair(selected, hit, gameConfig.swapSpeed,
            [this, combination = std::shared_ptr<Combo>(std::move(combo))] {
              currentlySwapping = false;
              FireCombination(combination, LevelToken()).Forget();
            });
  ExchangeForMove(selected, hit, false);
  selectedTile = nullptr;
  PerformMove();
}

Engine::Task<> GameBoard::FireCombination(std::shared_ptr<Combo> combo,
                                          Engine::CancellationToken level) {
  if (fxPool) co_await combo->Resolve(*this, *fxPool);
  if (!level.IsCancelled()) ApplyGravityAsync(0).Forget();
}

void GameBoard::StartValidSwap(Engine::GameObject& selected, Engine::GameObject& hit) {
  currentlySwapping = true;
  inputLocked = true;
  SlidePair(selected, hit, gameConfig.swapSpeed, [this] {
    currentlySwapping = false;
    MatchAfterSwap(LevelToken()).Forget();
  });
  const bool sameColumn = IndexOf(&selected) % level.width == IndexOf(&hit) % level.width;
  swapDirection = sameColumn ? SwapDirection::Vertical : SwapDirection::Horizontal;
  ExchangeForMove(selected, hit, true);
  selectedTile = nullptr;
  DetectAndPublishSwaps();
  PerformMove();
}

Engine::Task<> GameBoard::MatchAfterSwap(Engine::CancellationToken level) {
  const bool cleared = co_await HandleMatches(true);
  if (cleared || level.IsCancelled()) co_return;
  // The swap's line went while the pieces slid (a generator converted one of them): the board
  // rests again, with the moves of its cells as they are now.
  RecheckMovesAtRest();
  inputLocked = false;
}

// Both pieces slide to each other's cell and back; nothing changes cells.
void GameBoard::StartWrongSwap(Engine::GameObject& selected, Engine::GameObject& hit) {
  SetPieceSortingOrder(selected, kLiftedSortingOrder);
  const glm::vec2 selectedHome = tilePositions[IndexOf(&selected)];
  const glm::vec2 hitHome = tilePositions[IndexOf(&hit)];
  currentlySwapping = true;
  const float half = gameConfig.wrongSwapSpeed;
  auto& tweens = GetWorld().Tweens();
  tweens.MoveWorld(selected, hitHome, half).SetLink(LevelToken());
  tweens.MoveWorld(hit, selectedHome, half)
      .SetLink(LevelToken())
      .OnComplete([this, half, selectedHome, hitHome, a = Engine::Ref<Engine::GameObject>(selected),
                   b = Engine::Ref<Engine::GameObject>(hit)] {
        auto* first = a.TryGet();
        auto* second = b.TryGet();
        if (!first || !second) {
          currentlySwapping = false;
          return;
        }
        auto& back = GetWorld().Tweens();
        back.MoveWorld(*second, hitHome, half).SetLink(LevelToken());
        back.MoveWorld(*first, selectedHome, half).SetLink(LevelToken()).OnComplete([this, a, b] {
          currentlySwapping = false;
          for (auto* piece : {a.TryGet(), b.TryGet()})
            if (piece) piece->GetTransform().SetLocalRotation(0);
          if (auto* moved = a.TryGet()) SetPieceSortingOrder(*moved, kRestingSortingOrder);
        });
      });
  selectedTile = nullptr;
  PlayBoardSound(kWrongSwapSound);
}

void GameBoard::PerformMove() {
  OnTurn.Invoke();
  autoCombinationStep = 0;
  if (level.limitType != LimitType::Moves) return;
  currentLimit = std::max(0, currentLimit - 1);
  if (auto* hud = gameUi.Get()) hud->SetLimit(currentLimit);
}

}  // namespace Palvenor::Game::Common
