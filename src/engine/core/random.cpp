#include "engine/core/random.hpp"

// A fused multiply-add rounds differently from a multiply and an add, and some processors fuse
// them by default: keep every platform on the same floats.
#pragma STDC FP_CONTRACT OFF

namespace Palvenor::Engine {
namespace {

// PCG32's constants: its multiplier, and the increment of stream 54 of the reference code.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = (54ULL << 1) | 1;
// Floats from the top 24 bits, the precision of a float's mantissa, so that 1 is reachable.
constexpr int kFloatBits = 24;
constexpr float kLargestFloatDraw = static_cast<float>((1u << kFloatBits) - 1);

}  // namespace

void Random::Seed(std::uint64_t seed) {
  state_ = 0;
  Next();
  state_ += seed;
  Next();
}

std::uint32_t Random::Next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((-rotation) & 31u));
}

int Random::Range(int min, int max) {
  if (min >= max) return min;
  const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
  // Draws below the threshold would make the low results more likely: draw again.
  const std::uint32_t threshold = -span % span;
  std::uint32_t draw = Next();
  while (draw < threshold) draw = Next();
  return static_cast<int>(static_cast<std::uint32_t>(min) + draw % span);
}

float Random::Value01() {
  return static_cast<float>(Next() >> (32 - kFloatBits)) / kLargestFloatDraw;
}

float Random::Range(float min, float max) {
  const float t = Value01();
  return t == 1.0f ? max : min + (max - min) * t;
}

}  // namespace Palvenor::Engine
