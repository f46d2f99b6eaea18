#pragma once

#include "sim/TraceValue.h"

#include <string>

namespace Sim {

// One call that reached the simulated native bridge, as the trace records it. A construction has
// the method "<init>".
struct NativeCall {
    std::string className;
    std::string method;
    TraceParams args;  // each argument as (its type, its value)
};

}  // namespace Sim
