#pragma once

#include "engine/device/ScreenOrientation.h"
#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The phone turns; screen size and safe area follow.
struct Rotate {
    static constexpr std::string_view keyword = "rotate";
    static constexpr CommandTraits traits{.needsScene = false};
    Engine::ScreenOrientation orientation = Engine::ScreenOrientation::Portrait;

    static Rotate Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const Rotate&) const = default;
};

}  // namespace Commands
}  // namespace Sim
