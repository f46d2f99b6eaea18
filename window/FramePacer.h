#pragma once

#include <chrono>

namespace Window {

// Real time for the play window: a frame falls due every frame time of the desktop's clock. When
// the app falls further behind than a few frames (a slow frame, a busy machine), the count starts
// afresh from now instead of racing to catch up, so game time then runs slower than real time and
// never in bursts. Callers pass the clock's time, so the pacing itself is plain arithmetic.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // How far behind the due time a frame may start before the count starts afresh.
    static constexpr int MaxFramesBehind = 4;

    FramePacer(Clock::duration frameTime, Clock::time_point now) : frameTime_(frameTime), due_(now) {}

    // Zero when a frame is due at `now`.
    Clock::duration UntilDue(Clock::time_point now) const;
    // A frame ran, having started at or after its due time; the next is due a frame later.
    void Ran(Clock::time_point now);

private:
    Clock::duration frameTime_;
    Clock::time_point due_;
};

}  // namespace Window
