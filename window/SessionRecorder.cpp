/*
 * Writes each played command as a script line, preceded by a Frames line for frames passed since
 * the last one.
 */
#include "window/SessionRecorder.h"

namespace Window {

SessionRecorder::SessionRecorder(std::ostream& out, const std::vector<std::string>& header) : out_(out) {
    for (const std::string& line : header) Write("# " + line);
}

void SessionRecorder::Played(const Sim::ScenarioCommand& command, std::int64_t framesBefore, std::int64_t framesAfter) {
    if (framesBefore > framesWritten_) {
        Write(Sim::ScenarioCommand{0, Sim::Commands::Frames{framesBefore - framesWritten_}}.ToScript());
    }
    Write(command.ToScript());
    // Taking framesAfter keeps frames the command itself ran from being written again as a wait.
    framesWritten_ = framesAfter;
}

void SessionRecorder::Write(const std::string& line) { out_ << line << '\n' << std::flush; }

}  // namespace Window
