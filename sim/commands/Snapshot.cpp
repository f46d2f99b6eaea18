/*
 * Parses `snapshot FILE.png`, and when played writes the rendered frame under the run's output
 * folder and reports the file.
 */
#include "sim/commands/Snapshot.h"

#include "engine/content/ContentError.h"
#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <filesystem>

namespace Sim::Commands {

Snapshot Snapshot::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "FILE.png");
    const std::string& file = line.FileName(0);
    const std::filesystem::path path(file);
    bool inside = !path.has_root_path();
    // One ".." anywhere rejects the name, even in "a/../b.png" which would stay inside the folder.
    // A bare ".png" fails too, since it has no extension.
    for (const auto& part : path) inside = inside && part != "..";
    if (path.extension() != ".png" || !inside) {
        line.Fail(fmt::format("expected a relative file name ending in .png, got {}", CommandLine::Shown(file)));
    }
    return Snapshot{file};
}

std::string Snapshot::ToScript() const { return ScriptLine(keyword).Word(file).Text(); }

void Snapshot::Play(StepContext& step) const {
    const std::filesystem::path path = step.OutDir() / file;
    try {
        step.GetSession().Renderer().WriteSnapshot(path);
    } catch (const Engine::ContentError& error) {
        step.Refuse(error.what());
    }
    // Reached only after a successful write, because Refuse does not return.
    step.Wrote(path);
}

}  // namespace Sim::Commands
