#pragma once

#include "sim/commands/AnalyticsFail.h"
#include "sim/commands/AnalyticsReady.h"
#include "sim/commands/AnalyticsUnavailable.h"
#include "sim/commands/Back.h"
#include "sim/commands/Camera.h"
#include "sim/commands/CameraMove.h"
#include "sim/commands/Depth.h"
#include "sim/commands/Drag.h"
#include "sim/commands/ExpectAnalyticsEvent.h"
#include "sim/commands/ExpectAnalyticsScreen.h"
#include "sim/commands/ExpectFacing.h"
#include "sim/commands/ExpectFile.h"
#include "sim/commands/ExpectHidden.h"
#include "sim/commands/ExpectLight.h"
#include "sim/commands/ExpectLink.h"
#include "sim/commands/ExpectLog.h"
#include "sim/commands/ExpectNear.h"
#include "sim/commands/ExpectOccluded.h"
#include "sim/commands/ExpectOnWall.h"
#include "sim/commands/ExpectPage.h"
#include "sim/commands/ExpectQuit.h"
#include "sim/commands/ExpectShare.h"
#include "sim/commands/ExpectSize.h"
#include "sim/commands/ExpectText.h"
#include "sim/commands/ExpectTracking.h"
#include "sim/commands/ExpectUpright.h"
#include "sim/commands/ExpectVisible.h"
#include "sim/commands/Frames.h"
#include "sim/commands/GpuLoseContext.h"
#include "sim/commands/Hold.h"
#include "sim/commands/Lift.h"
#include "sim/commands/LocationAt.h"
#include "sim/commands/LocationFail.h"
#include "sim/commands/LocationOff.h"
#include "sim/commands/Permission.h"
#include "sim/commands/Room.h"
#include "sim/commands/Rotate.h"
#include "sim/commands/Snapshot.h"
#include "sim/commands/Start.h"
#include "sim/commands/Tap.h"
#include "sim/commands/TapAt.h"
#include "sim/commands/TapText.h"
#include "sim/commands/Touch.h"
#include "sim/commands/Tracking.h"
#include "sim/commands/Twist.h"
#include "sim/commands/Wait.h"

#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace Sim {

// Every command of the scenario language; the parser and the runner know commands only from here.
// Each is one struct in sim/commands/ holding
// - `keyword`: the command as a script writes it ("tap", "expect text"); messages name it;
// - `form` (optional): the word after the keyword that picks this command among those sharing it
//   (`location off`);
// - `traits` (CommandTraits): whether it needs the scene, spans time, is user input, is available;
// - `static C Parse(const CommandLine&)`, reading the words after keyword and form;
// - `std::string ToScript() const`, writing a line that parses back to the same command;
// - `void Play(StepContext&) const`, what it does (and `double Seconds() const` when it spans time).
// Order matters only for messages: "expected page, text, visible, ..." lists keywords in this order.
using ScenarioAction =
    std::variant<Commands::Start, Commands::Wait, Commands::Frames, Commands::Tap, Commands::TapAt, Commands::TapText,
                 Commands::Hold, Commands::Drag, Commands::Twist, Commands::Touch, Commands::Lift, Commands::Back,
                 Commands::Rotate, Commands::Camera, Commands::CameraMove, Commands::Room, Commands::Depth,
                 Commands::TrackingPhone, Commands::TrackingExact, Commands::Permission, Commands::LocationAt,
                 Commands::LocationOff, Commands::LocationFail, Commands::AnalyticsReady,
                 Commands::AnalyticsUnavailable, Commands::AnalyticsFail, Commands::GpuLoseContext, Commands::Snapshot,
                 Commands::ExpectPage, Commands::ExpectText, Commands::ExpectVisible, Commands::ExpectHidden,
                 Commands::ExpectNear, Commands::ExpectFacing, Commands::ExpectUpright, Commands::ExpectOnWall,
                 Commands::ExpectTracking, Commands::ExpectSize, Commands::ExpectOccluded, Commands::ExpectLight,
                 Commands::ExpectLog, Commands::ExpectAnalyticsScreen, Commands::ExpectAnalyticsEvent,
                 Commands::ExpectLink, Commands::ExpectShare, Commands::ExpectFile, Commands::ExpectQuit>;

// One line of a scenario: what to do and where the script says it.
struct ScenarioCommand {
    int line = 0;  // 1-based
    ScenarioAction action;

    // The command's keyword ("tap", "expect text"); messages about the step start with it.
    std::string_view Name() const;
    // The command written back as one script line that parses to the same action; the runner
    // prints it when it shows the steps it plays.
    std::string ToScript() const;
    CommandTraits Traits() const;
    // The game time the line spans; 0 for a command that does not span time.
    double Seconds() const;

    bool operator==(const ScenarioCommand&) const = default;
};

// "line N: <script>", for test failures and listings.
std::ostream& operator<<(std::ostream& out, const ScenarioCommand& command);

}  // namespace Sim
