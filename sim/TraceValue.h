#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Sim {

// A value as the trace carries it: text, a number, true/false or null.
using TraceValue = nlohmann::ordered_json;
// Named values in the order they were given; names may repeat.
using TraceParams = std::vector<std::pair<std::string, TraceValue>>;

}  // namespace Sim
