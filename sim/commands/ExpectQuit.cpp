/*
 * Checks that the session has ended because the app asked for it; the command takes no arguments,
 * so its keyword is its whole script form.
 */
#include "sim/commands/ExpectQuit.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

ExpectQuit ExpectQuit::Parse(const CommandLine& line) {
    line.RequireCount(0, 0, "");
    return ExpectQuit{};
}

std::string ExpectQuit::ToScript() const { return std::string(keyword); }

void ExpectQuit::Play(StepContext& step) const {
    // An empty optional means success.
    step.Expect(step.GetSession().Ended() ? std::nullopt : std::optional<std::string>("the app has not asked to end"));
}

}  // namespace Sim::Commands
