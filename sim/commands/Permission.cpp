#include "sim/commands/Permission.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"

namespace Sim {

std::string_view ToString(PermissionState state) {
    switch (state) {
        case PermissionState::Granted: return "granted";
        case PermissionState::Denied: return "denied";
        case PermissionState::AskGrant: return "ask-grant";
        case PermissionState::AskDeny: return "ask-deny";
    }
    return "granted";
}

namespace Commands {

Permission Permission::Parse(const CommandLine& line) {
    line.RequireCount(2, 2, "NAME STATE");
    constexpr PermissionState values[] = {PermissionState::Granted, PermissionState::Denied,
                                          PermissionState::AskGrant, PermissionState::AskDeny};
    return Permission{line.Text(0), line.Choice(1, values)};
}

std::string Permission::ToScript() const { return ScriptLine(keyword).Word(name).Word(ToString(state)).Text(); }

}  // namespace Commands
}  // namespace Sim
