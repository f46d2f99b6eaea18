/*
 * Turns played commands into script lines, with framesWritten_ holding the frame count the script
 * has reached, so gaps between commands become explicit waits.
 */
#include "window/SessionRecorder.h"

#include "sim/ShellWord.h"

namespace Window {

SessionRecorder::SessionRecorder(std::ostream& out, const std::vector<std::string>& header) : lines_(out) {
    for (const std::string& line : header) lines_.Write("# " + line);
}

std::vector<std::string> SessionRecorder::Header(const std::filesystem::path& file, std::string_view screen) {
    std::string replay = "vantora run " + Sim::ShellWord(file.filename().string());
    if (!screen.empty()) replay += " --screen " + Sim::ShellWord(screen);
    return {"Recorded by vantora play: each input comes in the frame it came in live (a frame is 1/60 s).",
            "Replay: " + replay};
}

void SessionRecorder::Played(const Sim::ScenarioCommand& command, std::int64_t framesBefore, std::int64_t framesAfter) {
    // With framesWritten_ at 10 and framesBefore at 25, `frames 15` goes first; when they are
    // equal no wait is written.
    if (framesBefore > framesWritten_) {
        lines_.Write(Sim::ScenarioCommand{0, Sim::Commands::Frames{framesBefore - framesWritten_}}.ToScript());
    }
    lines_.Write(command.ToScript());
    // Taking framesAfter keeps frames the command ran itself out of the next wait.
    framesWritten_ = framesAfter;
}

std::optional<SessionRecorder::Failure> SessionRecorder::Failed() const {
    if (!lines_.Failure()) return std::nullopt;
    // The refused line comes right after those written.
    return Failure{lines_.Written() + 1, *lines_.Failure()};
}

}  // namespace Window
