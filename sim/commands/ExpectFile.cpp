#include "sim/commands/ExpectFile.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <optional>

namespace Sim::Commands {

ExpectFile ExpectFile::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "\"NAME\"");
    const std::string& name = line.FileName(0);
    // The app keeps its files at the top of its data folder: a path could only reach files it
    // never writes, and a check on one would pass on whatever is there.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        line.Fail("expected the name of a file in --data-dir, without a folder, got " + CommandLine::Shown(name));
    }
    return ExpectFile{name};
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
