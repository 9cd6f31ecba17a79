/*
 * Fits the camera to several screen shapes and checks by arithmetic on the view that the board,
 * its frame and the bands above and below it have room. FitCamera returns half the height of the
 * view, from which the tests work out the rest.
 */
#include <gtest/gtest.h>

#include "../support/board_world.hpp"
#include "game/board/pieces/piece_templates.hpp"

namespace Palvenor::Game::Testing {
namespace {

TEST(BoardGeometry, ANineByNineBoardIsWholeFromThreeByFourToNineByTwentyOne) {
  struct Case {
    const char* name;
    Engine::ImageSize screen;
    bool fillsTheWidth;
  };
  const Case cases[] = {
      {"3:4", {1080, 1440}, false},
      {"9:16", {1080, 1920}, true},
      {"9:21", {1080, 2520}, true},
  };
  BoardWorld world;
  world.Build(std::vector<std::string>(9, ". . . . . . . . ."));
  const auto& board = world.Board();
  // The width that must stay visible: nine cells and the frame's overhang on both sides.
  const float framed = 9 * Common::kCellSize + 2 * Common::kFrameOutset;
  for (const auto& c : cases) {
    const float halfHeight = board.FitCamera(c.screen);
    const float viewHeight = 2 * halfHeight;
    // On 1080 x 1920 the view is 0.5625 times as wide as it is high.
    const float viewWidth = viewHeight * c.screen.width / c.screen.height;
    const float top = halfHeight, bottom = -halfHeight;
    const float boardTop = board.tilePositions.front().y + board.tileH / 2 + Common::kFrameOutset;
    const float boardBottom = board.tilePositions.back().y - board.tileH / 2 - Common::kFrameOutset;
    EXPECT_GE(viewWidth, framed) << c.name;
    // One unit of slack allows for rounding.
    EXPECT_GE(top - boardTop, board.fit.hudBand - 1) << c.name << ": the HUD keeps its band";
    EXPECT_GE(boardBottom - bottom, board.fit.boosterBand - 1) << c.name;
    if (c.fillsTheWidth)
      EXPECT_NEAR(viewWidth, framed + 2 * board.fit.sideMargin, 1) << c.name;
    else
      EXPECT_LT(framed / viewWidth, 0.9f) << c.name << ": a wide screen shows the board smaller";
  }
}

TEST(BoardGeometry, TheZoomOfTheScreenScalesTheView) {
  BoardWorld world;
  world.Build({"."});
  auto& board = world.Board();
  const Engine::ImageSize phone{1080, 1920};
  const float plain = board.FitCamera(phone);
  // The entry names the same size as phone, so only the second fit is zoomed: a half height of 8
  // would become 10.
  board.gameConfig.resolutionOverrides.push_back(
      {.width = 1080, .height = 1920, .zoomLevel = 1.25f});
  EXPECT_FLOAT_EQ(board.FitCamera(phone), plain * 1.25f);
}

}  // namespace
}  // namespace Palvenor::Game::Testing
