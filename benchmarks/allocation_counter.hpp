#pragma once
// Counts the heap allocations made through operator new while counting is on. The bench binary
// replaces the global operator new for this; nothing else in the game does.

#include <cstddef>

namespace Palvenor::Bench {

struct AllocationCount {
  std::size_t allocations = 0;
  std::size_t bytes = 0;
};

void StartCountingAllocations();
AllocationCount StopCountingAllocations();

}  // namespace Palvenor::Bench
