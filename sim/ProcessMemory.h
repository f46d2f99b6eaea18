#pragma once

#include <cstdint>

namespace Sim {

// This process's memory as the system counts it (Linux's /proc/self/status), in KiB; 0 where the
// system does not say.
class ProcessMemory {
public:
    ProcessMemory() = delete;
    // Resident now (VmRSS).
    static std::int64_t ResidentKb();
    // The most ever resident (VmHWM).
    static std::int64_t PeakKb();

    // Has the allocator map every block of 128 KiB or more (frame buffers, pictures, PNG files) for
    // itself, so that it goes back to the system when freed. glibc would otherwise raise that bound
    // after the first such block is freed, and serve the next frames' buffers from its heap, whose
    // high-water mark then stays resident. Call once, at the start of the process.
    static void HandBackLargeBlocks();
};

}  // namespace Sim
