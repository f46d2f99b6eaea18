#pragma once

#include "engine/core/Log.h"
#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// A log line of this level and exactly this text was written since the session began.
struct ExpectLog {
    static constexpr std::string_view keyword = "expect log";
    static constexpr CommandTraits traits{};
    Engine::LogLevel level = Engine::LogLevel::Info;
    std::string text;

    static ExpectLog Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectLog&) const = default;
};

}  // namespace Commands
}  // namespace Sim
