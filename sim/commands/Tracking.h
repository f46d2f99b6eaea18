#pragma once

#include "sim/commands/CommandTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// AR tracking as a phone's framework gives it from now on (SimARTracking's phone mode), its
// noise drawn from the seed: planes found a little off that settle and merge, a pose that shakes
// and drifts, tracking limited or lost for a reason. Every plane found so far is dropped.
struct TrackingPhone {
    static constexpr std::string_view keyword = "tracking";
    static constexpr std::string_view form = "phone";
    static constexpr CommandTraits traits{.needsScene = false};
    std::int64_t seed = 1;

    static TrackingPhone Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const TrackingPhone&) const = default;
};

// Exact AR tracking from now on, as the phone starts: every surface found as it is, the pose where
// the camera is put, tracking never limited. Every plane found so far is dropped.
struct TrackingExact {
    static constexpr std::string_view keyword = "tracking";
    static constexpr std::string_view form = "exact";
    static constexpr CommandTraits traits{.needsScene = false};

    static TrackingExact Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const TrackingExact&) const = default;
};

}  // namespace Commands
}  // namespace Sim
