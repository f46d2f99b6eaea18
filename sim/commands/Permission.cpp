/*
 * Reads a permission name and state from a script line and applies them to the simulated phone.
 * The name is kept as the script wrote it, so ToScript gives the same word back, and it is
 * translated to the platform's name only in Play. Granted and denied change the permission
 * directly, while the two ask states set how the next request is answered.
 */
#include "sim/commands/Permission.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <utility>

namespace Sim {

std::string_view ToString(PermissionState state) {
    switch (state) {
        case PermissionState::Granted: return "granted";
        case PermissionState::Denied: return "denied";
        case PermissionState::AskGrant: return "ask-grant";
        case PermissionState::AskDeny: return "ask-deny";
    }
    // Reached only for a value outside the four enumerators, which the switch covers in full.
    return "granted";
}

namespace Commands {

namespace {

// Scripts may name the app's permissions by these short names.
constexpr std::pair<std::string_view, std::string_view> ShortNames[] = {
    {"location", "android.permission.ACCESS_COARSE_LOCATION"},
    {"storage", "android.permission.WRITE_EXTERNAL_STORAGE"},
    {"camera", "android.permission.CAMERA"},
    {"mic", "android.permission.RECORD_AUDIO"},
};

}  // namespace

std::string Permission::PlatformName() const {
    for (const auto& [shortName, platformName] : ShortNames) {
        // The match is exact and case-sensitive: "mic" becomes android.permission.RECORD_AUDIO,
        // but "Mic" falls through and is returned as written.
        if (name == shortName) return std::string(platformName);
    }
    return name;
}

Permission Permission::Parse(const CommandLine& line) {
    line.RequireCount(2, 2, "NAME STATE");
    // The states a line may name; a new enumerator needs an entry here as well as a case in
    // ToString and in Play.
    constexpr PermissionState values[] = {PermissionState::Granted, PermissionState::Denied,
                                          PermissionState::AskGrant, PermissionState::AskDeny};
    return Permission{line.Text(0), line.Choice(1, values)};
}

std::string Permission::ToScript() const { return ScriptLine(keyword).Word(name).Word(ToString(state)).Text(); }

void Permission::Play(StepContext& step) const {
    SimPermissions& permissions = step.GetSession().Phone().Permissions();
    const std::string permission = PlatformName();
    switch (state) {
        case PermissionState::Granted: permissions.Grant(permission); break;
        case PermissionState::Denied: permissions.Deny(permission); break;
        case PermissionState::AskGrant: permissions.AnswerNextRequest(permission, SimPermissions::Answer::Grant); break;
        case PermissionState::AskDeny: permissions.AnswerNextRequest(permission, SimPermissions::Answer::Deny); break;
    }
}

}  // namespace Commands
}  // namespace Sim
