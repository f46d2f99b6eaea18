#pragma once

#include "engine/core/Event.h"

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
};

}  // namespace Engine
