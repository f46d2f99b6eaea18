#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>
#include <vector>

namespace Sim {

class CommandLine;

namespace Commands {

// "share" was called; the words after `expect share`, unquoted, for the command to give a
// meaning to.
struct ExpectShare {
    static constexpr std::string_view keyword = "expect share";
    static constexpr CommandTraits traits{.available = false};
    std::vector<std::string> words;

    static ExpectShare Parse(const CommandLine& line);
    std::string ToScript() const;
    bool operator==(const ExpectShare&) const = default;
};

}  // namespace Commands
}  // namespace Sim
