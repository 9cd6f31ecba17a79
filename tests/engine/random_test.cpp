/*
 * Pins down the random generator that replays depend on: its raw output, the arithmetic of its
 * ranges and how many draws a call uses up. Seeds are fixed, so the sequences and the sets seen
 * are the same on each run, and a changed draw order shows up as a failure.
 */
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace Palvenor::Engine {
namespace {

TEST(Random, MatchesTheReferenceGenerator) {
  // The reference PCG32's own demonstration output for seed 42 on stream 54.
  Random random(42);
  for (const std::uint32_t expected :
       {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
    EXPECT_EQ(random.Next(), expected);
  }
}

TEST(Random, ReseedingRepeatsTheGame) {
  Random random(7);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(random.Range(0, 6));
  random.Seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(random.Range(0, 6), first[i]);
  // Locks the arithmetic of ranges too, which is what makes a replay portable.
  EXPECT_EQ(first, (std::vector{1, 2, 1, 2, 0, 1, 2, 5, 1, 3, 0, 2, 4, 0, 2, 5, 1, 0, 0, 5}));
}

TEST(Random, IntegerRangesExcludeTheUpperBound) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    const int value = random.Range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  // The set proves that each of the five values turns up, which the bounds checks above cannot
  // show.
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
  for (int i = 0; i < 100; ++i) {
    // The span here is 2^32 - 1, too large for an int, so a width computed in signed arithmetic
    // would overflow.
    const int wide = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(Random, EmptyOrReversedIntegerRangeIsItsLowerBoundAndDrawsNothing) {
  // Both start from the same seed; equal next values at the end prove that the two empty ranges
  // consumed nothing.
  Random random(3), untouched(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(7, 3), 7);
  EXPECT_EQ(random.Next(), untouched.Next());
}

TEST(Random, FloatRangesIncludeBothBounds) {
  Random random(5);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  for (int i = 0; i < 1000; ++i) {
    const float value = random.Range(-1.5f, 2.0f);
    ASSERT_GE(value, -1.5f);
    ASSERT_LE(value, 2.0f);
    const float unit = random.Value01();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
  }
}

}  // namespace
}  // namespace Palvenor::Engine
