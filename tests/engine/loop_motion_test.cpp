/*
 * Steps a world by fixed times and checks the poses that Breathe, Bob and Spin give an object.
 * Each test also switches the object off and expects its rest pose back.
 */
#include <gtest/gtest.h>

#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"

using namespace Palvenor::Engine;

TEST(LoopMotion, PosesFollowTimeAndRestWhenSwitchedOff) {
  World world;
  auto& star = world.CreateObject("star");
  star.GetTransform().SetLocalPosition({10, 20});
  auto& breathe = star.AddComponent<Breathe>();
  // Five frames of 0.1 s are a quarter of the 2 s period, where the swing peaks: scale 1 + 0.1 and
  // height 20 + 5. Spin has turned 0.5 * 90 = 45 degrees.
  breathe.period = 2;
  breathe.amount = 0.1f;
  auto& bob = star.AddComponent<Bob>();
  bob.period = 2;
  bob.height = 5;
  star.AddComponent<Spin>().degreesPerSecond = 90;

  for (int i = 0; i < 5; ++i) world.Frame(0.1, {});  // a quarter of the loop
  Transform& t = star.GetTransform();
  EXPECT_NEAR(t.LocalScale().x, 1.1f, 1e-4);
  EXPECT_NEAR(t.LocalPosition().y, 25, 1e-4);
  EXPECT_NEAR(t.LocalRotation(), 45, 1e-3);
  EXPECT_EQ(LoopMotionSystem::Of(world).RunningCount(), 3u);

  star.SetActive(false);
  EXPECT_EQ(LoopMotionSystem::Of(world).RunningCount(), 0u) << "nothing is visited while off";
  // No frame runs after SetActive, so switching off must itself restore the pose, and exactly,
  // since these checks allow no tolerance.
  EXPECT_EQ(t.LocalScale(), glm::vec2(1, 1));
  EXPECT_EQ(t.LocalPosition(), glm::vec2(10, 20));
  EXPECT_EQ(t.LocalRotation(), 0);
}

TEST(LoopMotion, AMoveFromOutsideGivesANewRest) {
  World world;
  auto& button = world.CreateObject("button");
  button.GetTransform().SetLocalPosition({0, 0});
  auto& bob = button.AddComponent<Bob>();
  bob.period = 2;
  bob.height = 5;
  for (int i = 0; i < 5; ++i) world.Frame(0.1, {});  // a quarter: 5 above rest
  Transform& t = button.GetTransform();
  ASSERT_NEAR(t.LocalPosition().y, 5, 1e-4);

  // Moving the object changes its rest but not its phase: the loop goes on from a quarter to a
  // half, then to three quarters.
  t.SetLocalPosition({40, -100});  // a layout places it below its first place
  world.Frame(0.5, {});            // half a loop on: back at rest height
  EXPECT_NEAR(t.LocalPosition().x, 40, 1e-4);
  EXPECT_NEAR(t.LocalPosition().y, -100, 1e-3) << "the motion goes on around the new place";
  world.Frame(0.5, {});  // three quarters: 5 below
  EXPECT_NEAR(t.LocalPosition().y, -105, 1e-3);

  button.SetActive(false);
  EXPECT_EQ(t.LocalPosition(), glm::vec2(40, -100));
}
