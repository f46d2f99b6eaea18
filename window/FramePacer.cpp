/*
 * Moves the due time on by whole frame times, so a slightly late frame shortens the next wait.
 */
#include "window/FramePacer.h"

#include <algorithm>

namespace Window {

FramePacer::Clock::duration FramePacer::UntilDue(Clock::time_point now) const {
    return std::max(Clock::duration::zero(), due_ - now);
}

void FramePacer::Ran(Clock::time_point now) {
    due_ += frameTime_;
    if (now - due_ > MaxFramesBehind * frameTime_) due_ = now;
}

}  // namespace Window
