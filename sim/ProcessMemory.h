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
};

}  // namespace Sim
