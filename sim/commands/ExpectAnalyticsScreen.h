#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The app set the analytics SDK's current screen to this name; a record the app still holds in
// its queue has not reached the SDK.
struct ExpectAnalyticsScreen {
    static constexpr std::string_view keyword = "expect analytics screen";
    static constexpr CommandTraits traits{};
    std::string name;

    static ExpectAnalyticsScreen Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectAnalyticsScreen&) const = default;
};

}  // namespace Commands
}  // namespace Sim
