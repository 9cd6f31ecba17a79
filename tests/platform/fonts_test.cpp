/*
 * Checks glyph sizes, baseline placement, outlines and refused requests of the font rasterizer,
 * using one test font that the fixture opens anew for each test.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_fonts.hpp"

namespace Palvenor::Platform {
namespace {

class FontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = fonts.OpenFont(LUMIRADEL_TEST_FONT);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so font isn't used unless it
    // was opened.
    ASSERT_TRUE(opened);
    font = *opened;
  }
  SdlFontRasterizer fonts;
  Engine::FontId font = 0;
};

TEST_F(FontsTest, GlyphsComeAtTheAskedSizeWithTheirPlaceOnTheBaseline) {
  const Engine::FontMetrics metrics = fonts.Metrics(font, 40);
  EXPECT_GT(metrics.ascent, 20);
  EXPECT_GT(metrics.descent, 0);
  EXPECT_GE(metrics.lineHeight, metrics.ascent + metrics.descent);

  const auto small = fonts.RenderGlyph(font, 20, 0, U'H');
  const auto large = fonts.RenderGlyph(font, 40, 0, U'H');
  ASSERT_TRUE(small && large);
  EXPECT_NEAR(large->height, 2 * small->height, 2);  // rasterised at size, not scaled
  // The coverage holds one value per pixel.
  EXPECT_EQ(large->coverage.size(), static_cast<std::size_t>(large->width * large->height));
  EXPECT_EQ(large->top, large->height);  // H stands on the baseline
  EXPECT_GT(large->advance, large->width);

  const auto g = fonts.RenderGlyph(font, 40, 0, U'g');
  ASSERT_TRUE(g);
  EXPECT_LT(g->top, g->height);  // a descender reaches below the baseline
  // top counts up from the baseline, so height - top is the part below it: a glyph 28 high with
  // top 20 reaches 8 below.
  EXPECT_NEAR(g->height - g->top, metrics.descent, 2);

  const auto space = fonts.RenderGlyph(font, 40, 0, U' ');
  ASSERT_TRUE(space);
  EXPECT_EQ(space->width, 0);
  EXPECT_GT(space->advance, 0);
}

// An outline of 3 moves the left edge 3 outwards and the top 3 up, and adds 6 to width and height.
// The advance stays as it was, so outlined and plain text are spaced alike.
TEST_F(FontsTest, OutlinesSurroundTheBodyByTheirWidth) {
  constexpr int kOutline = 3;
  for (char32_t c : {U'A', U'j', U'.'}) {
    const auto body = fonts.RenderGlyph(font, 40, 0, c);
    const auto outline = fonts.RenderGlyph(font, 40, kOutline, c);
    ASSERT_TRUE(body && outline);
    EXPECT_NEAR(outline->left, body->left - kOutline, 1) << char(c);
    EXPECT_NEAR(outline->top, body->top + kOutline, 1) << char(c);
    EXPECT_NEAR(outline->width, body->width + 2 * kOutline, 1) << char(c);
    EXPECT_NEAR(outline->height, body->height + 2 * kOutline, 1) << char(c);
    EXPECT_FLOAT_EQ(outline->advance, body->advance);
  }
}

TEST_F(FontsTest, BadRequestsGiveNothing) {
  EXPECT_FALSE(fonts.OpenFont("/nonexistent/font.ttf"));
  // font + 1 was not opened here. RenderGlyph answers with an empty optional, Metrics with a zero
  // line height.
  EXPECT_FALSE(fonts.RenderGlyph(font + 1, 40, 0, U'A'));
  EXPECT_FALSE(fonts.RenderGlyph(font, 0, 0, U'A'));
  EXPECT_FALSE(fonts.RenderGlyph(font, 40, 0, U'\U0001F600'));  // not in the font
  EXPECT_EQ(fonts.Metrics(font + 1, 40).lineHeight, 0);
  EXPECT_EQ(fonts.Kerning(font, 40, U'A', U'A'), 0);
}

}  // namespace
}  // namespace Palvenor::Platform
