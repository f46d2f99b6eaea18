#pragma once

#include "engine/core/Event.h"
#include "sim/ScenarioCommand.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Sim {

class Session;

// What a run came to; the values are the `vantora run` exit codes.
enum class RunStatus {
    Passed = 0,   // every line played and every expect held
    Failed = 1,   // an expect did not hold, a step could not find its target, or the app threw
    Invalid = 2,  // the script cannot be played: a command not available, a scene that cannot load,
                  // a snapshot that cannot be written
};

struct RunnerOptions {
    // The scene `start` without a name loads, and the one loaded when the script does not start
    // one itself.
    std::string defaultScene = "main";
    std::filesystem::path outDir = {};  // where snapshots go
    // The most game time the script's lines may span together; a script beyond it is refused
    // before anything plays.
    double maxSeconds = 3600;
    // An error line that no `expect log error` of the script names fails the run.
    bool strict = false;
    // The virtual room the scene starts in when no `room` line has chosen one.
    std::string defaultRoom = "living-room";
};

// Plays a parsed scenario on a session.
// - Before anything runs the script is checked as a whole: a command this build gives no meaning
//   to yet, a second `start`, a `start` after lines that already needed the scene, a line that
//   must come before the scene (the analytics SDK's answer) after it, or lines spanning more game
//   time than the limit make the run Invalid without playing a line.
// - Lines before `start` set up the phone; the first line that needs the scene starts it (the
//   default scene) when the script has not.
// - Every failed line is reported as "line N: <command>: <what was found>" and the run goes on to
//   the end, so one run shows every broken expectation; an exception from the app stops it.
// - A snapshot whose file cannot be made makes the run Invalid at its line; one whose file cannot
//   be filled (a full disk) is found once the lines have played, and makes it Invalid then.
// - A trace that cannot be written stops the run at the line that wrote to it: Invalid when no
//   record could be written, Failed when some were.
// - Once the app has asked to end, no frame runs: waits do nothing, expects still check the final
//   state, and touches and keys fail (nobody can press a closed app).
class ScenarioRunner {
public:
    // Failures go to `report`; the session must be fresh (not started).
    ScenarioRunner(Session& session, RunnerOptions options, std::ostream& report);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Throws ScenarioError for the first line this runner cannot play.
    void Check(const std::vector<ScenarioCommand>& commands) const;

    RunStatus Run(const std::vector<ScenarioCommand>& commands);

    // Plays one line as Run plays each, without the checks of the whole script: the play window
    // plays a person's input this way, as it comes. Nothing while the run can go on, else the
    // status that ends it: Invalid for a line that cannot be played, Failed when the app threw or
    // the trace could not be written. A line that fails reports so and goes on.
    std::optional<RunStatus> PlayLine(const ScenarioCommand& command);
    // Snapshots are written while later lines play: this waits for the ones still being written,
    // as Run does after the last line, and reports each that could not be as its line's fault.
    // Invalid then, as for a line that cannot be played; otherwise nothing.
    std::optional<RunStatus> FinishSnapshots();

    // Raised after each line has played; the demo describes the screen here.
    Engine::Event<const ScenarioCommand&> OnStep;
    // Raised when a tap's finger has gone down: what the line aimed at (as the trace's `tap`
    // record names it) and the object that received the touch, or null.
    Engine::Event<const std::string&, const Engine::GameObject*> OnTap;
    // Raised with the file each snapshot line has written.
    Engine::Event<const std::filesystem::path&> OnSnapshot;

private:
    class Player;

    // Reports every error line the script does not expect; false when there is none.
    bool ReportUnexpectedErrors(const std::vector<ScenarioCommand>& commands) const;

    Session& session_;
    RunnerOptions options_;
    std::ostream& report_;
    std::unique_ptr<Player> player_;
};

}  // namespace Sim
