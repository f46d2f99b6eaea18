#include "sim/ScenarioCommand.h"

#include <fmt/format.h>

namespace Sim {

namespace {

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;  // clang 14 does not deduce aggregate bases on its own

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Bare when the tokenizer would read it back unchanged as one word.
std::string Word(std::string_view text) {
    bool bare = !text.empty() && text.front() != '#';
    for (char c : text) bare = bare && !IsSpace(c) && c != '"';
    return bare ? std::string(text) : Quote(text);
}

// A name holding '#' is quoted so that its own '#' is not read back as the index suffix.
std::string TargetWord(const Target& target) {
    std::string text = target.name.find('#') == std::string::npos ? Word(target.name) : Quote(target.name);
    if (target.index != 1) text += fmt::format("#{}", target.index);
    return text;
}

std::string After(double seconds) { return seconds == 0 ? std::string() : fmt::format(" after {}", seconds); }

}  // namespace

std::string_view ToString(PermissionState state) {
    switch (state) {
        case PermissionState::Granted: return "granted";
        case PermissionState::Denied: return "denied";
        case PermissionState::AskGrant: return "ask-grant";
        case PermissionState::AskDeny: return "ask-deny";
    }
    return "granted";
}

std::string ToString(const Target& target) { return TargetWord(target); }

std::string_view ScenarioCommand::Name() const {
    return std::visit([](const auto& command) { return command.keyword; }, action);
}

std::string ScenarioCommand::ToScript() const {
    using namespace Commands;
    const std::string_view name = Name();
    return std::visit(
        Overloaded{
            [&](const Start& c) { return c.scene ? fmt::format("{} {}", name, Word(*c.scene)) : std::string(name); },
            [&](const Wait& c) { return fmt::format("{} {}", name, c.seconds); },
            [&](const Frames& c) { return fmt::format("{} {}", name, c.count); },
            [&](const Tap& c) { return fmt::format("{} {}", name, TargetWord(c.target)); },
            [&](const TapAt& c) { return fmt::format("{} {} {}", name, c.x, c.y); },
            [&](const TapText& c) { return fmt::format("{} {}", name, Quote(c.text)); },
            [&](const Hold& c) { return fmt::format("{} {} {} {}", name, c.x, c.y, c.seconds); },
            [&](const Drag& c) {
                return fmt::format("{} {} {} {} {} {}", name, c.x1, c.y1, c.x2, c.y2, c.seconds);
            },
            [&](const Twist& c) { return fmt::format("{} {} {}", name, c.degrees, c.seconds); },
            [&](const Back&) { return std::string(name); },
            [&](const Rotate& c) { return fmt::format("{} {}", name, Engine::ToString(c.orientation)); },
            [&](const Camera& c) {
                return fmt::format("{} {} {} {} {} {} {}", name, c.x, c.y, c.z, c.yaw, c.pitch, c.roll);
            },
            [&](const CameraMove& c) {
                return fmt::format("{} {} {} {} {} {} {}", name, c.x, c.y, c.z, c.yaw, c.pitch, c.seconds);
            },
            [&](const Room& c) { return fmt::format("{} {}", name, Word(c.name)); },
            [&](const Permission& c) { return fmt::format("{} {} {}", name, Word(c.name), ToString(c.state)); },
            [&](const LocationAt& c) {
                return fmt::format("{} {} {}{}", name, c.latitude, c.longitude, After(c.afterSeconds));
            },
            [&](const LocationOff&) { return fmt::format("{} off", name); },
            [&](const LocationFail&) { return fmt::format("{} fail", name); },
            [&](const AnalyticsReady& c) { return fmt::format("{} ready{}", name, After(c.afterSeconds)); },
            [&](const AnalyticsUnavailable& c) { return fmt::format("{} unavailable {}", name, c.code); },
            [&](const Snapshot& c) { return fmt::format("{} {}", name, Word(c.file)); },
            [&](const ExpectPage& c) { return fmt::format("{} {}", name, Word(c.pageClass)); },
            [&](const ExpectText& c) { return fmt::format("{} {} {}", name, TargetWord(c.target), Quote(c.text)); },
            [&](const ExpectVisible& c) { return fmt::format("{} {}", name, TargetWord(c.target)); },
            [&](const ExpectHidden& c) { return fmt::format("{} {}", name, TargetWord(c.target)); },
            [&](const ExpectLog& c) { return fmt::format("{} {} {}", name, Engine::ToString(c.level), Quote(c.text)); },
            [&](const ExpectAnalyticsScreen& c) { return fmt::format("{} {}", name, Quote(c.name)); },
            [&](const ExpectAnalyticsEvent& c) {
                std::string text = fmt::format("{} {}", name, Quote(c.name));
                for (const auto& [key, value] : c.params) text += " " + Word(key) + "=" + Word(value);
                return text;
            },
            [&](const ExpectLink& c) { return fmt::format("{} {}", name, Quote(c.url)); },
            [&](const ExpectShare& c) {
                std::string text(name);
                for (const std::string& word : c.words) text += " " + Word(word);
                return text;
            },
            [&](const ExpectQuit&) { return std::string(name); },
        },
        action);
}

std::ostream& operator<<(std::ostream& out, const ScenarioCommand& command) {
    return out << "line " << command.line << ": " << command.ToScript();
}

}  // namespace Sim
