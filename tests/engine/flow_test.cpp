/*
 * Tests coroutine flows, tweens and reactive listeners. Time in a world moves only when Step runs
 * frames of a sixtieth of a second, so expectations are counted in frames: 6 for a delay of 0.1 s,
 * 60 for a second. Flows are either forgotten, leaving failures to the log, or kept as a Task
 * whose Result returns the value or throws the error.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/reactive/reactive.hpp"
#include "engine/tween/tween.hpp"

using namespace Palvenor::Engine;

namespace {

constexpr double kFrame = 1.0 / 60;

void Step(World& world, int frames = 1) {
  for (int i = 0; i < frames; ++i) world.Frame(kFrame, {});
}

// A component whose flows outlive it.
class Walker : public Component {
  LUMI_COMPONENT(Walker)
 public:
  int steps = 0;
  bool finished = false;
  Task<> Walk(int count) {
    for (int i = 0; i < count; ++i) {
      co_await Delay(0.1);
      ++steps;
    }
    finished = true;
  }
  Task<> WalkUntilDestroyed() {
    // Ten seconds is far longer than the test runs, so an early end can come only from the token.
    // The await then throws and the line after it is skipped.
    co_await Delay(10, DestroyToken());
    finished = true;
  }
};

// The token is copied into the flow, but reached is a bare pointer, so its target must still exist
// when the delay ends.
Task<int> Inner(CancellationToken token, int* reached) {
  co_await Delay(1, token);
  *reached = 1;
  co_return 5;
}

Task<int> Outer(CancellationToken token, int* reached, bool* cancelledSeen) {
  try {
    co_return co_await Inner(token, reached) + 1;
  } catch (const OperationCancelled&) {
    *cancelledSeen = true;
    // Passes the cancellation on to the caller. Without it the flow would run off its end with no
    // int to return.
    throw;
  }
}

Task<> Fail() {
  // Waiting first makes the failure happen inside a later frame, not in the call that starts the
  // flow.
  co_await NextFrame();
  throw std::runtime_error("broken");
}

}  // namespace

TEST(Flows, DelaysResumeOnTheFrameTheirTimeIsUp) {
  World world;
  auto& walker = world.CreateObject("w").AddComponent<Walker>();
  walker.Walk(2).Forget();
  Step(world, 5);
  EXPECT_EQ(walker.steps, 0);
  Step(world, 1);  // 6 frames of 1/60 s make 0.1 s
  EXPECT_EQ(walker.steps, 1);
  Step(world, 6);
  EXPECT_TRUE(walker.finished);
}

TEST(Flows, AMemberFlowKeepsRunningSafelyAfterItsObjectIsDestroyed) {
  World world;
  auto& object = world.CreateObject("w");
  auto& walker = object.AddComponent<Walker>();
  Ref<Walker> ref = walker;
  walker.Walk(3).Forget();
  world.Destroy(object);
  // Three delays of 0.1 s need 18 frames, so 40 leave ample time.
  Step(world, 40);  // the flow's own memory is kept; it finishes without touching freed memory
  EXPECT_FALSE(ref);
}

TEST(Flows, DestroyTokenEndsAFlowWithItsObject) {
  World world;
  auto& object = world.CreateObject("w");
  auto& walker = object.AddComponent<Walker>();
  // Kept rather than forgotten, so that its outcome can be read below.
  Task<> flow = walker.WalkUntilDestroyed();
  Step(world);
  world.Destroy(object);
  Step(world);
  ASSERT_TRUE(flow.IsDone());
  EXPECT_THROW(flow.Result(), OperationCancelled);
}

TEST(Flows, CancellationPassesThroughNestedFlows) {
  World world;
  CancellationSource source;
  int reached = 0;
  bool cancelledSeen = false;
  Task<int> flow = Outer(source.Token(), &reached, &cancelledSeen);
  // Ten frames are a sixth of the one-second delay, so Inner is still waiting when the cancel
  // comes.
  Step(world, 10);
  source.Cancel();
  Step(world);
  EXPECT_TRUE(flow.IsDone());
  EXPECT_TRUE(cancelledSeen);
  EXPECT_EQ(reached, 0);

  CancellationSource untouched;
  Task<int> second = Outer(untouched.Token(), &reached, &cancelledSeen);
  // One frame more than the full second. Inner returns 5 and Outer adds 1.
  Step(world, 61);
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(second.Result(), 6);
}

TEST(Flows, AForgottenFailureIsLoggedAndAnAwaitedOneReachesItsAwaiter) {
  World world;
  std::vector<std::string> errors;
  Log::SetErrorListener([&](const std::string& e) { errors.push_back(e); });
  Fail().Forget();
  Step(world, 2);
  Log::SetErrorListener(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken"), std::string::npos);

  // The same failure in a task that is kept is thrown again by Result.
  Task<> awaited = Fail();
  Step(world, 2);
  EXPECT_THROW(awaited.Result(), std::runtime_error);
}

TEST(Flows, TearingDownAWorldEndsSuspendedFlowsWithoutLeaks) {
  {
    // The inner block destroys the world before the count is read. After 3 frames, 0.05 s, none of
    // the delays is up, and Outer is suspended on a nested Inner, so a chain of flows has to be
    // released too.
    World world;
    auto& walker = world.CreateObject("w").AddComponent<Walker>();
    walker.Walk(100).Forget();
    CancellationSource never;
    int reached = 0;
    bool seen = false;
    Outer(never.Token(), &reached, &seen).Forget();
    Step(world, 3);
  }
  EXPECT_EQ(Detail::PromiseBase::LiveCount(), 0u);
}

TEST(Tweens, EasedMoveReachesItsEndAndCallsBack) {
  World world;
  auto& object = world.CreateObject("piece");
  bool completed = false;
  world.Tweens().Move(object, {0, -100}, 0.5).SetEase(Ease::InQuad).OnComplete([&] {
    completed = true;
  });
  // Half of the time squared is 0.25, and a quarter of -100 is -25.
  Step(world, 15);  // half way in time, a quarter of the way with ease-in-quad
  EXPECT_NEAR(object.GetTransform().LocalPosition().y, -25, 0.5);
  Step(world, 15);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, -100);
}

TEST(Tweens, YoyoLoopsAndKillsByObjectAndToken) {
  World world;
  auto& a = world.CreateObject("a");
  auto& b = world.CreateObject("b");
  auto& c = world.CreateObject("c");
  world.Tweens().Scale(a, {2, 2}, 0.1).SetLoops(2, LoopType::Yoyo);
  // Two loops of 0.1 s take 12 frames: 6 to grow and 6 to shrink back.
  Step(world, 12);
  EXPECT_FLOAT_EQ(a.GetTransform().LocalScale().x, 1) << "a ping-pong ends where it began";

  // This one never ends by itself and the next lasts a second, so after two frames both still run
  // and can be stopped, one by its object and one by its token.
  world.Tweens().Rotate(b, 90, 1).SetLoops(-1);
  CancellationSource level;
  world.Tweens().Move(c, {5, 5}, 1).SetLink(level.Token());
  Step(world, 2);
  EXPECT_TRUE(world.Tweens().IsTweening(b));
  EXPECT_EQ(world.Tweens().Kill(b), 1);
  EXPECT_FALSE(world.Tweens().IsTweening(b));
  level.Cancel();
  // The test gives the cancelled token a frame to take effect, whereas Kill is checked at once.
  Step(world);
  EXPECT_FALSE(world.Tweens().IsTweening(c));
}

TEST(Tweens, ATweenOnADestroyedObjectStopsWithoutCallingBack) {
  World world;
  auto& object = world.CreateObject("piece");
  bool completed = false;
  world.Tweens().Move(object, {1, 1}, 0.2).OnComplete([&] { completed = true; });
  Step(world, 3);
  world.Destroy(object);
  // The move would have taken 12 frames; 30 more pass its end, so a callback still pending would
  // have fired.
  Step(world, 30);
  EXPECT_FALSE(completed);
  EXPECT_EQ(world.Tweens().ActiveCount(), 0u);
}

TEST(Tweens, RepeatingDelayedCallFiresOncePerPeriod) {
  World world;
  int calls = 0;
  world.Tweens().DelayedCall(0.5, [&] { ++calls; }).SetLoops(-1);
  // Two seconds hold four periods of 0.5 s; the extra frame makes sure the last one is complete.
  Step(world, 60 * 2 + 1);
  EXPECT_EQ(calls, 4);
}

TEST(Reactive, ListenersMayUnsubscribeThemselvesAndOthersWhileCalled) {
  Subject<int> subject;
  std::vector<std::string> calls;
  // Declared ahead of the listeners because the first one disposes both by reference while it is
  // being called.
  Subscription first, second;
  first = subject.Subscribe(nullptr, [&](int) {
    calls.push_back("first");
    first.Dispose();
    second.Dispose();
  });
  second = subject.Subscribe(nullptr, [&](int) { calls.push_back("second"); });
  subject.Subscribe(nullptr, [&](int) {
    calls.push_back("third");
    // A listener added during a call waits for the next one: the first round has no "late", and
    // the second calls the one added in the first while adding another. The discarded handles do
    // not end these subscriptions.
    subject.Subscribe(nullptr, [&](int) { calls.push_back("late"); });
  });
  subject.OnNext(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  subject.OnNext(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

TEST(Reactive, ASubscriptionEndsWithItsOwner) {
  World world;
  ReactiveProperty<int> coins(10);
  auto& widget = world.CreateObject("coins");
  auto& owner = widget.AddComponent<Walker>();
  std::vector<int> seen;
  // Subscribing reports the current value at once, hence the 10. The second 12 changes nothing and
  // is not reported, and 15 comes after the owner is gone.
  coins.Subscribe(&owner, [&](int v) { seen.push_back(v); });
  coins.SetValue(12);
  coins.SetValue(12);
  world.Destroy(widget);
  coins.SetValue(15);
  EXPECT_EQ(seen, (std::vector<int>{10, 12}));
  EXPECT_EQ(coins.ListenerCount(), 0u);
}
