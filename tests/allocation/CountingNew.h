#pragma once

#include <cstddef>

namespace Engine::Testing {

// Calls of operator new so far in this test program, which replaces the global one to count them.
std::size_t AllocationCount();
// Bytes asked of operator new so far, freed or not: a bound on the memory some work needed.
std::size_t AllocatedBytes();

}  // namespace Engine::Testing
