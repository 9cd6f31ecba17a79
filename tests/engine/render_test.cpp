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
  topSprite.SetSortingLayer("Pieces");
  auto& bottom = world.CreateObject("bottom");
  bottom.GetTransform().SetLocalPosition({100, 0});
  auto& bottomSprite = bottom.AddComponent<SpriteRenderer>("Gem");
  bottomSprite.SetSortingLayer("Board");
  bottomSprite.SetSortingOrder(50);

  DrawList list;
  world.Draw(list, {1080, 1920});
  ASSERT_EQ(list.vertices.size(), 8u);
  // The board sprite comes first despite its higher order; it sits 100 units right of centre.
  EXPECT_FLOAT_EQ(list.vertices[0].position.x, 540 + 100 - 32);
  EXPECT_FLOAT_EQ(list.vertices[0].position.y, 960 - 32);
  EXPECT_FLOAT_EQ(list.vertices[4].position.x, 540 - 32);
  EXPECT_EQ(list.batches.size(), 1u) << "one texture, one batch";
}
