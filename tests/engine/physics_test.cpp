/*
 * Places box and circle colliders through moved, turned, scaled and parented transforms, then asks
 * which of them lie under given points. Hits are compared by object name and in order, so the
 * order of the results is checked too. A second round of queries follows after colliders have been
 * disabled, deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics2d.hpp"

using namespace Palvenor::Engine;

namespace {

std::vector<std::string> NamesAt(const World& world, glm::vec2 point) {
  std::vector<std::string> names;
  for (Collider2D* c : Physics2D::OverlapPointAll(world, point))
    names.push_back(c->GetGameObject().Name());
  return names;
}

}  // namespace

TEST(Physics2D, APointQueryFindsTheShapesUnderItAsTheirTransformsPlaceThem) {
  World world;
  auto& early = world.CreateObject("early");  // enabled before the physics existed
  early.AddComponent<CircleCollider2D>().radius = 10;
  early.GetTransform().SetLocalPosition({0, -400});
  world.AddSystem<Physics2D>(world);

  auto& box = world.CreateObject("box");
  box.AddComponent<BoxCollider2D>().size = {100, 100};
  auto& under = world.CreateObject("under");
  under.AddComponent<BoxCollider2D>().size = {40, 40};
  auto& turned = world.CreateObject("turned");
  turned.GetTransform().SetLocalPosition({300, 0});
  turned.GetTransform().SetLocalRotation(45);
  turned.AddComponent<BoxCollider2D>().size = {100, 100};
  auto& board = world.CreateObject("board");
  board.GetTransform().SetLocalPosition({0, 500});
  board.GetTransform().SetLocalScale(2);
  auto& piece = world.CreateObject("piece", &board);
  piece.AddComponent<BoxCollider2D>().size = {100, 100};
  auto& round = world.CreateObject("round");
  round.GetTransform().SetLocalPosition({-300, 0});
  auto& circle = round.AddComponent<CircleCollider2D>();
  circle.radius = 50;
  circle.offset = {20, 0};

  struct Case {
    glm::vec2 point;
    std::vector<std::string> hits;
  };
  // The turned box reaches 50 * 1.414 = 70.7 along x, so 60 is inside, while (45, 45) from its
  // centre is 63.6 out towards an edge only 50 away. The piece doubles its half size to 100, which
  // takes in x 90. The round one is centred on x -280: -235 is 45 away and inside, -335 is 55 away
  // and outside.
  const Case cases[] = {
      {{0, -405}, {"early"}},
      {{10, 10}, {"box", "under"}},
      {{40, 40}, {"box"}},
      {{60, 0}, {}},
      {{360, 0}, {"turned"}},  // along the diagonal of the turned box
      {{345, 45}, {}},         // outside its rotated edge
      {{90, 500}, {"piece"}},  // inside the scaled piece, outside its unscaled size
      {{-235, 0}, {"round"}},
      {{-335, 0}, {}},  // inside the radius round the origin, not round the offset centre
  };
  for (const Case& c : cases)
    EXPECT_EQ(NamesAt(world, c.point), c.hits) << c.point.x << ", " << c.point.y;

  // Three ways out of the physics are tried together: a disabled component, a switched-off parent
  // and a destroyed object. Of six colliders, early, turned and round remain.
  box.GetComponent<BoxCollider2D>()->SetEnabled(false);
  board.SetActive(false);
  world.Destroy(under);
  EXPECT_EQ(NamesAt(world, {10, 10}), std::vector<std::string>{});
  EXPECT_EQ(NamesAt(world, {90, 500}), std::vector<std::string>{});
  EXPECT_EQ(world.GetSystem<Physics2D>()->ColliderCount(), 3u);
}
