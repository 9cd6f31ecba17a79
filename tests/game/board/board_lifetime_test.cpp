/*
 * Checks which state of a piece or a level must end and which must carry on when a piece moves, a
 * level is replaced or an object returns from its pool. The tests build small boards through
 * BoardWorld, start slides, delayed calls or a waiting coroutine, then run time and look at what
 * is left. In two of them a second Build is the reset under test: the board and its pooled pieces
 * are used again, but the old level's pending work must not reach them.
 */
#include <gtest/gtest.h>

#include "../support/board_world.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/candy.hpp"

namespace Palvenor::Game::Testing {
namespace {

using Common::GameBoard;
using Common::Tile;

constexpr double kSlideSeconds = 0.5;

TEST(BoardLifetime, APieceNamesItsNewCellAtOnceWhileItsPictureIsStillOnTheWay) {
  BoardWorld world;
  world.Build({"R G B"});
  GameBoard& board = world.Board();
  Engine::GameObject& red = *board.GetTile(0, 0);
  // Empties the old cell first, so the red stands in one cell only when SlideTile enters it at
  // 2,0.
  board.SetTile(nullptr, 0, 0);
  auto slide = board.SlideTile(red, 2, 0, kSlideSeconds);
  world.Run(kSlideSeconds / 2);

  ASSERT_TRUE(slide.IsActive());
  EXPECT_EQ(board.GetTile(2, 0), &red);
  EXPECT_EQ(red.GetComponent<Tile>()->x, 2) << "the cell is the piece's at once";
  EXPECT_EQ(red.GetComponent<Tile>()->y, 0);
  EXPECT_NE(red.GetTransform().Position(), board.tilePositions[2]) << "only the picture lags";
  // Brings the total to 0.75 s, past the end of the slide at 0.5 s.
  world.Run(kSlideSeconds);
  EXPECT_EQ(red.GetTransform().Position(), board.tilePositions[2]);
}

// Cancelling the token ends the coroutine at the co_await, so the task is done while *finished
// stays false. That pair tells a cancelled flow from a completed one.
Engine::Task<> WaitOnLevel(Engine::CancellationToken token, bool* finished) {
  co_await Engine::Delay(10, token);
  *finished = true;
}

TEST(BoardLifetime, ALevelResetEndsTheLastLevelsFlowsTweensDelayedCallsAndTurn) {
  BoardWorld world;
  world.Build({"R G B", "G B R"});
  GameBoard& board = world.Board();
  Engine::GameObject& piece = *board.GetTile(1, 1);
  // A slide to its own cell keeps a tween alive for 10 seconds, far beyond the time run after the
  // reset.
  board.SlideTile(piece, 1, 1, 10);
  bool called = false;
  board.DelayedCall(1, [&] { called = true; });
  bool finished = false;
  auto flow = WaitOnLevel(board.LevelToken(), &finished);
  board.inputLocked = board.isGravityInProgress = board.isTransporterProcessed = true;
  board.drag = board.currentlySwapping = board.boosterUsed = true;
  board.selectedTile = &piece;
  board.autoCombinationStep = 3;
  board.boosterUsing[Common::BoosterType::Bomb] = 2;
  board.boosterUsing[Common::BoosterType::Cross] = 1;
  world.Step();

  world.Build({"Y O", "O Y"});
  // Passes the one second of the old delayed call but not the 10 of the flow, so a flow that is
  // done can only have been cancelled.
  world.Run(2);
  EXPECT_FALSE(called);
  EXPECT_TRUE(flow.IsDone());
  EXPECT_FALSE(finished);
  EXPECT_EQ(world.game.world.Tweens().ActiveCount(), 0u);
  EXPECT_FALSE(board.inputLocked || board.isGravityInProgress || board.isTransporterProcessed ||
               board.drag || board.currentlySwapping || board.boosterUsed);
  EXPECT_FALSE(board.selectedTile);
  EXPECT_EQ(board.autoCombinationStep, 0);
  for (const auto& [type, uses] : board.boosterUsing)
    EXPECT_EQ(uses, 0) << "a level counts its own boosters only";
  // Keeps the loop above from passing on an emptied map: the entries stay and hold 0.
  EXPECT_EQ(board.boosterUsing.size(), 5u);

  // The new level's own calls run.
  board.DelayedCall(0.1, [&] { called = true; });
  world.Run(0.2);
  EXPECT_TRUE(called);
}

TEST(BoardLifetime, APieceBackFromItsPoolHasNoTweenTimerOrLeftoverLook) {
  BoardWorld world;
  world.Build({"R"}, {}, {Common::CandyColor::Red});
  GameBoard& board = world.Board();
  Engine::GameObject& red = *board.GetTile(0, 0);
  auto* tile = red.GetComponent<Tile>();
  const Engine::CancellationToken use = tile->UseToken();
  world.game.world.Tweens().Scale(red, {3, 3}, 10);
  world.game.world.Tweens().DelayedCall(
      1, [] { FAIL() << "a timer of the last use ran"; }, tile);
  // A few steps get the scaling under way while the one-second call is still waiting.
  world.Step(5);
  auto* picture = red.GetComponent<Engine::SpriteRenderer>();
  picture->SetColor(picture->GetColor().WithAlpha(0.2f));
  red.GetTransform().SetLocalRotation(40);

  world.Build({"R"}, {}, {Common::CandyColor::Red});
  ASSERT_EQ(board.GetTile(0, 0), &red) << "the pool hands the same object out again";
  EXPECT_TRUE(use.IsCancelled());
  EXPECT_FALSE(tile->UseToken().IsCancelled());
  EXPECT_FALSE(world.game.world.Tweens().IsTweening(red));
  EXPECT_EQ(red.GetTransform().LocalScale(), glm::vec2(1, 1));
  EXPECT_EQ(red.GetTransform().LocalRotation(), 0);
  EXPECT_EQ(picture->GetColor().a, 1);
  // Runs past the second after which the old timer would have fired and failed the test.
  world.Run(2);
}

}  // namespace
}  // namespace Palvenor::Game::Testing
