#pragma once

#include "sim/RandomUser.h"
#include "sim/Session.h"
#include "sim/SoakLandmark.h"
#include "sim/SoakReplay.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Sim {

class ScenarioRunner;
class SimulatedPhone;
class TraceWriter;

struct SoakOptions {
    std::int64_t steps = 1000;
    std::uint64_t seed = 1;
    std::string scene = "main";
    // Resident memory may grow by this much from a fifth of the walk to its end before the walk
    // counts it as memory that keeps growing.
    std::int64_t growthLimitKb = 512 * 1024;
    // The places the report counts, in the order it lists them.
    std::vector<SoakLandmark> landmarks = {};
    // Where the current visit's replay is kept as the walk goes; none when empty. It stays only
    // when the walk found a fault or the process ended inside a step.
    std::filesystem::path replayFile = {};
    // What each visit's renderer draws through.
    Engine::BackendKind renderer = Engine::BackendKind::Software;
    // The virtual rooms the walker may take the phone to; none: it stays in the room it starts in.
    std::vector<std::string> rooms = {};
};

// What a walk came to.
struct SoakReport {
    std::int64_t steps = 0;       // played, the failing one included
    std::int64_t visits = 0;      // times the app was started (it ends when the back key leaves it)
    std::set<std::string> pages;  // the page classes that started
    // Each landmark's label with the steps after which it held, in the options' order.
    std::vector<std::pair<std::string, std::int64_t>> landmarks;
    std::int64_t linksOpened = 0;
    std::map<std::string, std::int64_t> nativeCalls;  // by method
    std::int64_t peakKbAtStart = 0;                   // the process's peak resident memory after the first step
    std::int64_t peakKbAtFifth = 0;                   // after a fifth of the steps
    std::int64_t peakKbAtEnd = 0;
    std::optional<std::string> failure;
    // Why the trace could not take a record, as the system says it: that stops the walk too, at
    // `steps`, though it is no fault of the app.
    std::optional<std::string> traceFailure;
    // The lines of the visit that failed, from its start: a scenario that replays it, from the
    // stored settings the visit started with (as JSON).
    std::vector<std::string> visitLines;
    std::string visitSettings;
};

// A random walk through the app: a seeded RandomUser plays N steps from the scene, one scenario
// line each, and the app is started again whenever it ends, on the phone as it was made, with
// what the app stored kept (SimulatedPhone::Relaunch). The walk stops at the first fault: an
// exception that escapes the engine, an exception the engine caught from the app's code (logged
// as an error line), a line the runner could not play, or resident memory that keeps growing. A
// trace that cannot be written stops it too.
class SoakWalk {
public:
    SoakWalk(SimulatedPhone& phone, SceneSource scenes, TraceWriter* trace, SoakOptions options);
    ~SoakWalk();

    SoakReport Run();

    // The failing visit as a scenario file, its head naming the seed, the step and the fault.
    static std::string ReplayScript(const SoakOptions& options, const SoakReport& report);

private:
    void StartVisit(SoakReport& report);
    // Plays one line; what went wrong, if anything. `step` is 0 for the lines that start a visit.
    std::optional<std::string> Play(const std::string& line, std::int64_t step);
    void CountLandmarks(SoakReport& report) const;

    SimulatedPhone& phone_;
    SceneSource scenes_;
    TraceWriter* trace_;
    SoakOptions options_;
    RandomUser user_;
    std::optional<SoakReplay> replay_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<ScenarioRunner> runner_;
    std::ostringstream runnerReport_;
    std::vector<std::string> faults_;
    std::vector<std::string> visitLines_;
    std::string visitSettings_;
    // What the last line was and what its touch went to, for the landmarks.
    std::string command_;
    std::string tapped_;
};

}  // namespace Sim
