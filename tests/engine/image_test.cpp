#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/image.hpp"

using namespace Palvenor::Engine;

namespace {

constexpr ImageSize kScreen{1080, 1920};

// A screen canvas at its reference size, so one canvas unit is one pixel, and an image of
// 300 x 200 in its middle. Vertices are read back in the image's local space (y up).
struct ImageScene {
  World world;
  RenderSystem& render = world.AddSystem<RenderSystem>(world);
  GameObject& canvas = world.CreateObject("Canvas");
  GameObject& object = world.CreateObject("Image", &canvas);
  Image& image;
  DrawList list;

  ImageScene() : image(object.AddComponent<Image>("Panel")) {
    canvas.AddComponent<Canvas>();
    object.GetTransform().SetSizeDelta({300, 200});
    // 60 x 60 on a 256 page, 20 page pixels of border all round, two page pixels a unit.
    render.Sprites().Add({.name = "Panel",
                          .texture = 3,
                          .textureSize = {256, 256},
                          .pixels = {0, 0, 60, 60},
                          .border = {20, 20, 20, 20},
                          .pixelsPerUnit = 2});
  }
  std::vector<glm::vec2> Corners() {
    world.Draw(list, kScreen);
    std::vector<glm::vec2> result;
    for (auto& v : list.vertices) result.push_back({v.position.x - 540, 960 - v.position.y});
    return result;
  }
  // Area of the drawn quads (each a convex polygon, possibly with a repeated corner).
  float Area() {
    auto corners = Corners();
    float area = 0;
    for (std::size_t q = 0; q + 3 < corners.size(); q += 4)
      for (int i = 0; i < 4; ++i) {
        glm::vec2 a = corners[q + i], b = corners[q + (i + 1) % 4];
        area += (a.x * b.y - b.x * a.y) / 2;
      }
    return std::abs(area);
  }
};

std::set<float> Coordinates(const std::vector<glm::vec2>& corners, bool x) {
  std::set<float> result;
  for (auto& c : corners) result.insert(std::round((x ? c.x : c.y) * 100) / 100);
  return result;
}

}  // namespace

TEST(Image, NineSliceKeepsBordersAndScalesThemWithTheMultiplier) {
  struct Case {
    float multiplier;
    bool fillCenter;
    glm::vec2 size;
    std::set<float> xs, ys;
    std::size_t quads;
  };
  // The border is 20 page pixels at 2 pixels a unit: 10 units, 5 at a multiplier of 2.
  const Case cases[] = {
      {1, true, {300, 200}, {-150, -140, 140, 150}, {-100, -90, 90, 100}, 9},
      {2, true, {300, 200}, {-150, -145, 145, 150}, {-100, -95, 95, 100}, 9},
      {1, false, {300, 200}, {-150, -140, 140, 150}, {-100, -90, 90, 100}, 8},
      // Narrower than both borders: they shrink in proportion and the middle column vanishes.
      {1, true, {10, 200}, {-5, 0, 5}, {-100, -90, 90, 100}, 6},
  };
  for (const Case& c : cases) {
    ImageScene scene;
    scene.image.type = Image::Type::Sliced;
    scene.image.pixelsPerUnitMultiplier = c.multiplier;
    scene.image.fillCenter = c.fillCenter;
    scene.object.GetTransform().SetSizeDelta(c.size);
    auto corners = scene.Corners();
    EXPECT_EQ(corners.size(), c.quads * 4) << c.multiplier << " " << c.fillCenter;
    EXPECT_EQ(Coordinates(corners, true), c.xs);
    EXPECT_EQ(Coordinates(corners, false), c.ys);
  }
  // Texture coordinates of the lower-left corner cell stop at the border: 20 of 256 pixels.
  ImageScene scene;
  scene.image.type = Image::Type::Sliced;
  scene.Corners();
  std::set<float> us;
  for (int i = 0; i < 4; ++i) us.insert(scene.list.vertices[i].uv.x);
  EXPECT_EQ(us, (std::set<float>{0, 20.f / 256}));
}

TEST(Image, RadialFillCoversItsShareWithoutStretchingTheTexture) {
  struct Case {
    float amount;
    std::size_t quads;
    float area;  // share of the rectangle
  };
  // A square, so that the partial wedge of 0.6 (36 degrees of its third quadrant) is exact.
  const float wedge = std::tan(0.4f * std::numbers::pi_v<float> / 2) / 8;
  const Case cases[] = {{0, 0, 0}, {0.25f, 1, 0.25f}, {0.6f, 3, 0.5f + wedge}, {1, 4, 1}};
  for (const Case& c : cases) {
    ImageScene scene;
    scene.image.type = Image::Type::Filled;
    scene.image.fillMethod = Image::FillMethod::Radial360;
    scene.image.fillAmount = c.amount;
    scene.object.GetTransform().SetSizeDelta({200, 200});
    EXPECT_NEAR(scene.Area() / (200 * 200), c.area, 1e-4) << c.amount;
    EXPECT_EQ(scene.list.vertices.size(), c.quads * 4) << c.amount;
    // Each corner samples the texture where it lies on the sprite: 60 page pixels across.
    for (auto& v : scene.list.vertices)
      EXPECT_NEAR(v.uv.x, (v.position.x - 440) / 200 * 60 / 256, 1e-5);
  }
  // A quarter from the bottom, clockwise, is the lower-left quadrant; anticlockwise the right.
  for (bool clockwise : {true, false}) {
    ImageScene scene;
    scene.image.type = Image::Type::Filled;
    scene.image.fillMethod = Image::FillMethod::Radial360;
    scene.image.fillClockwise = clockwise;
    scene.image.fillAmount = 0.25f;
    for (auto& corner : scene.Corners()) {
      EXPECT_LE(corner.y, 0);
      EXPECT_TRUE(clockwise ? corner.x <= 0 : corner.x >= 0) << corner.x;
    }
  }
}

TEST(Image, LinearFillCutsFromItsOriginAndAMissingSpriteIsAPlainRectangle) {
  struct Case {
    Image::FillMethod method;
    int origin;
    std::set<float> xs, ys;
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, {-150, -60}, {-100, 100}},
      {Image::FillMethod::Horizontal, 1, {60, 150}, {-100, 100}},
      {Image::FillMethod::Vertical, 1, {-150, 150}, {40, 100}},
  };
  for (const Case& c : cases) {
    ImageScene scene;
    scene.image.type = Image::Type::Filled;
    scene.image.fillMethod = c.method;
    scene.image.fillOrigin = c.origin;
    scene.image.fillAmount = 0.3f;
    auto corners = scene.Corners();
    EXPECT_EQ(Coordinates(corners, true), c.xs);
    EXPECT_EQ(Coordinates(corners, false), c.ys);
  }
  ImageScene scene;
  scene.image.SetSprite("Nowhere");
  scene.image.color = Color::FromHex(0xff0000);
  auto corners = scene.Corners();
  ASSERT_EQ(corners.size(), 4u);
  EXPECT_EQ(scene.list.batches[0].texture, kNoTexture);
  EXPECT_EQ(scene.list.vertices[0].color, (Rgba8{255, 0, 0, 255}));
  // Loading the picture later is noticed.
  scene.render.Sprites().Add({.name = "Nowhere", .texture = 9, .pixels = {0, 0, 1, 1}});
  scene.Corners();
  EXPECT_EQ(scene.list.batches[0].texture, 9u);
}

TEST(Image, PreserveAspectFitsTheSpriteInsideItsRectangle) {
  ImageScene scene;  // a square sprite in a 300 x 200 rectangle
  scene.image.preserveAspect = true;
  auto corners = scene.Corners();
  EXPECT_EQ(Coordinates(corners, true), (std::set<float>{-100, 100}));
  EXPECT_EQ(Coordinates(corners, false), (std::set<float>{-100, 100}));
}
