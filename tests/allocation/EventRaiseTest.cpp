/*
 * Checks that raising an event with ten listeners allocates nothing, even when one listener
 * removes another during the raise. All listeners are added before the count is taken, so only
 * Invoke and Remove are measured.
 */
#include "engine/core/Event.h"
#include "tests/allocation/CountingNew.h"

#include <gtest/gtest.h>

#include <array>

namespace Engine::Testing {
namespace {

struct Counter {
    int calls = 0;
    void Count(int) { ++calls; }
};

TEST(EventRaiseTest, RaisingTenListenersAllocatesNothingEvenWhenOneRemovesAnother) {
    Event<int> event;
    std::array<Counter, 5> counters;
    int lambdaCalls = 0;
    for (auto& counter : counters) event.Add(&counter, &Counter::Count);
    Event<int>::Token last = 0;
    for (int i = 0; i < 4; ++i) last = event.Add([&](int) { ++lambdaCalls; });
    event.Add([&](int value) {
        ++lambdaCalls;
        // Removed while 2 is being raised, counters[0] has counted 1 and 2 and misses 3.
        if (value == 2) event.Remove(&counters[0], &Counter::Count);
    });
    ASSERT_EQ(event.Count(), 10u);

    const std::size_t before = AllocationCount();
    event.Invoke(1);
    event.Invoke(2);
    event.Remove(last);
    event.Invoke(3);
    const std::size_t allocated = AllocationCount() - before;

    EXPECT_EQ(allocated, 0u);
    EXPECT_EQ(counters[0].calls, 2);
    EXPECT_EQ(counters[4].calls, 3);
    // All five lambdas hear 1 and 2, four hear 3.
    EXPECT_EQ(lambdaCalls, 5 + 5 + 4);
}

}  // namespace
}  // namespace Engine::Testing
