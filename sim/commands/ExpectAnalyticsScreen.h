#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// A screen record of this name reached the analytics SDK.
struct ExpectAnalyticsScreen {
    static constexpr std::string_view keyword = "expect analytics screen";
    static constexpr CommandTraits traits{.available = false};
    std::string name;

    static ExpectAnalyticsScreen Parse(const CommandLine& line);
    std::string ToScript() const;
    bool operator==(const ExpectAnalyticsScreen&) const = default;
};

}  // namespace Commands
}  // namespace Sim
