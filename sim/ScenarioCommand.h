#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/ScreenOrientation.h"

namespace Sim {

// A scene object addressed by name; index picks the Nth (1-based) active object of that name
// in depth-first scene order. Written NAME or NAME#N.
struct Target {
    std::string name;
    int index = 1;

    bool operator==(const Target&) const = default;
};

enum class PermissionState { Granted, Denied, AskGrant, AskDeny };

// One struct per command of the scenario language. `keyword` is the command as a script writes
// it; errors and listings name commands by it.
namespace Commands {

struct Start {
    static constexpr std::string_view keyword = "start";
    std::optional<std::string> scene;
    bool operator==(const Start&) const = default;
};

struct Wait {
    static constexpr std::string_view keyword = "wait";
    double seconds = 0;
    bool operator==(const Wait&) const = default;
};

struct Frames {
    static constexpr std::string_view keyword = "frames";
    std::int64_t count = 0;
    bool operator==(const Frames&) const = default;
};

struct Tap {
    static constexpr std::string_view keyword = "tap";
    Target target;
    bool operator==(const Tap&) const = default;
};

// Pixels, x to the right and y up from the bottom-left corner.
struct TapAt {
    static constexpr std::string_view keyword = "tap-at";
    double x = 0;
    double y = 0;
    bool operator==(const TapAt&) const = default;
};

struct TapText {
    static constexpr std::string_view keyword = "tap-text";
    std::string text;
    bool operator==(const TapText&) const = default;
};

struct Hold {
    static constexpr std::string_view keyword = "hold";
    double x = 0;
    double y = 0;
    double seconds = 0;
    bool operator==(const Hold&) const = default;
};

struct Drag {
    static constexpr std::string_view keyword = "drag";
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double seconds = 0;
    bool operator==(const Drag&) const = default;
};

// Counter-clockwise degrees are positive.
struct Twist {
    static constexpr std::string_view keyword = "twist";
    double degrees = 0;
    double seconds = 0;
    bool operator==(const Twist&) const = default;
};

struct Back {
    static constexpr std::string_view keyword = "back";
    bool operator==(const Back&) const = default;
};

struct Rotate {
    static constexpr std::string_view keyword = "rotate";
    Engine::ScreenOrientation orientation = Engine::ScreenOrientation::Portrait;
    bool operator==(const Rotate&) const = default;
};

// Metres and degrees.
struct Camera {
    static constexpr std::string_view keyword = "camera";
    double x = 0;
    double y = 0;
    double z = 0;
    double yaw = 0;
    double pitch = 0;
    double roll = 0;
    bool operator==(const Camera&) const = default;
};

struct CameraMove {
    static constexpr std::string_view keyword = "camera-move";
    double x = 0;
    double y = 0;
    double z = 0;
    double yaw = 0;
    double pitch = 0;
    double seconds = 0;
    bool operator==(const CameraMove&) const = default;
};

struct Room {
    static constexpr std::string_view keyword = "room";
    std::string name;
    bool operator==(const Room&) const = default;
};

struct Permission {
    static constexpr std::string_view keyword = "permission";
    std::string name;
    PermissionState state = PermissionState::Granted;
    bool operator==(const Permission&) const = default;
};

// The location service delivers this fix, afterSeconds after it is started.
struct LocationAt {
    static constexpr std::string_view keyword = "location";
    double latitude = 0;
    double longitude = 0;
    double afterSeconds = 0;
    bool operator==(const LocationAt&) const = default;
};

// The user has switched the location service off.
struct LocationOff {
    static constexpr std::string_view keyword = "location";
    bool operator==(const LocationOff&) const = default;
};

// The location service starts but never gets a fix.
struct LocationFail {
    static constexpr std::string_view keyword = "location";
    bool operator==(const LocationFail&) const = default;
};

// The analytics SDK's dependency check answers "available", afterSeconds after it was asked.
struct AnalyticsReady {
    static constexpr std::string_view keyword = "analytics";
    double afterSeconds = 0;
    bool operator==(const AnalyticsReady&) const = default;
};

// The dependency check answers with this non-zero status code.
struct AnalyticsUnavailable {
    static constexpr std::string_view keyword = "analytics";
    int code = 0;
    bool operator==(const AnalyticsUnavailable&) const = default;
};

// A file name relative to the run's output folder, ending in .png.
struct Snapshot {
    static constexpr std::string_view keyword = "snapshot";
    std::string file;
    bool operator==(const Snapshot&) const = default;
};

// Class name without namespace.
struct ExpectPage {
    static constexpr std::string_view keyword = "expect page";
    std::string pageClass;
    bool operator==(const ExpectPage&) const = default;
};

struct ExpectText {
    static constexpr std::string_view keyword = "expect text";
    Target target;
    std::string text;
    bool operator==(const ExpectText&) const = default;
};

struct ExpectVisible {
    static constexpr std::string_view keyword = "expect visible";
    Target target;
    bool operator==(const ExpectVisible&) const = default;
};

struct ExpectHidden {
    static constexpr std::string_view keyword = "expect hidden";
    Target target;
    bool operator==(const ExpectHidden&) const = default;
};

struct ExpectLog {
    static constexpr std::string_view keyword = "expect log";
    Engine::LogLevel level = Engine::LogLevel::Info;
    std::string text;
    bool operator==(const ExpectLog&) const = default;
};

struct ExpectAnalyticsScreen {
    static constexpr std::string_view keyword = "expect analytics screen";
    std::string name;
    bool operator==(const ExpectAnalyticsScreen&) const = default;
};

// Parameters are compared in order, by their text.
struct ExpectAnalyticsEvent {
    static constexpr std::string_view keyword = "expect analytics event";
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
    bool operator==(const ExpectAnalyticsEvent&) const = default;
};

struct ExpectLink {
    static constexpr std::string_view keyword = "expect link";
    std::string url;
    bool operator==(const ExpectLink&) const = default;
};

// The words after `expect share`, unquoted; the runner decides what they mean.
struct ExpectShare {
    static constexpr std::string_view keyword = "expect share";
    std::vector<std::string> words;
    bool operator==(const ExpectShare&) const = default;
};

struct ExpectQuit {
    static constexpr std::string_view keyword = "expect quit";
    bool operator==(const ExpectQuit&) const = default;
};

}  // namespace Commands

using ScenarioAction = std::variant<
    Commands::Start, Commands::Wait, Commands::Frames, Commands::Tap, Commands::TapAt,
    Commands::TapText, Commands::Hold, Commands::Drag, Commands::Twist, Commands::Back,
    Commands::Rotate, Commands::Camera, Commands::CameraMove, Commands::Room,
    Commands::Permission, Commands::LocationAt, Commands::LocationOff, Commands::LocationFail,
    Commands::AnalyticsReady, Commands::AnalyticsUnavailable, Commands::Snapshot,
    Commands::ExpectPage, Commands::ExpectText, Commands::ExpectVisible, Commands::ExpectHidden,
    Commands::ExpectLog, Commands::ExpectAnalyticsScreen, Commands::ExpectAnalyticsEvent,
    Commands::ExpectLink, Commands::ExpectShare, Commands::ExpectQuit>;

// One line of a scenario: what to do and where the script says it.
struct ScenarioCommand {
    int line = 0;  // 1-based
    ScenarioAction action;

    // The command's keyword ("tap", "expect text"); messages about the step start with it.
    std::string_view Name() const;
    // The command written back as one script line that parses to the same action; the runner
    // prints it when it shows the steps it plays.
    std::string ToScript() const;

    bool operator==(const ScenarioCommand&) const = default;
};

std::string_view ToString(PermissionState state);
// NAME or NAME#N, as a script writes the target.
std::string ToString(const Target& target);

// "line N: <script>", for test failures and listings.
std::ostream& operator<<(std::ostream& out, const ScenarioCommand& command);

}  // namespace Sim
