#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The native share helper's "share" was called with this file path; a relative path is taken
// inside the app's data folder.
struct ExpectShare {
    static constexpr std::string_view keyword = "expect share";
    static constexpr CommandTraits traits{};
    std::string path;

    static ExpectShare Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectShare&) const = default;
};

}  // namespace Commands
}  // namespace Sim
