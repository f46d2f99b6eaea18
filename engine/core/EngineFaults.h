#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Exceptions the engine caught from the code it runs (a hook, a routine, a frame system), so one
// failing component does not take the frame down. Each is logged as an error line and raised here
// for whoever watches for faults (the simulator's random walk). Main thread only.
class EngineFaults {
public:
    EngineFaults() = delete;

    static void Report(std::string_view text);
    static Event<const std::string&>& Reported();

    // A fault caught in a frame's system, as it is reported: "Frame 12: what".
    static std::string InFrame(std::int64_t frame, std::string_view what);
    // What InFrame wrapped, and the frame; any other text as it is, with no frame.
    struct Unframed {
        std::string_view what;
        std::int64_t frame = -1;  // -1: the text named no frame
    };
    static Unframed WithoutFrame(std::string_view text);
};

}  // namespace Engine
