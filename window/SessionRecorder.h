#pragma once

#include "sim/ScenarioCommand.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace Window {

// Writes a played session as a scenario that `vantora run` plays to the same pictures: every line
// as it played, each after a `frames N` line for the frames that ran since the line before, so
// each input reaches the app in the same frame as it did live. Lines are flushed as they come, so
// a session cut short keeps what was played. Main thread only.
class SessionRecorder {
public:
    // The file opens with the `header` lines as comments.
    SessionRecorder(std::ostream& out, const std::vector<std::string>& header);

    // A line that played with `framesBefore` frames run before it and `framesAfter` once it had
    // played (the lines that run frames themselves, such as `back`, count theirs).
    void Played(const Sim::ScenarioCommand& command, std::int64_t framesBefore, std::int64_t framesAfter);

    // False once a line could not be written.
    bool Good() const { return out_.good(); }

private:
    void Write(const std::string& line);

    std::ostream& out_;
    std::int64_t framesWritten_ = 0;
};

}  // namespace Window
