/*
 * Maps each analytics op to its trace word; a value outside the enum falls past the switch to
 * "screen".
 */
#include "sim/AnalyticsCall.h"

namespace Sim {

std::string_view ToString(AnalyticsOp op) {
    switch (op) {
        case AnalyticsOp::Screen: return "screen";
        case AnalyticsOp::Event: return "event";
        case AnalyticsOp::Enable: return "enable";
        case AnalyticsOp::Timeout: return "timeout";
    }
    return "screen";
}

}  // namespace Sim
