/*
 * Exercises the event list: bindings to component methods, plain callbacks and subscriptions tied
 * to an owner. Persistent bindings name a component and a method, so copying an object tree can
 * point them at the copy's own component, while a callback stays with the original. The tests also
 * change the list during a call and destroy listening objects between calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/event.hpp"
#include "engine/ui/selectable.hpp"

using namespace Palvenor::Engine;

namespace {

// A screen's logic that buttons call into.
class Counter : public Component {
  LUMI_COMPONENT(Counter)
 public:
  void Hit() { ++hits; }
  void Turn(std::string way) { turns.push_back(std::move(way)); }
  // Suspends before it counts, so hits tells whether the flow was resumed after the call that
  // started it returned.
  Task<> Flow() {
    co_await NextFrame();
    ++hits;
  }
  int hits = 0;
  std::vector<std::string> turns;
};

}  // namespace

TEST(Event, PersistentBindingsFollowACopiedObjectAndRuntimeListenersStay) {
  World world;
  auto& popup = world.CreateObject("Popup");
  auto& logic = popup.AddComponent<Counter>();
  auto& next = world.CreateObject("Next", &popup).AddComponent<Button>();
  next.onClick.AddPersistent(logic, &Counter::Hit);
  // The argument is stored with the binding and handed to Turn at the press.
  next.onClick.AddPersistent(logic, &Counter::Turn, std::string("Plus"));
  int runtime = 0;
  next.onClick.AddListener([&] { ++runtime; });

  auto& copy = world.Instantiate(popup);
  auto* copiedLogic = copy.GetComponent<Counter>();
  auto* copiedNext = copy.FindChild("Next")->GetComponent<Button>();
  EXPECT_EQ(copiedNext->onClick.ListenerCount(), 2u) << "the runtime listener is not copied";
  copiedNext->Press();
  EXPECT_EQ(copiedLogic->hits, 1);
  EXPECT_EQ(copiedLogic->turns, std::vector<std::string>{"Plus"});
  EXPECT_EQ(logic.hits, 0) << "the original's logic hears nothing";
  EXPECT_EQ(runtime, 0);

  next.Press();
  EXPECT_EQ(logic.hits, 1);
  EXPECT_EQ(runtime, 1);
  // Destroys the component alone; the popup and its button remain, so the button can still be
  // pressed.
  world.Destroy(logic);
  next.Press();  // a binding to a destroyed object is passed over
  EXPECT_EQ(runtime, 2);
}

TEST(Event, ABoundFlowRunsOnByItself) {
  World world;
  auto& logic = world.CreateObject("Logic").AddComponent<Counter>();
  Event<> event;
  event.AddPersistent(logic, &Counter::Flow);
  // Nobody keeps the task that Flow returns, yet the next frame still resumes it.
  event.Invoke();
  EXPECT_EQ(logic.hits, 0);
  world.Frame(1.0 / 60, {});
  EXPECT_EQ(logic.hits, 1);
}

TEST(Event, ListenersMayChangeTheListWhileItFires) {
  Event<int> event;
  std::vector<std::string> heard;
  // Declared before the listener, which captures it by reference and reads the id once AddListener
  // has returned it. The id named removed follows the same pattern.
  ListenerId self = 0;
  self = event.AddListener([&](int v) {
    heard.push_back("once " + std::to_string(v));
    event.RemoveListener(self);
  });
  ListenerId later = event.AddListener([&](int v) {
    heard.push_back("adds " + std::to_string(v));
    event.AddListener([&](int w) { heard.push_back("added " + std::to_string(w)); });
  });
  ListenerId removed = 0;
  event.AddListener([&](int) { event.RemoveListener(removed); });
  removed = event.AddListener([&](int v) { heard.push_back("removed " + std::to_string(v)); });
  event.AddListener([](int) { throw std::runtime_error("boom"); });
  event.AddListener([&](int v) { heard.push_back("after a failure " + std::to_string(v)); });

  // In the first call, "removed" is taken out before its turn, and "added" joins too late to be
  // called. In the second, "once" and "adds" are gone and "added" comes last. The throwing
  // listener runs both times, which gives two errors, and does not stop those after it.
  std::vector<std::string> errors;
  Log::SetErrorListener([&](const std::string& e) { errors.push_back(e); });
  event.Invoke(1);
  event.RemoveListener(later);
  event.Invoke(2);
  // The listener refers to the local errors, so it has to be cleared before the test returns.
  Log::SetErrorListener(nullptr);

  EXPECT_EQ(heard, (std::vector<std::string>{"once 1", "adds 1", "after a failure 1",
                                             "after a failure 2", "added 2"}));
  EXPECT_EQ(errors.size(), 2u);
}

TEST(Event, ASubscriptionEndsWithItsOwner) {
  World world;
  auto& owner = world.CreateObject("Owner");
  Event<> event;
  int calls = 0;
  // The returned Subscription is dropped and the callback still fires: its life hangs on the
  // owner, not on the handle. The second one has no owner and ends by Dispose; had it fired, calls
  // would be over 100.
  event.Subscribe(&owner, [&] { ++calls; });
  Subscription ended = event.Subscribe(nullptr, [&] { calls += 100; });
  ended.Dispose();
  event.Invoke();
  world.Destroy(owner);
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.ListenerCount(), 0u);
}
