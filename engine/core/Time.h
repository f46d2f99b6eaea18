#pragma once

#include <cstdint>

namespace Engine {

class FrameLoop;

// Game time as the frame loop advances it; never wall-clock time.
class Time {
public:
    static float DeltaTime() { return deltaTime_; }
    static double SinceStart() { return sinceStart_; }
    static std::int64_t FrameCount() { return frameCount_; }
    static constexpr float FixedDeltaTime() { return 0.02f; }

private:
    friend class FrameLoop;
    static void Reset() {
        deltaTime_ = 0;
        sinceStart_ = 0;
        frameCount_ = 0;
    }
    static inline float deltaTime_ = 0;
    static inline double sinceStart_ = 0;
    static inline std::int64_t frameCount_ = 0;
};

}  // namespace Engine
