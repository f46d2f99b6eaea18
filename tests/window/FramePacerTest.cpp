#include "window/FramePacer.h"

#include <gtest/gtest.h>

namespace Window {
namespace {

using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

constexpr Clock::time_point Start{};

TEST(FramePacerTest, AFrameFallsDueEveryFrameTimeFromWhenTheLastWasDue) {
    FramePacer pacer(milliseconds(16), Start);
    EXPECT_EQ(pacer.UntilDue(Start), Clock::duration::zero());
    pacer.Ran(Start + milliseconds(3));
    EXPECT_EQ(pacer.UntilDue(Start + milliseconds(3)), milliseconds(13));
    // A frame started late leaves less time before the next, so the rate holds.
    pacer.Ran(Start + milliseconds(20));
    EXPECT_EQ(pacer.UntilDue(Start + milliseconds(20)), milliseconds(12));
    EXPECT_EQ(pacer.UntilDue(Start + milliseconds(40)), Clock::duration::zero());
}

TEST(FramePacerTest, FallingFarBehindStartsTheCountAfreshInsteadOfCatchingUp) {
    FramePacer pacer(milliseconds(16), Start);
    // A frame that took half a second: the next is due a frame after it ended, not at once.
    pacer.Ran(Start + milliseconds(500));
    EXPECT_EQ(pacer.UntilDue(Start + milliseconds(500)), Clock::duration::zero());
    pacer.Ran(Start + milliseconds(500));
    EXPECT_EQ(pacer.UntilDue(Start + milliseconds(500)), milliseconds(16));
}

TEST(FramePacerTest, AFewFramesBehindAreMadeUp) {
    FramePacer pacer(milliseconds(16), Start);
    // A frame that took 50 ms: the next three, due at 16, 32 and 48, run back to back.
    pacer.Ran(Start + milliseconds(50));
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(pacer.UntilDue(Start + milliseconds(50)), Clock::duration::zero());
        pacer.Ran(Start + milliseconds(50));
    }
    EXPECT_EQ(pacer.UntilDue(Start + milliseconds(50)), milliseconds(14));
}

}  // namespace
}  // namespace Window
