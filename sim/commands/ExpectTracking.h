#pragma once

#include "sim/commands/CommandTraits.h"

#include "engine/ar/TrackingState.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// AR tracking stands so this frame (normal, limited or lost) and, when the line names one, for
// that reason (excessive-motion, insufficient-features, insufficient-light).
struct ExpectTracking {
    static constexpr std::string_view keyword = "expect tracking";
    static constexpr CommandTraits traits{.needsScene = false};
    Engine::TrackingState state = Engine::TrackingState::Normal;
    std::optional<Engine::TrackingReason> reason;

    static ExpectTracking Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectTracking&) const = default;
};

}  // namespace Commands
}  // namespace Sim
