/*
 * Declares the script step that expects a link to have been opened, with its parsing, its writing
 * back and its check.
 */
#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The app opened this link.
struct ExpectLink {
    static constexpr std::string_view keyword = "expect link";
    static constexpr CommandTraits traits{};
    // Compared as plain text, without normalising.
    std::string url;

    static ExpectLink Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectLink&) const = default;
};

}  // namespace Commands
}  // namespace Sim
