/*
 * Draws small lists of rectangles through the SDL renderer into a surface in memory, then reads
 * single pixels back to see what was drawn. Before each renderer test the fixture opens a 64x64
 * surface; the test fills the shared draw list, calls Render and compares pixels on both sides of
 * an edge. The picture tests write their own PNG files into a temporary folder first, so they
 * depend on no asset. The alpha bleed tests need no renderer: they work on plain byte arrays,
 * first with fixed values and then against a slow reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>

#include "platform/sdl/alpha_bleed.hpp"
#include "platform/sdl/pointer_input.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "test_support.hpp"

namespace Palvenor::Platform {
namespace {
using Engine::BlendMode;
using Engine::ClipRect;
using Testing::AddRect;
using Testing::Near;
using Testing::PixelAt;
using Testing::Rgba8;

// Differs from black, so a pixel nobody drew can be told from one that a tint turned black.
constexpr Rgba8 kClear{10, 20, 30, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(64, 64); }
  void Open(int width, int height) {
    // The old renderer draws into the old surface through a bare pointer, so it has to go before
    // the surface is replaced.
    renderer.reset();
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer = SdlRenderer::ForSurface(surface.get());
    ASSERT_TRUE(renderer);
    list.clearColor = kClear;
  }
  Rgba8 At(int x, int y) { return PixelAt(surface.get(), x, y); }

  // Members are destroyed in reverse order, so the surface must stay declared before the renderer
  // that points to it.
  SurfaceHandle surface;
  std::unique_ptr<SdlRenderer> renderer;
  Engine::DrawList list;
  Testing::TempDir dir;
};

TEST_F(RendererTest, DrawsTexturedUntexturedClippedAndAdditiveBatches) {
  // Texture: left half blue, right half yellow, 8x8, drawn one texel a pixel.
  std::vector<std::uint8_t> pixels;
  // The texels go row by row, so i % 8 is the column: i = 12 is column 4 of the second row and
  // yellow.
  for (int i = 0; i < 64; ++i) {
    const bool left = i % 8 < 4;
    pixels.insert(pixels.end(), {std::uint8_t(left ? 0 : 255), std::uint8_t(left ? 0 : 255),
                                 std::uint8_t(left ? 255 : 0), 255});
  }
  const Engine::TextureId texture = renderer->CreateTexture(8, 8, pixels);
  ASSERT_NE(texture, Engine::kNoTexture);

  AddRect(list, 0, 0, 16, 16, kRed);
  // Adds to the red below it: (255, 0, 0) + (0, 0, 100) gives the (255, 0, 100) expected at (4,
  // 4).
  AddRect(list, 0, 0, 8, 8, {0, 0, 100, 255}, 0, {}, BlendMode::Additive);
  AddRect(list, 32, 0, 8, 8, kWhite, texture);
  // Tinting multiplies by channel. Blue times red is black, seen at x = 50 (texel column 2);
  // yellow times red is red, seen at x = 54 (column 6).
  AddRect(list, 48, 0, 8, 8, {255, 0, 0, 255}, texture);  // vertex colour tints the texture
  // The clip leaves columns 8 to 23 and rows 40 to 47, so the checks at 7, 24 and row 48 lie one
  // pixel outside it.
  AddRect(list, 0, 32, 64, 32, kWhite, 0, ClipRect{8, 40, 16, 8});
  AddRect(list, 32, 16, 16, 16, {0, 0, 255, 128});
  ASSERT_EQ(list.batches.size(), 5u);  // the tinted quad joins its texture's batch
  renderer->Render(list);

  EXPECT_TRUE(Near(At(12, 12), kRed));
  EXPECT_TRUE(Near(At(4, 4), {255, 0, 100, 255}));
  EXPECT_TRUE(Near(At(33, 4), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(At(38, 4), {255, 255, 0, 255}));
  EXPECT_TRUE(Near(At(54, 4), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(50, 4), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(At(10, 42), kWhite));
  EXPECT_TRUE(Near(At(23, 47), kWhite));
  EXPECT_TRUE(Near(At(7, 42), kClear));
  EXPECT_TRUE(Near(At(24, 42), kClear));
  EXPECT_TRUE(Near(At(10, 48), kClear));
  // Alpha 128 is about 0.502, so blue becomes 255 * 0.502 + 30 * 0.498, about 142, and red 10 *
  // 0.498, about 5. The wider tolerance allows for rounding in the blend.
  EXPECT_TRUE(Near(At(40, 24), {5, 10, 142, 255}, 3));
  EXPECT_TRUE(Near(At(60, 60), kClear));
}

TEST_F(RendererTest, SkipsBrokenBatchesAndUnknownTextures) {
  AddRect(list, 0, 0, 8, 8, kRed, 999);
  AddRect(list, 8, 0, 8, 8, kRed);
  // Claims 600 indices from 0, far more than the two quads supply. Drawing even the part that
  // exists would paint the first quad plain red and fail the check at (4, 4).
  list.batches.push_back({0, {}, BlendMode::Alpha, 0, 600});
  // Taken before the insert, so that the next batch starts exactly at the bad indices.
  const auto first = static_cast<std::uint32_t>(list.indices.size());
  list.indices.insert(list.indices.end(), {99, 99, 99});  // past the vertices
  list.batches.push_back({0, {}, BlendMode::Alpha, first, 3});
  renderer->Render(list);
  EXPECT_TRUE(Near(At(4, 4), kClear));
  // The sound quad between the broken batches must still appear: one bad batch does not cost the
  // frame.
  EXPECT_TRUE(Near(At(12, 4), kRed));
}

TEST_F(RendererTest, LoadsPicturesAndSavesScreenshots) {
  SurfaceHandle png(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(png.get(), nullptr, SDL_MapRGBA(png->format, 0, 200, 0, 255));
  ASSERT_EQ(IMG_SavePNG(png.get(), (dir / "green.png").c_str()), 0);

  Engine::ImageSize size;
  const Engine::TextureId texture = renderer->LoadTexture(dir / "green.png", size);
  ASSERT_NE(texture, Engine::kNoTexture);
  EXPECT_EQ(size.width, 4);
  EXPECT_EQ(size.height, 2);
  EXPECT_EQ(renderer->LoadTexture(dir / "missing.png", size), Engine::kNoTexture);

  // Drawn at the picture's own 4x2 size, it covers columns 10 to 13 and rows 10 and 11, which is
  // why (11, 11) is probed.
  AddRect(list, 10, 10, 4, 2, kWhite, texture);
  renderer->Render(list);
  ASSERT_TRUE(renderer->SaveScreenshot(dir / "shot.png"));
  SurfaceHandle shot = Testing::LoadPng(dir / "shot.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 64);
  EXPECT_TRUE(Near(PixelAt(shot.get(), 11, 11), {0, 200, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(shot.get(), 0, 0), kClear));

  renderer->DestroyTexture(texture);
  renderer->Render(list);  // a destroyed texture's batch is skipped, not a crash
  EXPECT_TRUE(Near(At(11, 11), kClear));
}

TEST_F(RendererTest, PicturesOfOneFrameAreReadTogetherEachIntoItsOwnTexture) {
  const std::vector<Rgba8> colours = {{0, 200, 0, 255}, {0, 0, 200, 255}, {200, 0, 0, 255}};
  std::vector<Engine::TextureId> textures;
  Engine::ImageSize size;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    SurfaceHandle png(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    const Rgba8 c = colours[i];
    SDL_FillRect(png.get(), nullptr, SDL_MapRGBA(png->format, c.r, c.g, c.b, c.a));
    const std::string path = dir / ("picture" + std::to_string(i) + ".png");
    ASSERT_EQ(IMG_SavePNG(png.get(), path.c_str()), 0);
    textures.push_back(renderer->LoadTexture(path, size));
  }
  // A file whose header reads but whose pixels do not: its size is known, its texture never is.
  {
    std::ifstream whole(dir / "picture0.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(whole)), {});
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // load. A PNG signature and header chunk take 33 bytes; 40 keeps the size but no whole pixel
    // data.
    std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, 40);
  }
  const Engine::TextureId cut = renderer->LoadTexture(dir / "cut.png", size);
  ASSERT_NE(cut, Engine::kNoTexture) << "read at its first use";
  EXPECT_EQ(size.width, 4);

  // The drawing order differs from the loading order, so a picture put into another's texture
  // would show the wrong colour.
  AddRect(list, 0, 0, 8, 8, kWhite, textures[2]);
  AddRect(list, 8, 0, 8, 8, kWhite, cut);
  AddRect(list, 16, 0, 8, 8, kWhite, textures[0]);
  AddRect(list, 24, 0, 8, 8, kWhite, textures[1]);
  renderer->Render(list);
  EXPECT_TRUE(Near(At(4, 4), colours[2]));
  EXPECT_TRUE(Near(At(12, 4), kClear)) << "the unreadable picture is skipped";
  EXPECT_TRUE(Near(At(20, 4), colours[0]));
  EXPECT_TRUE(Near(At(28, 4), colours[1]));
  renderer->Render(list);  // once read, each is drawn from its texture
  EXPECT_TRUE(Near(At(20, 4), colours[0]));
}

TEST_F(RendererTest, PortraitAreaKeepsMarginsAndOffsetsClipsAndScreenshots) {
  Open(80, 40);
  // The area is 3/4 of the height wide, 40 * 3 / 4 = 30, and centred: (80 - 30) / 2 = 25. It
  // covers columns 25 to 54.
  const SDL_Rect area = PortraitArea({80, 40});
  EXPECT_EQ(area.x, 25);
  EXPECT_EQ(area.w, 30);
  const Rgba8 margin{1, 2, 3, 255};
  renderer->SetOutputArea(area, margin);
  EXPECT_EQ(renderer->OutputSize().width, 30);

  // List coordinates start at the area's corner, so clip columns 0 to 9 land on surface columns 25
  // to 34.
  AddRect(list, 0, 0, 30, 40, kWhite, 0, ClipRect{0, 0, 10, 40});
  renderer->Render(list);
  EXPECT_TRUE(Near(At(24, 5), margin));
  EXPECT_TRUE(Near(At(25, 5), kWhite));
  EXPECT_TRUE(Near(At(34, 5), kWhite));
  EXPECT_TRUE(Near(At(35, 5), kClear));
  EXPECT_TRUE(Near(At(55, 5), margin));

  ASSERT_TRUE(renderer->SaveScreenshot(dir / "area.png"));
  SurfaceHandle shot = Testing::LoadPng(dir / "area.png");
  ASSERT_TRUE(shot);
  // The screenshot holds the area without its margins; its column 0 is surface column 25.
  EXPECT_EQ(shot->w, 30);
  EXPECT_TRUE(Near(PixelAt(shot.get(), 0, 5), kWhite));
  EXPECT_TRUE(Near(PixelAt(shot.get(), 29, 5), kClear));
}

TEST(AlphaBleed, TransparentPixelsTakeTheirNeighboursColourOnly) {
  std::vector<std::uint8_t> row = {200, 100, 50, 255, 0, 0, 0, 0, 0, 0, 0, 0};
  BleedIntoTransparent(row, 3, 1, 12);
  // The third pixel stays black because its only neighbour was transparent before the call; colour
  // spreads one pixel and alpha stays 0.
  EXPECT_EQ(row, (std::vector<std::uint8_t>{200, 100, 50, 255, 200, 100, 50, 0, 0, 0, 0, 0}));
}

// Every transparent pixel takes the mean colour of its opaque neighbours (of eight) as they were
// before, whatever the picture: checked against that rule written out plainly, on pictures with
// padding at the end of each row, opaque pixels on the edges and empty rows between.
TEST(AlphaBleed, MatchesTheRuleOnSparsePicturesWithPaddedRows) {
  auto reference = [](std::vector<std::uint8_t> in, int width, int height, int pitch) {
    // Reads come from the input and writes go to the copy, so a filled pixel never feeds the next
    // one.
    std::vector<std::uint8_t> out = in;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        if (in[y * pitch + x * 4 + 3] != 0) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny)
          for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx)
            if (in[ny * pitch + nx * 4 + 3] != 0) {
              for (int c = 0; c < 3; ++c) sum[c] += in[ny * pitch + nx * 4 + c];
              ++count;
            }
        // Without a visible neighbour the hidden colour is kept, which also avoids a division by
        // zero. The mean is cut down: 301 / 2 gives 150.
        if (count)
          for (int c = 0; c < 3; ++c) out[y * pitch + x * 4 + c] = sum[c] / count;
      }
    return out;
  };
  // A fixed seed gives the same pictures in each run, so a failure can be repeated.
  std::uint32_t state = 12345;
  auto next = [&] { return state = state * 1664525u + 1013904223u; };
  for (auto [width, height, density] :
       {std::tuple{37, 23, 9}, {1, 5, 2}, {6, 1, 3}, {64, 64, 60}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    const int pitch = width * 4 + 8;
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(pitch) * height);
    // The eight padding bytes of each row get random values too and are compared later, so a write
    // past the row's pixels fails the test.
    for (auto& byte : picture) byte = static_cast<std::uint8_t>(next() >> 24);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (next() % static_cast<std::uint32_t>(density) != 0 || y == height / 2)
          picture[y * pitch + x * 4 + 3] = 0;  // mostly transparent, one row wholly
    std::vector<std::uint8_t> bled = picture;
    BleedIntoTransparent(bled, width, height, pitch);
    EXPECT_EQ(bled, reference(picture, width, height, pitch));
  }
}

}  // namespace
}  // namespace Palvenor::Platform
