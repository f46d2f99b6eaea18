#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The phone's GPU context is lost, as when the app goes to the background: the renderer's backend
// frees what it keeps on the device and makes it again as it next draws. The software renderer
// keeps nothing there, so the line changes nothing with it, and a script plays alike with either.
struct GpuLoseContext {
    static constexpr std::string_view keyword = "gpu";
    static constexpr std::string_view form = "lose-context";
    static constexpr CommandTraits traits{.needsScene = false};

    static GpuLoseContext Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const GpuLoseContext&) const = default;
};

}  // namespace Commands
}  // namespace Sim
