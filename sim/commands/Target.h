#pragma once

#include <string>

namespace Sim {

// A scene object addressed by name; index picks the Nth (1-based) active object of that name
// in depth-first scene order. Written NAME or NAME#N.
struct Target {
    std::string name;
    int index = 1;

    bool operator==(const Target&) const = default;
};

}  // namespace Sim
