/*
 * Fills, empties and refills object pools in a world whose frames are stepped by hand. The fixture
 * registers three templates and makes a spark pool of size two without filling it, so a test
 * chooses between Initialize and starting empty. Copies then go out through GetObject and come
 * back through ReturnObject, Reset or their own AutoKillPooled timer, while WaitingCount and the
 * pool object's children show where they are. SetFillOnDemand is called on the class, not on one
 * pool, so a test that turns it on has to turn it off again.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/object_pool.hpp"

namespace Palvenor::Core {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr const char* kSpark = "Test/Spark";
constexpr const char* kFading = "Test/FadingSpark";
constexpr const char* kTold = "Test/ToldSpark";

// Writes down the steps of its life.
class Steps : public Engine::Component {
  LUMI_COMPONENT(Steps)
 public:
  // Every step ends in a space, so the expected strings must end in one too.
  std::string told;

 protected:
  void Awake() override { told += "awake "; }
  void OnEnable() override { told += "on "; }
  void OnDisable() override { told += "off "; }
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() {
    world.RegisterTemplate(
        kSpark, [](Engine::GameObject& root) { root.GetWorld().CreateObject("Glow", &root); });
    world.RegisterTemplate(kFading,
                           [](Engine::GameObject& root) { root.AddComponent<AutoKillPooled>(); });
    world.RegisterTemplate(kTold, [](Engine::GameObject& root) { root.AddComponent<Steps>(); });
    pool = &Pool(kSpark, 2);
  }

  ObjectPool& Pool(const char* templateName, int size) {
    auto& pool = world.CreateObject(std::string(templateName) + "Pool").AddComponent<ObjectPool>();
    // The fields are set after the component is added, so the pool can only be filled once this
    // has returned.
    pool.templateName = templateName;
    pool.initialSize = size;
    return pool;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(kFrame, {});
  }

  Engine::World world;
  ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, CopiesComeBackLastInFirstOutAndAnEmptyPoolGrows) {
  pool->Initialize();
  pool->Initialize();
  EXPECT_EQ(pool->WaitingCount(), 4u) << "each call adds as many again";
  for (auto& copy : pool->GetGameObject().Children()) EXPECT_FALSE(copy->ActiveSelf());

  std::vector<Engine::GameObject*> out;
  // Four copies wait, so the first four calls use them up and the fifth finds the pool empty.
  for (int i = 0; i < 5; ++i) out.push_back(&pool->GetObject());
  EXPECT_EQ(pool->GetGameObject().ChildCount(), 5u) << "the fifth was made on demand";
  EXPECT_TRUE(out.back()->ActiveSelf());
  EXPECT_EQ(out.back()->GetComponent<PooledObject>()->pool, pool);

  pool->ReturnObject(*out[0]);
  pool->ReturnObject(*out[1]);
  pool->ReturnObject(*out[1]);
  EXPECT_EQ(pool->WaitingCount(), 2u) << "a copy returned twice waits once";
  // Copy 0 went back first and copy 1 last, so copy 1 comes out first.
  EXPECT_EQ(&pool->GetObject(), out[1]);
  EXPECT_EQ(&pool->GetObject(), out[0]);
  EXPECT_EQ(pool->GetGameObject().ChildCount(), 5u);
}

TEST_F(ObjectPoolTest, OnDemandTheFillsCopiesAreMadeWhenFirstHandedOutAsIfMadeWithTheFill) {
  ObjectPool::SetFillOnDemand(true);
  auto& told = Pool(kTold, 2);
  told.Initialize();
  // The switch is already off when the copies are asked for, yet they are still made late: what
  // counts is its value during Initialize.
  ObjectPool::SetFillOnDemand(false);
  EXPECT_EQ(told.GetGameObject().ChildCount(), 0u) << "nothing is made before it is needed";
  EXPECT_EQ(told.WaitingCount(), 2u);
  // The last place of the fill is handed out first, so this copy is made first and still has to
  // end up as child 1, behind the one made after it.
  auto& last = told.GetObject();
  auto& first = told.GetObject();
  auto& beyond = told.GetObject();
  const auto& children = told.GetGameObject().Children();
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0].get(), &first) << "where the fill would have put it";
  EXPECT_EQ(children[1].get(), &last);
  EXPECT_EQ(children[2].get(), &beyond) << "made beyond the fill, after it";
  // A copy of the fill wakes, goes on, is put away and goes on again when handed out. One made
  // beyond the fill never waits, so it has no "off on" in the middle.
  EXPECT_EQ(first.GetComponent<Steps>()->told, "awake on off on ");
  EXPECT_EQ(beyond.GetComponent<Steps>()->told, "awake on ");

  ObjectPool::SetFillOnDemand(true);
  auto& unknown = Pool("Test/Unknown", 1);
  EXPECT_THROW(unknown.Initialize(), std::runtime_error) << "a missing template fails at the fill";
  ObjectPool::SetFillOnDemand(false);
}

TEST_F(ObjectPoolTest, ResetTakesBackEveryCopyStillOut) {
  pool->Initialize();
  pool->Reset();
  EXPECT_EQ(pool->WaitingCount(), 2u) << "nothing was out";
  pool->GetObject();
  pool->GetObject();
  pool->GetObject();
  pool->Reset();
  EXPECT_EQ(pool->WaitingCount(), 3u);
  for (auto& copy : pool->GetGameObject().Children()) EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(ObjectPoolTest, ACopyGoesBackWithoutItsTweensAndTimers) {
  auto& copy = pool->GetObject();
  auto& glow = *copy.FindChild("Glow");
  bool called = false;
  world.Tweens().Move(copy, {300, 0}, 1);
  world.Tweens().DelayedCall(
      0.5, [&] { called = true; }, &glow);
  // Six frames are 0.1 s, so both the 1 s move and the 0.5 s call are still pending when the copy
  // goes back. The 60 frames after that would carry both past their end.
  Step(6);
  pool->ReturnObject(copy);
  EXPECT_FALSE(world.Tweens().IsTweening(copy));
  EXPECT_FALSE(world.Tweens().IsTweening(glow));
  glm::vec2 left = copy.GetTransform().LocalPosition();
  Step(60);
  EXPECT_FALSE(called);
  EXPECT_EQ(copy.GetTransform().LocalPosition(), left) << "nothing moves it in the pool";
}

TEST_F(ObjectPoolTest, AnAutoKilledCopyGoesBackWhenItsTimeIsUpAndCountsAfreshWhenOutAgain) {
  auto& fading = Pool(kFading, 1);
  fading.Initialize();
  // Adding 0.5 rounds to the nearest frame, since the cast alone cuts off: a quotient of 119.99
  // has to give 120, not 119.
  const int lifetimeFrames = static_cast<int>(AutoKillPooled::kDefaultSeconds / kFrame + 0.5);
  // The second round fails if the time spent out in the first is still counted.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto& copy = fading.GetObject();
    Step(lifetimeFrames - 1);
    EXPECT_TRUE(copy.ActiveSelf());
    Step(1);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(fading.WaitingCount(), 1u);
  }
}

}  // namespace
}  // namespace Palvenor::Core
