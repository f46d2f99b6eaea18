#pragma once

#include <cstddef>

namespace Engine::Testing {

// Calls of operator new so far in this test program, which replaces the global one to count them.
std::size_t AllocationCount();
// Bytes asked of operator new so far, freed or not: a bound on the memory some work needed.
std::size_t AllocatedBytes();
// What operator new holds now (as the allocator sized it), and the most it has held since the
// last RestartPeak or the start: what the program itself kept, whatever the allocator keeps besides.
std::size_t LiveBytes();
std::size_t PeakLiveBytes();
void RestartPeak();

}  // namespace Engine::Testing
