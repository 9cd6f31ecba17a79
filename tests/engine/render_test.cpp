/*
 * Draws small scenes into a 1080 by 1920 list and checks the order, the pixel positions, the
 * batches and the clip rectangles that come out. World units equal pixels here and the camera
 * looks at the origin, so a world point (x, y) lands on pixel (540 + x, 960 - y). Layers must be
 * named and the sprite registered before the renderers refer to them, and Draw can follow without
 * running a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"

using namespace Palvenor::Engine;

TEST(Render, SpritesSortByLayerThenOrderAndLandWhereTheCameraSees) {
  World world;
  auto& render = world.AddSystem<RenderSystem>(world);
  render.SetSortingLayers({"Default", "Board", "Pieces"});
  render.Sprites().Add(
      {.name = "Gem", .texture = 7, .textureSize = {64, 64}, .pixels = {0, 0, 64, 64}});
  auto& cameraObject = world.CreateObject("Camera");
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 960;

  auto& top = world.CreateObject("top");
  auto& topSprite = top.AddComponent<SpriteRenderer>("Gem");
  // Created first but on the later layer, so creation order alone would give the wrong picture.
  topSprite.SetSortingLayer("Pieces");
  auto& bottom = world.CreateObject("bottom");
  bottom.GetTransform().SetLocalPosition({100, 0});
  auto& bottomSprite = bottom.AddComponent<SpriteRenderer>("Gem");
  bottomSprite.SetSortingLayer("Board");
  bottomSprite.SetSortingOrder(50);

  DrawList list;
  world.Draw(list, {1080, 1920});
  // Two sprites of four corners each. Vertices 0 to 3 belong to the sprite drawn first, 4 to 7 to
  // the second.
  ASSERT_EQ(list.vertices.size(), 8u);
  // The board sprite comes first despite its higher order; it sits 100 units right of centre.
  EXPECT_FLOAT_EQ(list.vertices[0].position.x, 540 + 100 - 32);
  EXPECT_FLOAT_EQ(list.vertices[0].position.y, 960 - 32);
  EXPECT_FLOAT_EQ(list.vertices[4].position.x, 540 - 32);
  // Different layers do not split a batch by themselves; texture and clip are the same for both
  // sprites.
  EXPECT_EQ(list.batches.size(), 1u) << "one texture, one batch";
}

TEST(Render, ALayersClipHoldsItsSpritesInsideAWorldRectangleAndLeavesOtherLayersWhole) {
  World world;
  auto& render = world.AddSystem<RenderSystem>(world);
  render.SetSortingLayers({"Default", "Board", "Pieces"});
  render.Sprites().Add(
      {.name = "Gem", .texture = 7, .textureSize = {64, 64}, .pixels = {0, 0, 64, 64}});
  world.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 960;
  world.CreateObject("piece").AddComponent<SpriteRenderer>("Gem").SetSortingLayer("Pieces");
  world.CreateObject("cell").AddComponent<SpriteRenderer>("Gem").SetSortingLayer("Board");

  // A rectangle from the centre up: world y grows upwards, pixel y downwards.
  render.SetLayerClip("Pieces", LayerClip{.bounds = {-100, 0, 200, 100}});
  DrawList clipped;
  world.Draw(clipped, {1080, 1920});
  ASSERT_EQ(clipped.batches.size(), 2u);
  // A negative width marks a batch without a clip, as a width of 0 would be a real, empty
  // rectangle.
  EXPECT_LT(clipped.batches[0].clip.width, 0) << "the board's layer is not clipped";
  // The left edge is 540 - 100 = 440. The top edge is world y 0 + 100, which is pixel 960 - 100 =
  // 860.
  EXPECT_EQ(clipped.batches[1].clip, (ClipRect{440, 860, 200, 100}));

  render.SetLayerClip("Pieces", std::nullopt);
  DrawList whole;
  world.Draw(whole, {1080, 1920});
  // With the clip gone both sprites share texture and state again, so the two batches merge into
  // one.
  ASSERT_EQ(whole.batches.size(), 1u);
  EXPECT_LT(whole.batches[0].clip.width, 0);
}

TEST(Render, ALayersClipStepsDownWhereAColumnStartsLowerAndOnlyForWhatReachesAboveIt) {
  World world;
  auto& render = world.AddSystem<RenderSystem>(world);
  render.SetSortingLayers({"Default", "Pieces"});
  render.Sprites().Add(
      {.name = "Gem", .texture = 7, .textureSize = {64, 64}, .pixels = {0, 0, 64, 64}});
  world.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 960;
  auto gem = [&](const char* name, glm::vec2 at) {
    auto& object = world.CreateObject(name);
    object.GetTransform().SetLocalPosition(at);
    object.AddComponent<SpriteRenderer>("Gem").SetSortingLayer("Pieces");
  };
  // The rectangle reaches up to 200; the column from x 0 to 64 starts at 100.
  render.SetLayerClip("Pieces",
                      LayerClip{.bounds = {-128, -200, 256, 400}, .columns = {{0, 64, 100}}});
  // A gem reaches 32 units from its centre, so this one tops out at 68 + 32 = 100, level with the
  // column's top, and needs no cut.
  gem("resting in the low column", {32, 68});
  // Its top is at 142, which is 42 above where the column starts.
  gem("entering the low column", {32, 110});
  // Equally high, but it spans x -64 to 0 and merely touches the column's edge.
  gem("beside it, as high", {-32, 110});

  DrawList list;
  world.Draw(list, {1080, 1920});
  // The first and last gem have equal clips, yet cannot share a batch because the entering gem is
  // drawn between them.
  ASSERT_EQ(list.batches.size(), 3u) << "only the entering gem is cut apart";
  const ClipRect board{540 - 128, 960 - 200, 256, 400};
  // The full rectangle starts at world y 200, pixel 760, and is 400 high. The column's version
  // starts at world y 100, pixel 860, and keeps the 300 units down to -200.
  EXPECT_EQ(list.batches[0].clip, board);
  EXPECT_EQ(list.batches[1].clip, (ClipRect{540 - 128, 960 - 100, 256, 300}))
      << "cut at its column's top";
  EXPECT_EQ(list.batches[2].clip, board);
}
