// Boosters. With a booster armed, the next tap applies it to the piece under the finger; the
// Switch booster instead exchanges any two neighbouring pieces, line or not. A booster is no
// move: it spends a stored booster, not a move.
//
// While a move or a booster is settling the board takes no booster: the tap is ignored and the
// booster stays armed, with nothing spent.

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/board_actions.hpp"
#include "game/board/boosters/boosters.hpp"
#include "game/board/game_board.hpp"
#include "game/board/pieces/candy.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/player/glimbet_analytics.hpp"
#include "game/player/player_keys.hpp"

namespace Palvenor::Game::Common {
namespace {

constexpr const char* kLollipopSound = "LollipopBooster";
constexpr const char* kBombSound = "BombBooster";
constexpr const char* kColorBombSound = "ColorBombBooster";
constexpr const char* kMatchSound = "Trellowin";
// The Switch booster's exchange.
constexpr double kSwitchSeconds = 0.25;

SinkResourceType SinkOf(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop:
      return SinkResourceType::Lollipop;
    case BoosterType::Bomb:
      return SinkResourceType::Bomb;
    case BoosterType::Switch:
      return SinkResourceType::Switch;
    case BoosterType::ColorBomb:
      return SinkResourceType::ColorBomb;
    case BoosterType::Cross:
      return SinkResourceType::Cross;
  }
  // A value outside the cases above is reported as a Lollipop.
  return SinkResourceType::Lollipop;
}

// Plays the booster's sound while making it, so a call is heard even if the caller then drops the
// result. Switch yields null because HandleSwitchBoosterInput does the exchange itself; callers
// must test for null before resolving.
std::unique_ptr<Booster> BoosterFor(BoosterType type) {
  switch (type) {
    case BoosterType::Lollipop:
      PlayBoardSound(kLollipopSound);
      return std::make_unique<LollipopBooster>();
    case BoosterType::Bomb:
      PlayBoardSound(kBombSound);
      return std::make_unique<BombBooster>();
    // Cross has no sound of its own and shares the bomb's.
    case BoosterType::Cross:
      PlayBoardSound(kBombSound);
      return std::make_unique<CrossBooster>();
    case BoosterType::ColorBomb:
      PlayBoardSound(kColorBombSound);
      return std::make_unique<ColorBombBooster>();
    case BoosterType::Switch:
      break;
  }
  return nullptr;
}

}  // namespace

// The null test has to come first, as the later ones read through the pointer. The first mechanic
// that claims the tile has the last word, and a tile that no mechanic claims accepts the booster.
bool GameBoard::CanApplyBooster(Engine::GameObject* hit) const {
  if (!hit || hit->Tag() != Tile::kTag || hit->GetComponent<Unbreakable>()) return false;
  if (const auto* collectable = hit->GetComponent<Collectable>();
      collectable && !collectable->destructable)
    return false;
  const auto* tile = hit->GetComponent<Tile>();
  if (!tile) return false;
  const auto* mechanic = GameMechanics.FirstClaiming<Mechanics::IBoosterAlteredGameMechanic>(tile);
  return !mechanic || !mechanic->IsBoosterDisabledForTile(tile);
}

// Applies the armed booster in a fixed order: resolve, spend, check goals, then let the pieces
// fall. A tap on something that refuses boosters, or on nothing, ends booster mode with nothing
// spent.
void GameBoard::HandleBoosterInput(IBoosterButton& button) {
  const Engine::InputFrame& input = GetWorld().Input();
  if (!input.pressed || IsBoardBusy()) return;
  Engine::GameObject* hit = HitTest(input.pointer);
  auto* screen = gameScene.Get();
  if (!CanApplyBooster(hit)) {
    if (screen) screen->DisableBoosterMode();
    return;
  }
  const BoosterType type = button.GetBoosterType();
  std::unique_ptr<Booster> booster = BoosterFor(type);
  // A colour bomb cannot take the place of a block or a collectable: the booster stays armed.
  if (type == BoosterType::ColorBomb &&
      (hit->GetComponent<SpecialBlock>() || hit->GetComponent<Collectable>()))
    return;
  if (booster) {
    // Input is locked before the board changes, and this function does not unlock it: the gravity
    // task is started without being awaited, so control returns while pieces may still be falling.
    inputLocked = true;
    booster->Resolve(*this, *hit);
    ConsumeBooster(button);
    UpdateGoalsAfterDestroy();
    ApplyGravityAsync(0).Forget();
  }
  if (screen) screen->DisableBoosterMode();
  selectedTile = hit;
}

// Works across several calls through drag and selectedTile: a press picks the first piece, holding
// the finger over a neighbour starts the exchange, and a release ends the drag.
void GameBoard::HandleSwitchBoosterInput(IBoosterButton& button) {
  if (IsBoardBusy()) return;
  const Engine::InputFrame& input = GetWorld().Input();
  if (input.pressed) {
    drag = true;
    Engine::GameObject* hit = HitTest(input.pointer);
    // A cell of a block bigger than one cell cannot be moved out of it.
    if (!hit || hit->Tag() != Tile::kTag || IsMoreThanOneSizeTile(hit)) {
      if (auto* screen = gameScene.Get()) screen->DisableBoosterMode();
      return;
    }
    // In the call that handles the press the pointer is still over this same piece, so the hit ==
    // selected test below returns; the exchange needs a later call with the pointer moved.
    selectedTile = hit;
  }
  if (input.released) {
    drag = false;
    return;
  }
  Engine::GameObject* selected = selectedTile.TryGet();
  if (!drag || !selected) return;
  Engine::GameObject* hit = HitTest(input.pointer);
  // Passing over a gap or an unsuitable piece only waits: the selection is kept and the finger may
  // go on to a valid neighbour.
  if (!hit || hit == selected || hit->Tag() != Tile::kTag || IsMoreThanOneSizeTile(hit)) return;
  // A negative index means the selected piece has left the board since it was picked, so the
  // selection is dropped.
  const int selectedIndex = IndexOf(selected);
  const int hitIndex = IndexOf(hit);
  if (selectedIndex < 0 || IsMoreThanOneSizeTile(selected)) {
    selectedTile = nullptr;
    return;
  }
  if (!AreNeighbours(selectedIndex, hitIndex)) return;
  // The button is held as a component reference because the callback may run after this call, when
  // a plain reference could dangle. The type is read now, so that spending does not depend on the
  // button.
  auto* component = dynamic_cast<Engine::Component*>(&button);
  StartSwitchSwap(*selected, *hit, Engine::Ref<Engine::Component>(component),
                  button.GetBoosterType());
}

// Takes the lock first, then hands SlidePair the callback that leaves booster mode, looks for
// matches and spends the booster.
void GameBoard::StartSwitchSwap(Engine::GameObject& selected, Engine::GameObject& hit,
                                Engine::Ref<Engine::Component> button, BoosterType type) {
  inputLocked = true;
  SlidePair(selected, hit, kSwitchSeconds, [this, button = std::move(button), type] {
    if (auto* screen = gameScene.Get()) screen->DisableBoosterMode();
    // The match task is not awaited, so the booster is spent without waiting for its outcome,
    // whether or not the exchange made a line.
    MatchAfterSwap(LevelToken()).Forget();
    // If the button is gone by now the cast gives null, and SpendBooster still lowers the stored
    // count but skips the button's label.
    SpendBooster(type, dynamic_cast<IBoosterButton*>(button.TryGet()));
  });
  ExchangeForMove(selected, hit, true);
  // With no selection the input handler returns early, so a finger still held down cannot start a
  // second exchange with this piece.
  selectedTile = nullptr;
  DetectAndPublishSwaps();
}

void GameBoard::ConsumeBooster(IBoosterButton& button) {
  SpendBooster(button.GetBoosterType(), &button);
}

// A stored count never goes below 0, whatever the store held.
void GameBoard::SpendBooster(BoosterType type, IBoosterButton* button) {
  const std::string key = PlayerKeys::BoosterCount(type);
  // A stored 3 becomes 2; a stored 0 would give -1 and is raised to 0.
  const int left = std::max(0, PlayerKeys::StoredInt(key) - 1);
  Engine::Prefs().SetInt(key, left);
  boosterUsing[type] += 1;
  GlimbetAnalytics::ItemSpent(SinkOf(type), 1, GlimbetAnalytics::TCDuringGameplay);
  if (button) button->UpdateAmount(left);
}

// Goes over the blast list twice, ordinary pieces first and complex obstacles second, and adds the
// score once at the end.
void GameBoard::ExplodeTileViaBooster(Engine::GameObject* tile) {
  TileList exploded;
  ExplodeTileRecursive(tile, exploded);
  // Settled from the tapped piece before anything is destroyed. If that piece is a collectable or
  // a complex obstacle, the other pieces in the blast are hit and scored but stay in their cells.
  const bool takesPieces = tile && !tile->GetComponent<Collectable>() && !isComplexObstacle(tile);
  int score = 0;
  for (const auto& entry : exploded) {
    Engine::GameObject* piece = entry.TryGet();
    const int index = IndexOf(piece);
    if (index >= 0 && !isComplexObstacle(piece)) {
      // Asked before the hits below, because the answer depends on the cell's element and
      // DestroyElements may change it. A piece on poisoned ice is therefore not taken by the blast
      // that hits its ice.
      const bool destroyable = isDestroyableItem(piece);
      if (destroyable) {
        auto* cleared = piece->GetComponent<Tile>();
        if (fxPool) cleared->ShowExplosionFx(*fxPool);
        UpdateBonusRushCount(piece);
        if (piece->GetComponent<Candy>()) cleared->UpdateGameState(gameState);
        score += TileScore(piece);
      }
      // The cell's element is hit even when the piece above it cannot be destroyed.
      DestroyElements(index);
      DestroySpecialBlocksInternal(piece, true, tile);
      DestroyCollectablesInternal(piece, true, tile);
      if (destroyable && takesPieces) {
        // The cell is emptied only after the hits above, which look the piece up with IndexOf and
        // ignore one that is off the board.
        ReturnToPool(*piece);
        tiles[index] = nullptr;
      }
    }
    PlayBoardSound(kMatchSound);
  }
  for (const auto& entry : exploded) {
    Engine::GameObject* piece = entry.TryGet();
    // The index is looked up again, since the first pass may have taken pieces off the board.
    if (IndexOf(piece) < 0 || !isComplexObstacle(piece)) continue;
    if (!piece->GetComponent<SpecialBlock>())
      piece->GetComponent<Tile>()->UpdateGameState(gameState);
    DestroySpecialBlocksInternal(piece, true, tile);
    DestroyCollectablesInternal(piece, true, tile);
  }
  UpdateScore(score);
  if (auto* hud = gameUi.Get()) hud->UpdateGoals(gameState);
}

}  // namespace Palvenor::Game::Common
