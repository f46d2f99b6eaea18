#pragma once

#include "sim/LineWriter.h"
#include "sim/ScenarioCommand.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Window {

// Writes a played session as a scenario that `vantora run` plays to the same pictures: every line
// as it played, each after a `frames N` line for the frames that ran since the line before, so
// each input reaches the app in the same frame as it did live. Lines are flushed as they come, so
// a session cut short keeps what was played. Once a line cannot be written (a full disk) nothing
// more is, and the play stops there. Main thread only.
class SessionRecorder {
public:
    // The file opens with the `header` lines as comments.
    SessionRecorder(std::ostream& out, const std::vector<std::string>& header);

    // The header of a recording kept in `file`: what it is and the command that replays it, with
    // the `--screen` it was played on (none for an empty one), ready to paste into a shell.
    static std::vector<std::string> Header(const std::filesystem::path& file, std::string_view screen);

    // A line that played with `framesBefore` frames run before it and `framesAfter` once it had
    // played (the lines that run frames themselves, such as `back`, count theirs).
    void Played(const Sim::ScenarioCommand& command, std::int64_t framesBefore, std::int64_t framesAfter);

    // The first line that could not be written, by its number in the file, and why it was refused;
    // nothing while every line was written.
    struct Failure {
        std::int64_t line;
        std::string reason;
    };
    std::optional<Failure> Failed() const;

private:
    Sim::LineWriter lines_;
    std::int64_t framesWritten_ = 0;
};

}  // namespace Window
