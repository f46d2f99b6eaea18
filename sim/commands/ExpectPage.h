#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The root navigator's top page is of this class (its name without namespace).
struct ExpectPage {
    static constexpr std::string_view keyword = "expect page";
    static constexpr CommandTraits traits{};
    std::string pageClass;

    static ExpectPage Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectPage&) const = default;
};

}  // namespace Commands
}  // namespace Sim
