#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sim {

class CommandLine;

namespace Commands {

// An event record of this name reached the analytics SDK; parameters are compared in order, by
// their text.
struct ExpectAnalyticsEvent {
    static constexpr std::string_view keyword = "expect analytics event";
    static constexpr CommandTraits traits{.available = false};
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;

    static ExpectAnalyticsEvent Parse(const CommandLine& line);
    std::string ToScript() const;
    bool operator==(const ExpectAnalyticsEvent&) const = default;
};

}  // namespace Commands
}  // namespace Sim
