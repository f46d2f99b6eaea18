#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

enum class PermissionState { Granted, Denied, AskGrant, AskDeny };

std::string_view ToString(PermissionState state);

namespace Commands {

// A runtime permission is held (granted) or not. Not held, the user refuses every request
// (denied) or answers the next one as asked (ask-grant, ask-deny; later ones as before: granted,
// unless denied was set). NAME is the platform's name or one of the short names location,
// storage, camera, mic.
struct Permission {
    static constexpr std::string_view keyword = "permission";
    static constexpr CommandTraits traits{.needsScene = false};
    std::string name;
    PermissionState state = PermissionState::Granted;

    static Permission Parse(const CommandLine& line);
    // "android.permission.ACCESS_COARSE_LOCATION" for "location" or itself; a name the phone does
    // not know (which Parse refuses) as written.
    std::string PlatformName() const;
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const Permission&) const = default;
};

}  // namespace Commands
}  // namespace Sim
