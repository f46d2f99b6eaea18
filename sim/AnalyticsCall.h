#pragma once

#include "sim/TraceValue.h"

#include <string>
#include <string_view>

namespace Sim {

enum class AnalyticsOp { Screen, Event, Enable, Timeout };

// "screen", "event", "enable", "timeout", as the trace writes the op.
std::string_view ToString(AnalyticsOp op);

// One call that reached the simulated analytics SDK, as the trace records it.
struct AnalyticsCall {
    AnalyticsOp op = AnalyticsOp::Screen;
    std::string name;         // the screen or the event; empty for enable and timeout
    std::string screenClass;  // screen calls only
    // An event's text parameters; ["enabled", true/false] for enable; ["seconds", N] for timeout.
    TraceParams params;
};

}  // namespace Sim
