#include "sim/SoakWalk.h"

#include "engine/content/SettingsStore.h"
#include "engine/core/EngineFaults.h"
#include "engine/core/GameObject.h"
#include "framework/navigation/PageEvents.h"
#include "sim/ProcessMemory.h"
#include "sim/ScenarioError.h"
#include "sim/ScenarioParser.h"
#include "sim/ScenarioRunner.h"
#include "sim/SceneQuery.h"
#include "sim/SimulatedPhone.h"
#include "sim/TraceWriter.h"
#include "sim/commands/Room.h"
#include "sim/commands/Tracking.h"

#include <fmt/format.h>

#include <algorithm>

namespace Sim {

namespace {

std::string WalkName(const SoakOptions& options) {
    return fmt::format("vantora soak --seed {} --steps {}", options.seed, options.steps);
}

// The stored settings a visit starts from, as a replay's head names them.
std::string SettingsText(SimulatedPhone& phone) {
    std::string text;
    if (const Engine::SettingsStore* store = phone.StoredSettings()) {
        for (const auto& [key, value] : store->AllValues())
            text += fmt::format("{}\"{}\": {}", text.empty() ? "" : ", ", key, value);
    }
    return "{" + text + "}";
}

// What a replay needs besides its lines.
std::string ReplayNotes(const std::string& settings) {
    return fmt::format(
        "# The visit started from the stored settings {}: play it with a --data-dir whose settings.json\n"
        "# holds them, and with vantora run --strict, which fails on the app's error lines as the walk does.\n",
        settings);
}

}  // namespace

SoakWalk::SoakWalk(SimulatedPhone& phone, SceneSource scenes, TraceWriter* trace, SoakOptions options)
    : phone_(phone),
      scenes_(std::move(scenes)),
      trace_(trace),
      options_(std::move(options)),
      user_(options_.seed, options_.rooms) {
    if (!options_.replayFile.empty()) replay_.emplace(options_.replayFile);
}

SoakWalk::~SoakWalk() {
    // The runner was built on the session, so it goes first.
    runner_.reset();
    session_.reset();
}

SoakReport SoakWalk::Run() {
    SoakReport report;
    for (const SoakLandmark& landmark : options_.landmarks) report.landmarks.emplace_back(landmark.label, 0);
    const Engine::Subscription faults =
        Engine::EngineFaults::Reported().Subscribe([this](const std::string& text) { faults_.push_back(text); });
    const Engine::Subscription pages = MVC::App::Navigation::PageEvents::Observed().Subscribe(
        [&report](std::string_view page, MVC::App::Navigation::PageEvent event) {
            if (event == MVC::App::Navigation::PageEvent::Start) report.pages.emplace(page);
        });
    const Engine::Subscription links =
        phone_.App().OnOpenURL.Subscribe([&report](const std::string&) { ++report.linksOpened; });
    const Engine::Subscription nativeCalls =
        phone_.Native().OnCall.Subscribe([&report](const NativeCall& call) { ++report.nativeCalls[call.method]; });
    std::int64_t residentAtFifth = 0;
    for (std::int64_t step = 1; step <= options_.steps && !report.failure; ++step) {
        if (!session_ || session_->Ended()) StartVisit(report);
        if (!report.failure) report.failure = Play(user_.NextLine(*session_), step);
        report.steps = step;
        if (trace_ && trace_->Failure()) {
            // The runner stopped at the record it could not write; that says nothing of the app.
            report.traceFailure = trace_->Failure();
            report.failure.reset();
            break;
        }
        if (!report.failure) CountLandmarks(report);
        if (step == 1) report.peakKbAtStart = ProcessMemory::PeakKb();
        if (step == std::max<std::int64_t>(1, options_.steps / 5)) {
            residentAtFifth = ProcessMemory::ResidentKb();
            report.peakKbAtFifth = ProcessMemory::PeakKb();
        }
    }
    report.peakKbAtEnd = ProcessMemory::PeakKb();
    const std::int64_t growth = ProcessMemory::ResidentKb() - residentAtFifth;
    if (!report.failure && !report.traceFailure && residentAtFifth > 0 && growth > options_.growthLimitKb) {
        report.failure =
            fmt::format("memory keeps growing: {} KiB more resident at the end than a fifth of the way in", growth);
    }
    report.visitLines = visitLines_;
    report.visitSettings = visitSettings_;
    if (replay_) {
        if (report.failure) {
            replay_->Replace(ReplayScript(options_, report));
        } else {
            replay_->Remove();
        }
    }
    return report;
}

void SoakWalk::StartVisit(SoakReport& report) {
    runner_.reset();
    session_.reset();  // one session on the phone at a time
    // Each visit picks the phone up as it was made, so that its replay, played on a fresh phone,
    // takes the same way; what the app stored in --data-dir stays, and the replay's head names it.
    phone_.Relaunch();
    session_ = std::make_unique<Session>(phone_, scenes_, trace_, options_.renderer);
    runner_ = std::make_unique<ScenarioRunner>(*session_, RunnerOptions{.defaultScene = options_.scene}, runnerReport_);
    runner_->OnTap.Add(
        [this](const std::string&, const Engine::GameObject* receiver) { tapped_ = receiver ? receiver->Name() : ""; });
    ++report.visits;
    visitLines_.clear();
    visitSettings_ = SettingsText(phone_);
    if (replay_) {
        replay_->BeginVisit(
            fmt::format("# {}: visit {} from step {}; the process ended inside the last line below (a sanitizer's\n"
                        "# report or a crash).\n{}",
                        WalkName(options_), report.visits, report.steps + 1, ReplayNotes(visitSettings_)));
    }
    // The SDK's answer is set before the scene starts; the visit begins with both, with the
    // tracking's noise from its seed when it is a phone's, so that the replay tracks the same, and
    // in the room an earlier visit walked into, which a relaunch keeps.
    std::vector<std::string> lines{user_.AnalyticsLine()};
    if (const TrackingMode& tracking = phone_.Tracking().Mode(); tracking.phone) {
        lines.push_back(Commands::TrackingPhone{static_cast<std::int64_t>(tracking.seed)}.ToScript());
    }
    const VirtualRoom* room = phone_.Tracking().CurrentRoom();
    // A room made in code has no file to name.
    if (!options_.rooms.empty() && room && !room->name.empty()) {
        lines.push_back(Commands::Room{room->name}.ToScript());
    }
    lines.push_back("start " + options_.scene);
    for (const std::string& line : lines) {
        if (auto failure = Play(line, 0)) {
            report.failure = fmt::format("step {}: {}", report.steps + 1, *failure);
            return;
        }
    }
}

// Plays one line and returns the failure text, or nothing when the walk may go on. The runner's
// own verdict is judged first, then the faults the engine reported.
std::optional<std::string> SoakWalk::Play(const std::string& line, std::int64_t step) {
    // Written down before it plays: a process that dies in the step leaves it as the last line.
    visitLines_.push_back(step > 0 ? fmt::format("{:<30}  # step {}", line, step) : line);
    if (replay_) replay_->Add(visitLines_.back());
    std::vector<ScenarioCommand> commands;
    try {
        commands = ScenarioParser::Parse(line);
    } catch (const ScenarioError& error) {
        return fmt::format("the walk wrote a line that does not parse: {}", error.what());
    }
    // Each line is parsed alone, so its commands are renumbered to the line's place in the visit:
    // the third line of a visit gets 3.
    for (ScenarioCommand& command : commands) command.line = static_cast<int>(visitLines_.size());
    command_ = commands.empty() ? "" : std::string(commands.front().Name());
    // The tap name and the runner's output are filled while the line runs, so leftovers of the
    // previous line must go before that.
    tapped_.clear();
    runnerReport_.str("");
    const RunStatus status = runner_->Run(commands);
    // A line the app ended in the middle of (the back button of the first page) ends the visit.
    if (status == RunStatus::Failed && session_->Ended() && faults_.empty()) return std::nullopt;
    const std::string where = step > 0 ? fmt::format("step {}: ", step) : "";
    if (status != RunStatus::Passed) {
        std::string what = runnerReport_.str();
        while (!what.empty() && what.back() == '\n') what.pop_back();
        // The runner's text, without its trailing newlines, is the reason.
        return where + what;
    }
    // A line can pass although the engine caught an exception while it played; the first fault
    // then fails the step.
    if (!faults_.empty()) return fmt::format("{}{}: {}", where, line, faults_.front());
    return std::nullopt;
}

void SoakWalk::CountLandmarks(SoakReport& report) const {
    // With no scene loaded there is nothing to look for, so the step counts for no landmark.
    if (!session_->IsLoaded()) return;
    const SceneQuery query(session_->GetScene());
    for (std::size_t i = 0; i < options_.landmarks.size(); ++i) {
        const SoakLandmark& landmark = options_.landmarks[i];
        // The landmark's cheap conditions come first; an empty one matches any command or tap.
        if (!landmark.after.empty() && landmark.after != command_) continue;
        if (!landmark.tapped.empty() && landmark.tapped != tapped_) continue;
        // Objects sharing a name are tried from index 1 until none is found, and one visible
        // object is enough. If the first is hidden and the second visible, the name holds. An
        // empty list of names holds at once.
        const bool shown = std::all_of(landmark.shows.begin(), landmark.shows.end(), [&](const std::string& name) {
            for (int index = 1; const Engine::GameObject* object = query.Find({name, index}); ++index) {
                if (SceneQuery::IsVisible(*object)) return true;
            }
            return false;
        });
        if (shown) ++report.landmarks[i].second;
    }
}

std::string SoakWalk::ReplayScript(const SoakOptions& options, const SoakReport& report) {
    std::string script =
        fmt::format("# {}: failed at step {} of visit {}:\n#   {}\n{}", WalkName(options), report.steps, report.visits,
                    report.failure.value_or("no fault"), ReplayNotes(report.visitSettings));
    for (const std::string& line : report.visitLines) script += line + '\n';
    return script;
}

}  // namespace Sim
