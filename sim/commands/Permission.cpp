/*
 * Parses, writes back and plays the script line that sets a permission on the simulated phone.
 * Parse accepts a short or a platform name and keeps it as typed. Play turns it into the platform
 * name, the form in which the phone's SimPermissions is addressed, and picks the call by state.
 */
#include "sim/commands/Permission.h"

#include "sim/Session.h"
#include "sim/SimPermissions.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

namespace Sim {

std::string_view ToString(PermissionState state) {
    switch (state) {
        case PermissionState::Granted: return "granted";
        case PermissionState::Denied: return "denied";
        case PermissionState::AskGrant: return "ask-grant";
        case PermissionState::AskDeny: return "ask-deny";
    }
    // Reached only by a value outside the enumerators, so every path returns a string.
    return "granted";
}

namespace Commands {

// A short name is translated; a name the lookup does not know comes back unchanged through
// value_or.
std::string Permission::PlatformName() const { return std::string(SimPermissions::PlatformName(name).value_or(name)); }

Permission Permission::Parse(const CommandLine& line) {
    line.RequireCount(2, 2, "NAME STATE");
    // The lookup serves only as a check here, and its result is dropped. The lists for the message
    // are built only when it fails.
    if (!SimPermissions::PlatformName(line.Text(0))) {
        std::vector<std::string_view> shortNames;
        std::vector<std::string_view> platformNames;
        for (const SimPermissions::Known& known : SimPermissions::KnownPermissions) {
            shortNames.push_back(known.shortName);
            platformNames.push_back(known.platformName);
        }
        line.Fail(fmt::format("expected a permission the phone knows, {}, or its platform name, {}; got {}",
                              CommandLine::OneOf(shortNames), CommandLine::OneOf(platformNames),
                              CommandLine::Shown(line.Text(0))));
    }
    constexpr PermissionState values[] = {PermissionState::Granted, PermissionState::Denied, PermissionState::AskGrant,
                                          PermissionState::AskDeny};
    // Since the typed name is kept, ToScript repeats the script's own wording, and two commands
    // that name one permission by its short and its platform name compare unequal.
    return Permission{line.Text(0), line.Choice(1, values)};
}

std::string Permission::ToScript() const { return ScriptLine(keyword).Word(name).Word(ToString(state)).Text(); }

void Permission::Play(StepContext& step) const {
    SimPermissions& permissions = step.GetSession().Phone().Permissions();
    const std::string permission = PlatformName();
    switch (state) {
        case PermissionState::Granted: permissions.Grant(permission); break;
        case PermissionState::Denied: permissions.Deny(permission); break;
        // Granted and Denied act at once, while the two ask states only set the answer to a later
        // request.
        case PermissionState::AskGrant: permissions.AnswerNextRequest(permission, SimPermissions::Answer::Grant); break;
        case PermissionState::AskDeny: permissions.AnswerNextRequest(permission, SimPermissions::Answer::Deny); break;
    }
}

}  // namespace Commands
}  // namespace Sim
