/*
 * Checks a parsed script as a whole, plays it line by line on a session and turns the outcome into
 * a status. Run calls Check, PlayLine for each command, FinishSnapshots and, in strict mode,
 * ReportUnexpectedErrors. The nested Player is the context the commands act through; it keeps the
 * current line and the failure flag. A command that finds something wrong either calls Fail, which
 * reports it and lets the run go on, or Refuse, which throws a ScenarioError that PlayLine turns
 * into Invalid.
 */
#include "sim/ScenarioRunner.h"

#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "sim/GesturePlayer.h"
#include "sim/ScenarioError.h"
#include "sim/SceneQuery.h"
#include "sim/Session.h"
#include "sim/SimTouches.h"
#include "sim/UnexpectedErrors.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sim {

// The state of one run: the line being played and whether a line has failed.
class ScenarioRunner::Player final : public StepContext {
public:
    // Reads the session reference of a runner still under construction; this works because player_
    // is declared last there, after session_.
    explicit Player(ScenarioRunner& runner) : runner_(runner), session_(runner.session_), gestures_(runner.session_) {}

    bool Failed() const { return failed_; }

    void Play(const ScenarioCommand& command) {
        // Set before the action plays, because Fail, Expect, Refuse and Wrote take the line and
        // name from it. It is a pointer, not a copy, so the command must stay alive while it
        // plays.
        command_ = &command;
        std::visit([&](const auto& action) { Play(action); }, command.action);
    }

    Session& GetSession() override { return session_; }
    GesturePlayer& Gestures() override { return gestures_; }
    const std::filesystem::path& OutDir() const override { return runner_.options_.outDir; }

    void StartScene(const std::optional<std::string>& scene) override {
        const std::string& name = scene ? *scene : runner_.options_.defaultScene;
        // The room is set before loading, so tracking already has one when the scene's objects are
        // created. A room chosen by an earlier line is kept.
        if (!session_.Phone().Tracking().CurrentRoom()) Commands::Room{runner_.options_.defaultRoom}.Play(*this);
        try {
            session_.Load(name);
        } catch (const Engine::ContentError& error) {
            // Only a ContentError becomes a refusal of the line; other exceptions pass on to
            // PlayLine.
            Refuse(fmt::format("cannot load the scene '{}': {}", name, error.what()));
        }
        // Runs the first frame at once, so the line that needed the scene does not act on objects
        // that have not been through a frame.
        session_.RunFrame();
    }

    void Fail(const std::string& found) override {
        // Nothing clears this flag, so one failed line makes the whole run Failed even when all
        // later lines hold.
        failed_ = true;
        runner_.report_ << "line " << command_->line << ": " << command_->ToScript() << ": " << found << '\n';
    }

    // An empty optional means the expectation held. The trace gets both outcomes, the report only
    // the failures.
    void Expect(const std::optional<std::string>& failure) override {
        if (TraceWriter* trace = session_.Trace()) trace->Expect(command_->line, !failure, failure.value_or(""));
        if (failure) Fail(*failure);
    }

    [[noreturn]] void Refuse(std::string_view what) override {
        throw ScenarioError(command_->line, fmt::format("{}: {}", command_->Name(), what));
    }

    void Tap(glm::vec2 point, const std::string& target) override {
        // The receiver is looked up inside the callback, not before the tap, because it comes from
        // the event system's press target for the finger. With no receiver the trace gets no name
        // and the listeners get null.
        gestures_.Tap(point, [&] {
            const Engine::GameObject* receiver =
                SceneQuery::Receiver(session_.Events().PressTarget(GesturePlayer::FirstFinger));
            if (TraceWriter* trace = session_.Trace()) {
                trace->Tap(target, receiver ? std::optional<std::string_view>(receiver->Name()) : std::nullopt);
            }
            runner_.OnTap.Invoke(target, receiver);
        });
    }

    void Wrote(const std::filesystem::path& file) override {
        // A later line that writes the same file replaces the entry, so a failure is put down to
        // the last writer.
        lineOfFile_[file] = fmt::format("line {}: {}", command_->line, command_->Name());
        if (TraceWriter* trace = session_.Trace()) trace->File(file.string());
        runner_.OnSnapshot.Invoke(file);
    }

    // "line N: <command>" of the line that wrote the file last, or nothing.
    std::optional<std::string> LineOf(const std::filesystem::path& file) const {
        const auto found = lineOfFile_.find(file);
        if (found == lineOfFile_.end()) return std::nullopt;
        return found->second;
    }

private:
    template <class C>
    void Play(const C& action) {
        // The body is compiled only for available commands, so the others need no Play of their
        // own; Check refuses them before a run.
        if constexpr (C::traits.available) {
            // The scene starts before the next test, so an app that asks to end while it loads is
            // already seen as ended there.
            if (C::traits.needsScene && !session_.IsLoaded()) StartScene(std::nullopt);
            if (C::traits.userInput && session_.Ended()) return Fail("the app has ended; nothing takes input any more");
            if constexpr (C::traits.gesture) {
                if (const std::optional<std::string> finger = FingerInTheWay()) return Fail(*finger);
            }
            action.Play(*this);
        }
    }

    // A finger a `touch` line left on the screen, or one whose lift no frame has reported yet: a
    // gesture would take it over or press it again too soon.
    std::optional<std::string> FingerInTheWay() const {
        const SimTouches& touches = session_.Phone().Touches();
        for (int finger = 0; finger <= Commands::Touch::MaxFinger; ++finger) {
            if (touches.IsDown(finger)) {
                return fmt::format(
                    "finger {0} is on the screen; a gesture puts its own fingers down, so 'lift {0}' first", finger);
            }
            if (touches.IsLifting(finger)) {
                return fmt::format(
                    "finger {} was lifted and no frame has reported its end yet; a gesture can begin "
                    "after that",
                    finger);
            }
        }
        return std::nullopt;
    }

    ScenarioRunner& runner_;
    Session& session_;
    GesturePlayer gestures_;
    const ScenarioCommand* command_ = nullptr;
    bool failed_ = false;
    std::map<std::filesystem::path, std::string> lineOfFile_;
};

ScenarioRunner::ScenarioRunner(Session& session, RunnerOptions options, std::ostream& report)
    : session_(session), options_(std::move(options)), report_(report), player_(std::make_unique<Player>(*this)) {}

// Defined here because unique_ptr can delete a Player only where that type is complete.
ScenarioRunner::~ScenarioRunner() = default;

void ScenarioRunner::Check(const std::vector<ScenarioCommand>& commands) const {
    std::optional<int> sceneLine;  // the line that started the scene, or first needed it
    double seconds = 0;            // the game time the lines so far span
    for (const ScenarioCommand& command : commands) {
        const CommandTraits traits = command.Traits();
        if (!traits.available) throw ScenarioError(command.line, fmt::format("{}: not available yet", command.Name()));
        // Tested before this line can set sceneLine, so the number in the message is that of an
        // earlier line.
        if (traits.beforeScene && sceneLine) {
            throw ScenarioError(command.line,
                                fmt::format("{}: must come before the scene starts, which it did at line {}",
                                            command.Name(), *sceneLine));
        }
        seconds += command.Seconds();
        // The limit applies to the running sum, and reaching it exactly is allowed: with a limit
        // of 3600 s, lines of 2000 s and 1600 s pass, and a further line of 1 s is refused at its
        // own number.
        if (seconds > options_.maxSeconds) {
            throw ScenarioError(command.line,
                                fmt::format("{}: by this line the script plays {:g} s of game time, more than the "
                                            "limit of {:g} s",
                                            command.Name(), seconds, options_.maxSeconds));
        }
        // An explicit start and the first line that needs the scene both set sceneLine, so a start
        // that follows either is refused with that line's number.
        if (std::holds_alternative<Commands::Start>(command.action)) {
            if (sceneLine) {
                throw ScenarioError(command.line,
                                    fmt::format("start: the scene has already started at line {}", *sceneLine));
            }
            sceneLine = command.line;
        } else if (traits.needsScene && !sceneLine) {
            sceneLine = command.line;
        }
    }
}

RunStatus ScenarioRunner::Run(const std::vector<ScenarioCommand>& commands) {
    try {
        Check(commands);
    } catch (const ScenarioError& error) {
        report_ << error.what() << '\n';
        return RunStatus::Invalid;
    }
    for (const ScenarioCommand& command : commands) {
        if (const std::optional<RunStatus> end = PlayLine(command)) return *end;
    }
    if (const std::optional<RunStatus> end = FinishSnapshots()) return *end;
    // Worked out before the return, not inside its condition, so the unexpected errors are
    // reported even when a line has already failed.
    const bool unexpectedErrors = options_.strict && ReportUnexpectedErrors(commands);
    return player_->Failed() || unexpectedErrors ? RunStatus::Failed : RunStatus::Passed;
}

// A refused line gives Invalid, and any other std::exception counts as the app failing. A line
// that merely called Fail ends normally, so its listeners are told and the run goes on.
std::optional<RunStatus> ScenarioRunner::PlayLine(const ScenarioCommand& command) {
    try {
        player_->Play(command);
    } catch (const ScenarioError& error) {
        report_ << error.what() << '\n';
        return RunStatus::Invalid;
    } catch (const std::exception& error) {
        report_ << "line " << command.line << ": " << command.ToScript() << ": the app failed: " << error.what()
                << '\n';
        return RunStatus::Failed;
    }
    // Looked at after the line has played, so a trace that broke during it is reported with this
    // line. OnStep is not raised then.
    if (const TraceWriter* trace = session_.Trace(); trace && trace->Failure()) {
        report_ << fmt::format("line {}: {}: cannot write the trace{}: {}\n", command.line, command.ToScript(),
                               trace->Name().empty() ? "" : " " + trace->Name(), *trace->Failure());
        return trace->Written() == 0 ? RunStatus::Invalid : RunStatus::Failed;
    }
    OnStep.Invoke(command);
    return std::nullopt;
}

std::optional<RunStatus> ScenarioRunner::FinishSnapshots() {
    const std::vector<Engine::PngFileWriter::Failure> failures = session_.Renderer().FinishSnapshots();
    for (const Engine::PngFileWriter::Failure& failure : failures) {
        // Finds the line only if the path equals the one passed to Wrote; otherwise the reason is
        // printed without a line.
        const std::optional<std::string> line = player_->LineOf(failure.path);
        report_ << (line ? *line + ": " : "") << failure.reason << '\n';
    }
    return failures.empty() ? std::nullopt : std::optional(RunStatus::Invalid);
}

// The texts come from the whole script, so it does not matter where an 'expect log error' stands
// or whether it held. The views point into commands, which must stay unchanged during the search.
bool ScenarioRunner::ReportUnexpectedErrors(const std::vector<ScenarioCommand>& commands) const {
    std::vector<std::string_view> named;
    for (const ScenarioCommand& command : commands) {
        const auto* expect = std::get_if<Commands::ExpectLog>(&command.action);
        if (expect && expect->level == Engine::LogLevel::Error) named.push_back(expect->text);
    }
    const std::vector<UnexpectedError> unexpected = FindUnexpectedErrors(session_.Logs().Records(), named);
    for (const UnexpectedError& error : unexpected) {
        // Three errors first seen in frame 12 give " 3 times, first in frame 12", and a single one
        // gives " in frame 12". A negative firstFrame leaves the frame out.
        std::string when = error.count == 1 ? "" : fmt::format(" {} times", error.count);
        if (error.firstFrame >= 0) {
            when += fmt::format("{} in frame {}", error.count == 1 ? "" : ", first", error.firstFrame);
        }
        report_ << fmt::format("strict: an error line no 'expect log error' names was written{}: \"{}\"\n", when,
                               error.text);
    }
    return !unexpected.empty();
}

}  // namespace Sim
