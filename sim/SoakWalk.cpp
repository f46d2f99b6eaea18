#include "sim/SoakWalk.h"

#include "engine/core/EngineFaults.h"
#include "framework/navigation/PageEvents.h"
#include "sim/ProcessMemory.h"
#include "sim/ScenarioError.h"
#include "sim/ScenarioParser.h"
#include "sim/ScenarioRunner.h"
#include "sim/SimulatedPhone.h"

#include <fmt/format.h>

namespace Sim {

SoakWalk::SoakWalk(SimulatedPhone& phone, SceneSource scenes, TraceWriter* trace, SoakOptions options)
    : phone_(phone), scenes_(std::move(scenes)), trace_(trace), options_(std::move(options)), user_(options_.seed) {}

SoakWalk::~SoakWalk() {
    runner_.reset();
    session_.reset();
}

SoakReport SoakWalk::Run() {
    SoakReport report;
    const auto faultToken = Engine::EngineFaults::Reported().Add([this](const std::string& text) { faults_.push_back(text); });
    const auto pageToken = MVC::App::Navigation::PageEvents::Observed().Add(
        [&report](std::string_view page, MVC::App::Navigation::PageEvent event) {
            if (event == MVC::App::Navigation::PageEvent::Start) report.pages.emplace(page);
        });
    std::int64_t residentAtFifth = 0;
    for (std::int64_t step = 1; step <= options_.steps && !report.failure; ++step) {
        if (!session_ || session_->Ended()) StartVisit(report);
        if (!report.failure) report.failure = Play(user_.NextLine(*session_), step);
        report.steps = step;
        if (step == 1) report.peakKbAtStart = ProcessMemory::PeakKb();
        if (step == std::max<std::int64_t>(1, options_.steps / 5)) residentAtFifth = ProcessMemory::ResidentKb();
    }
    report.peakKbAtEnd = ProcessMemory::PeakKb();
    const std::int64_t growth = ProcessMemory::ResidentKb() - residentAtFifth;
    if (!report.failure && residentAtFifth > 0 && growth > options_.growthLimitKb) {
        report.failure = fmt::format("memory keeps growing: {} KiB more resident at the end than a fifth of the way in",
                                     growth);
    }
    report.visitLines = visitLines_;
    MVC::App::Navigation::PageEvents::Observed().Remove(pageToken);
    Engine::EngineFaults::Reported().Remove(faultToken);
    return report;
}

void SoakWalk::StartVisit(SoakReport& report) {
    runner_.reset();
    session_.reset();  // one session on the phone at a time
    phone_.App().Relaunch();
    session_ = std::make_unique<Session>(phone_, scenes_, trace_);
    runner_ = std::make_unique<ScenarioRunner>(*session_, RunnerOptions{.defaultScene = options_.scene}, runnerReport_);
    ++report.visits;
    visitLines_.clear();
    // The SDK's answer is set before the scene starts; the visit begins with both.
    for (const std::string& line : {user_.AnalyticsLine(), "start " + options_.scene}) {
        if (auto failure = Play(line, report.steps)) {
            report.failure = std::move(failure);
            return;
        }
    }
}

std::optional<std::string> SoakWalk::Play(const std::string& line, std::int64_t step) {
    visitLines_.push_back(line);
    std::vector<ScenarioCommand> commands;
    try {
        commands = ScenarioParser::Parse(line);
    } catch (const ScenarioError& error) {
        return fmt::format("step {}: the walk wrote a line that does not parse: {}", step, error.what());
    }
    for (ScenarioCommand& command : commands) command.line = static_cast<int>(visitLines_.size());
    runnerReport_.str("");
    const RunStatus status = runner_->Run(commands);
    // A line the app ended in the middle of (the back button of the first page) ends the visit.
    if (status == RunStatus::Failed && session_->Ended() && faults_.empty()) return std::nullopt;
    if (status != RunStatus::Passed) {
        std::string report = runnerReport_.str();
        while (!report.empty() && report.back() == '\n') report.pop_back();
        return fmt::format("step {}: {}", step, report);
    }
    if (!faults_.empty()) return fmt::format("step {}: {}: {}", step, line, faults_.front());
    return std::nullopt;
}

std::string SoakWalk::ReplayScript(const SoakOptions& options, const SoakReport& report) {
    std::string script = fmt::format(
        "# vantora soak --seed {} --steps {}: failed at step {} of visit {}:\n#   {}\n"
        "# The visit's lines from its start; earlier visits may have left settings in --data-dir.\n",
        options.seed, options.steps, report.steps, report.visits, report.failure.value_or("no fault"));
    for (const std::string& line : report.visitLines) script += line + '\n';
    return script;
}

}  // namespace Sim
