/*
 * Checks that the app wrote a named file in its data folder during this run, by asking the
 * simulated app host, so a file merely present from before does not count.
 */
#include "sim/commands/ExpectFile.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <optional>

namespace Sim::Commands {

ExpectFile ExpectFile::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "\"NAME\"");
    return ExpectFile{line.FileName(0)};
}

std::string ExpectFile::ToScript() const { return ScriptLine(keyword).Quoted(name).Text(); }

void ExpectFile::Play(StepContext& step) const {
    const SimAppHost& app = step.GetSession().Phone().App();
    // Left empty when the file was written, which the step takes as success.
    std::optional<std::string> failure;
    if (!app.WroteDataFile(name)) failure = name + " was not written in " + app.PersistentDataPath() + " in this run";
    step.Expect(failure);
}

}  // namespace Sim::Commands
