/*
 * Reads memory figures from the kernel's status text, afresh on each call, and sets the
 * allocator's threshold for mapped blocks.
 */
#include "sim/ProcessMemory.h"

#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace Sim {

namespace {

std::int64_t StatusKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, so a field whose name merely begins with the one asked
        // for does not match.
        if (line.rfind(field, 0) != 0 || line.size() <= field.size() || line[field.size()] != ':') continue;
        std::istringstream value(line.substr(field.size() + 1));
        std::int64_t kb = 0;
        // Skips the blanks and stops before the unit: "VmRSS:   5120 kB" gives 5120.
        value >> kb;
        return kb;
    }
    return 0;
}

}  // namespace

std::int64_t ProcessMemory::ResidentKb() { return StatusKb("VmRSS"); }

std::int64_t ProcessMemory::PeakKb() { return StatusKb("VmHWM"); }

void ProcessMemory::HandBackLargeBlocks() {
#if defined(__GLIBC__)
    constexpr int LargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

}  // namespace Sim
