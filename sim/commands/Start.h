#pragma once

#include "sim/commands/CommandTraits.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// Loads the scene (the run's default one when the line names none) and runs its first frame.
struct Start {
    static constexpr std::string_view keyword = "start";
    static constexpr CommandTraits traits{.needsScene = false};
    std::optional<std::string> scene;

    static Start Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const Start&) const = default;
};

}  // namespace Commands
}  // namespace Sim
