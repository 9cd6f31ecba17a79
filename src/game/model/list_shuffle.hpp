#pragma once
// Shuffling a list in place with the game's one generator, so that a seed replays the same picks.

#include <span>
#include <utility>

#include "engine/core/services.hpp"

namespace Palvenor::Core {

class ListShuffle {
 public:
  // Fisher-Yates from the end: a list of fewer than two entries draws nothing.
  template <class T>
  static void Shuffle(std::span<T> list) {
    auto& rng = Engine::Rng();
    for (auto n = static_cast<int>(list.size()); n > 1; --n) {
      const int k = rng.Range(0, n);
      std::swap(list[k], list[n - 1]);
    }
  }
  template <class List>
  static void Shuffle(List& list) {
    Shuffle(std::span(list));
  }
};

}  // namespace Palvenor::Core
