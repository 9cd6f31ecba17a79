// The end-of-level awarding: a level won with moves left turns each of them into a special piece
// on a random plain gem, fires every special piece on the board one after another, each followed
// by a turn, and then opens the win sequence. A tap skips it: what is left becomes score.

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "game/board/board_actions.hpp"
#include "game/board/game_board.hpp"
#include "game/meta/bonus_rush/bonus_rush_manager.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game::Common {
namespace {

constexpr const char* kAwardPopup = "Popups/SpecialCandiesAwardPopup";
constexpr const char* kWinSound = "Win";
constexpr const char* kAwardSound = "BoosterAward";
// One move becomes a special piece this often.
constexpr double kConversionInterval = 0.2;

// The score of a move left is the app's configuration's.
int MovesScore(const GameConfiguration& boardConfig) {
  if (auto* app = PuzzleMatchManager::instance.TryGet()) return app->gameConfig.movesScore;
  return boardConfig.movesScore;
}

}  // namespace

Engine::Task<> GameBoard::AwardSpecialCandies() {
  currentAwardingCancellationToken = Engine::CancellationSource();
  const Engine::CancellationToken token = currentAwardingCancellationToken.Token();
  currentlyAwarding = true;
  co_await Engine::Delay(gameConfig.beforeSpecialCandiesDelay, token);
  PlayBoardSound(kWinSound);
  if (auto* screen = gameScene.Get()) co_await screen->OpenPopup(kAwardPopup);
  co_await Engine::Delay(gameConfig.afterSpecialCandiesDelay, token);
  ShowTapToSkip(true);
  canSkipAwarding = true;
  remainedMoves = currentLimit;
  co_await ConvertMovesAsync(token);
  co_await FireAwardedAsync(token);
}

// A board without a plain gem left has nothing to convert: the moves left stay for the skip's
// score or are simply not awarded.
Engine::Task<> GameBoard::ConvertMovesAsync(Engine::CancellationToken token) {
  auto& random = Engine::Rng();
  const int cells = static_cast<int>(tiles.size());
  while (currentLimit >= 1 && currentlyAwarding) {
    const bool anyPlain = std::any_of(tiles.begin(), tiles.end(), [](const PieceRef& piece) {
      return IsNormalCandy(piece.TryGet());
    });
    if (!anyPlain) break;
    int index = random.Range(0, cells);
    while (!IsNormalCandy(tiles[index].TryGet())) index = random.Range(0, cells);
    ReturnToPool(*tiles[index]);
    tiles[index] = nullptr;
    const int x = index % level.width;
    const int y = index / level.width;
    if (level.awardedSpecialCandyType == AwardedSpecialCandyType::Wrapped) {
      CreateWrappedTile(x, y, GetRandomCandyColor());
    } else {
      const bool vertical = random.Range(0, 2) == 1;
      const CandyColor color = GetRandomCandyColor();
      if (vertical)
        CreateVerticalStripedTile(x, y, color);
      else
        CreateHorizontalStripedTile(x, y, color);
    }
    PlayBoardSound(kAwardSound);
    --currentLimit;
    UpdateLimitText();
    co_await Engine::Delay(kConversionInterval, token);
  }
}

Engine::Task<> GameBoard::FireAwardedAsync(Engine::CancellationToken token) {
  for (;;) {
    if (Engine::GameObject* special = FirstSpecialPiece()) {
      ExplodeTile(special, false);
      try {
        co_await ApplyGravityAsync(0, token);
      } catch (const Engine::OperationCancelled&) {
        Engine::Log::Info("ApplyGravityAsync cancelled");
      }
    }
    if (FirstSpecialPiece()) {
      if (currentlyAwarding) continue;
      co_return;
    }
    // A skip has opened the win sequence already.
    if (!currentlyAwarding) co_return;
    currentlyAwarding = false;
    canSkipAwarding = false;
    ShowTapToSkip(false);
    EarnBonusRushProgress();
    if (auto* screen = gameScene.Get()) co_await screen->OpenWinPopup();
    co_return;
  }
}

void GameBoard::EndAwardingSpecialCandies() {
  currentAwardingCancellationToken.Cancel();
  currentlyAwarding = false;
  ShowTapToSkip(false);
  canSkipAwarding = false;
  UpdateScore(MovesScore(gameConfig) * (currentLimit + CountSpecialPieces()));
  currentLimit = 0;
  UpdateLimitText();
  EarnBonusRushProgress();
  if (auto* screen = gameScene.Get()) screen->OpenWinPopup().Forget();
}

Engine::GameObject* GameBoard::FirstSpecialPiece() const {
  for (const PieceRef& piece : tiles)
    if (IsSpecialCandy(piece.TryGet())) return piece.TryGet();
  return nullptr;
}

int GameBoard::CountSpecialPieces() const {
  return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](const PieceRef& piece) {
    return IsSpecialCandy(piece.TryGet());
  }));
}

void GameBoard::ShowTapToSkip(bool shown) {
  if (auto* text = tapToSkipText.TryGet()) text->SetActive(shown);
}

void GameBoard::EarnBonusRushProgress() const {
  if (auto* rush = BonusRushManager::Instance.TryGet()) rush->EarnProgress(bonusRushCounter);
}

}  // namespace Palvenor::Game::Common
