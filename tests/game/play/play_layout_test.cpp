// The HUD, the board and the booster row share the screen without overlapping, on screens
// from 3:4 to 9:21, on canvases that keep the reference width or (a tablet's) its height, and
// with notches and home bars taking their share.

#include "game/play/play_layout.hpp"

#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "game/board/game_board.hpp"

namespace Palvenor::Game {
namespace {

TEST(PlayLayout, HudBoardAndBoosterRowNeverOverlap) {
  struct Case {
    Engine::ImageSize screen;
    float insetTop, insetBottom;  // pixels
    float match = 0;              // the canvas's match of width (0) or height (1)
  };
  const Case cases[] = {
      {{1440, 1920}, 0, 0},    {{1440, 1920}, 60, 40},    {{1080, 1920}, 0, 0},
      {{1080, 1920}, 90, 60},  {{1080, 2520}, 0, 0},      {{1080, 2520}, 140, 100},
      {{1536, 2048}, 0, 0, 1}, {{1536, 2048}, 40, 40, 1},
  };
  // The board's own fit: nine cells of 112, the frame, and its bands.
  Common::GameBoard board;
  board.tileW = board.tileH = 112;
  board.gameConfig.maxFieldSize = 9;
  board.gameConfig.defaultZoomLevel = 1;
  board.fit = {.frameOutset = 18, .sideMargin = 18, .hudBand = 460, .boosterBand = 400};
  const float centre = (board.fit.boosterBand - board.fit.hudBand) / 2;
  const float half = 112 * 9 / 2.0f + board.fit.frameOutset;

  for (const auto& c : cases) {
    const float half_height = board.FitCamera(c.screen);
    const glm::vec4 safe{0, c.insetTop, c.screen.width,
                         c.screen.height - c.insetTop - c.insetBottom};
    Engine::Canvas canvas;
    canvas.matchWidthOrHeight = c.match;
    const float unitsPerPixel = 1 / canvas.ScaleFactorFor(c.screen);
    const PlayBands bands =
        LayOutBands(c.screen, safe, unitsPerPixel, half_height, centre + half, centre - half,
                    PlayLayout::kHudHeight, PlayLayout::kBoosterHeight);
    const float canvasHigh = c.screen.height * unitsPerPixel;
    const float unitsPerWorld = canvasHigh / (2 * half_height);
    const auto label = ::testing::PrintToString(c.screen.width) + "x" +
                       ::testing::PrintToString(c.screen.height) + " inset " +
                       ::testing::PrintToString(c.insetTop);
    // The bands lie between the board's frame and the safe area's edges...
    EXPECT_GT(bands.hud.bottom, (centre + half) * unitsPerWorld) << label;
    EXPECT_LE(bands.hud.top, canvasHigh / 2 - c.insetTop * unitsPerPixel + 0.01f) << label;
    EXPECT_LT(bands.booster.top, (centre - half) * unitsPerWorld) << label;
    EXPECT_GE(bands.booster.bottom, -canvasHigh / 2 + c.insetBottom * unitsPerPixel - 0.01f)
        << label;
    // ...and what is drawn in them fits inside, at a size that still reads.
    EXPECT_LE(PlayLayout::kHudHeight * bands.hud.scale, bands.hud.Height() + 0.01f) << label;
    EXPECT_LE(PlayLayout::kBoosterHeight * bands.booster.scale, bands.booster.Height() + 0.01f)
        << label;
    EXPECT_GT(bands.hud.scale, 0.6f) << label;
    EXPECT_GT(bands.booster.scale, 0.6f) << label;
  }
}

}  // namespace
}  // namespace Palvenor::Game
