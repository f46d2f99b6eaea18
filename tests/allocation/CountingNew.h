#pragma once

#include <cstddef>

namespace Engine::Testing {

// Calls of operator new so far in this test program, which replaces the global one to count them.
std::size_t AllocationCount();

}  // namespace Engine::Testing
