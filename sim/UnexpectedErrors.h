#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Sim {

// An error text of the log that no `expect log error` of the script names, and how often it was
// written.
struct UnexpectedError {
    std::string_view text;  // without the frame a fault caught in a frame names
    int count = 0;
    std::int64_t firstFrame = -1;  // where a frame caught it first; -1 for an error logged as such
};

// The error lines of `records` that none of the `named` texts names, each text once in the order
// first written. A fault caught in a frame is logged with the frame's number ("Frame 12: what"),
// but it is the same fault in every frame: errors count by their text without it, and a name
// with a frame names that text in every frame. Linear in the records; the views point into
// `records`.
std::vector<UnexpectedError> FindUnexpectedErrors(const std::vector<Engine::LogRecord>& records,
                                                  std::span<const std::string_view> named);

}  // namespace Sim
