#pragma once
// The game's source of chance: a small fixed generator (PCG32) with its own range arithmetic, so
// that one seed gives one sequence of draws on every platform and with every standard library.

#include <cstdint>

namespace Palvenor::Engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);
  // 32 uniformly random bits.
  std::uint32_t Next();
  // An integer in [min, max): the upper bound is excluded; min when min >= max (no draw).
  int Range(int min, int max);
  // A float in [min, max], both bounds included.
  float Range(float min, float max);
  // A float in [0, 1], both bounds included.
  float Value01();

 private:
  std::uint64_t state_ = 0;
};

}  // namespace Palvenor::Engine
