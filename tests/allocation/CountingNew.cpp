/*
 * Replaces the program's global operator new and delete with versions over malloc and free that
 * keep counts for tests to read. The replaced forms all end in Allocate or Free, which add and
 * take away a block by the same measure. The counters are relaxed atomics, exact one by one but no
 * joint snapshot.
 */
#include "tests/allocation/CountingNew.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> bytes{0};
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
    // malloc(0) may return null, which the next line would take for a failure.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    // Can exceed the request; Free has only the pointer to measure by, so both count this size.
    const std::size_t held = malloc_usable_size(memory);
    const std::size_t now = live.fetch_add(held, std::memory_order_relaxed) + held;
    // A failed exchange reloads seen, so the loop ends once this total or another thread's higher
    // one is stored.
    for (std::size_t seen = peak.load(std::memory_order_relaxed);
         now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed);) {}
    return memory;
}

void Free(void* memory) noexcept {
    if (memory) live.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

}  // namespace

namespace Engine::Testing {

std::size_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
std::size_t AllocatedBytes() { return bytes.load(std::memory_order_relaxed); }
std::size_t LiveBytes() { return live.load(std::memory_order_relaxed); }
std::size_t PeakLiveBytes() { return peak.load(std::memory_order_relaxed); }
// Starts from what is held now, not zero, so blocks kept from before still count.
void RestartPeak() { peak.store(live.load(std::memory_order_relaxed), std::memory_order_relaxed); }

}  // namespace Engine::Testing

// Every unaligned form, so that nothing allocated here reaches another allocator's delete.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving this noexcept function would end the program, so failure becomes null.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Free(memory); }
