/*
 * Checks that MainThreadQueue runs posted actions on the thread that calls Drain, in posting
 * order, and that a throwing action does not stop the others. Actions posted during a drain are
 * left for the next one.
 */
#include "engine/core/main_thread_queue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"

namespace Palvenor::Engine {
namespace {

TEST(MainThreadQueue, RunsActionsFromOtherThreadsOnTheDrainingThread) {
  constexpr int kThreads = 4;
  constexpr int kActionsPerThread = 500;
  MainThreadQueue queue;
  std::atomic<int> finishedThreads{0};
  // Needs no lock, because worker threads only post the actions that change it and Drain runs them
  // here.
  std::vector<int> perThread(kThreads, 0);  // touched by the draining thread only
  const auto drainer = std::this_thread::get_id();
  bool allOnDrainer = true;

  std::vector<std::jthread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value, since the loop goes on changing it while the thread runs.
    threads.emplace_back([&, t] {
      for (int i = 0; i < kActionsPerThread; ++i) {
        queue.Post([&, t, i] {
          allOnDrainer = allOnDrainer && std::this_thread::get_id() == drainer;
          EXPECT_EQ(perThread[t], i) << "one thread's actions run in posting order";
          ++perThread[t];
        });
      }
      // Counted only after the thread's last Post, so once all four are counted nothing more can
      // arrive.
      ++finishedThreads;
    });
  }
  while (finishedThreads < kThreads) queue.Drain();
  // The last actions may be posted after the loop's final Drain but before its check, so one more
  // Drain is needed.
  queue.Drain();
  EXPECT_TRUE(allOnDrainer);
  EXPECT_EQ(perThread, std::vector<int>(kThreads, kActionsPerThread));
}

TEST(MainThreadQueue, ActionsPostedWhileDrainingWaitForTheNextDrain) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.Post([&] {
    ran.push_back(1);
    queue.Post([&] { ran.push_back(3); });
  });
  queue.Post([&] { ran.push_back(2); });
  queue.Drain();
  EXPECT_EQ(ran, (std::vector{1, 2}));
  queue.Drain();
  EXPECT_EQ(ran, (std::vector{1, 2, 3}));
}

TEST(MainThreadQueue, AFailingActionIsLoggedAndTheRestStillRun) {
  MainThreadQueue queue;
  std::vector<std::string> errors;
  Log::SetErrorListener([&](const std::string& message) { errors.push_back(message); });
  bool laterRan = false;
  queue.Post([] { throw std::runtime_error("no ad loaded"); });
  queue.Post([&] { laterRan = true; });
  queue.Drain();
  // The listener refers to the local errors vector and must be removed before that vector goes
  // away.
  Log::SetErrorListener(nullptr);
  EXPECT_TRUE(laterRan);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no ad loaded"), std::string::npos);
}

}  // namespace
}  // namespace Palvenor::Engine
