#pragma once

#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace Sim {

// A scenario line that cannot be played: what() reads "line N: <command>: <what is wrong>".
class ScenarioError : public Engine::Error {
public:
    ScenarioError(int line, std::string_view message)
        : Engine::Error("line " + std::to_string(line) + ": " + std::string(message)), line_(line) {}

    int Line() const { return line_; }

private:
    int line_;
};

}  // namespace Sim
