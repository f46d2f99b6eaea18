#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

enum class PermissionState { Granted, Denied, AskGrant, AskDeny };

std::string_view ToString(PermissionState state);

namespace Commands {

// A runtime permission is held or not; ask-* sets the user's answer to the next request.
struct Permission {
    static constexpr std::string_view keyword = "permission";
    static constexpr CommandTraits traits{.needsScene = false, .available = false};
    std::string name;
    PermissionState state = PermissionState::Granted;

    static Permission Parse(const CommandLine& line);
    std::string ToScript() const;
    bool operator==(const Permission&) const = default;
};

}  // namespace Commands
}  // namespace Sim
