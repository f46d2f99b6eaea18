#include "sim/ScenarioParser.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <type_traits>

#include <fmt/format.h>

namespace Sim {

namespace {

using namespace Commands;

struct Token {
    std::string text;
    // text[bareTail..] was written outside quotes; only there may a '#N' index suffix start.
    std::size_t bareTail = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A word as messages show it; fuzzed or pasted lines can be long.
std::string Shown(std::string_view text) {
    constexpr std::size_t limit = 40;
    return text.size() <= limit ? fmt::format("'{}'", text) : fmt::format("'{}...'", text.substr(0, limit));
}

// "a", "a or b", "a, b or c".
std::string OneOf(std::span<const std::string_view> words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
        text += words[i];
    }
    return text;
}

std::vector<Token> Tokenize(std::string_view line, int lineNumber) {
    std::vector<Token> tokens;
    auto fail = [&](std::string_view what) {
        const std::string command = tokens.empty() ? std::string() : tokens.front().text + ": ";
        throw ScenarioError(lineNumber, command + std::string(what));
    };
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i == line.size() || line[i] == '#') break;
        Token token;
        while (i < line.size() && !IsSpace(line[i])) {
            if (line[i] != '"') {
                token.text += line[i++];
                continue;
            }
            ++i;
            bool closed = false;
            while (i < line.size() && !closed) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                } else if (c != '\\') {
                    token.text += c;
                } else if (i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    token.text += line[i++];
                } else if (i < line.size()) {
                    fail(fmt::format("unknown escape '\\{}' in quoted text (only \\\" and \\\\ are escapes)", line[i]));
                }
            }
            if (!closed) fail("unterminated quoted text (the closing \" is missing)");
            token.bareTail = token.text.size();
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The arguments of one command, with readers that fail with the line and the command's name.
class CommandLine {
public:
    CommandLine(int line, std::string command, std::span<const Token> args)
        : line_(line), command_(std::move(command)), args_(args) {}

    const std::string& Command() const { return command_; }
    std::size_t Count() const { return args_.size(); }
    const std::string& Text(std::size_t i) const { return args_[i].text; }

    CommandLine Rest(std::string command) const { return CommandLine(line_, std::move(command), args_.subspan(1)); }

    [[noreturn]] void Fail(std::string_view what) const {
        throw ScenarioError(line_, command_.empty() ? std::string(what) : command_ + ": " + std::string(what));
    }

    // usage lists the arguments, "X Y [S]"; max is SIZE_MAX for a list without end.
    void RequireCount(std::size_t min, std::size_t max, std::string_view usage) const {
        if (Count() >= min && Count() <= max) return;
        auto plural = [](std::size_t n) { return n == 1 ? "argument" : "arguments"; };
        std::string expected;
        if (max == 0) {
            expected = "no arguments";
        } else if (max == SIZE_MAX) {
            expected = fmt::format("at least {} {}", min, plural(min));
        } else if (min == max) {
            expected = fmt::format("{} {}", min, plural(min));
        } else {
            expected = fmt::format("{} {} {} arguments", min, max == min + 1 ? "or" : "to", max);
        }
        const std::string form = usage.empty() ? command_ : command_ + " " + std::string(usage);
        Fail(fmt::format("expected {} ({}), got {}", expected, form, Count()));
    }

    // Integral or floating T; what names the value ("a number of seconds").
    template <class T>
    T Number(std::size_t i, std::string_view what, T min = std::numeric_limits<T>::lowest(),
             T max = std::numeric_limits<T>::max()) const {
        std::string_view text = Text(i);
        if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        bool ok = error == std::errc() && end == text.data() + text.size();
        if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(value);
        if (!ok) Fail(fmt::format("expected {}, got {}", what, Shown(Text(i))));
        if (value < min || value > max) {
            const std::string range = max == std::numeric_limits<T>::max() ? fmt::format("of at least {}", min)
                                                                            : fmt::format("from {} to {}", min, max);
            Fail(fmt::format("expected {} {}, got {}", what, range, Shown(Text(i))));
        }
        return value;
    }

    double Real(std::size_t i, std::string_view what) const { return Number<double>(i, what); }
    double Seconds(std::size_t i) const { return Number<double>(i, "a number of seconds", 0.0); }

    Target TargetAt(std::size_t i) const {
        const Token& token = args_[i];
        Target target{token.text, 1};
        const std::size_t hash = token.text.rfind('#');
        const std::string_view suffix = hash == std::string::npos ? "" : std::string_view(token.text).substr(hash + 1);
        const bool indexed = hash != std::string::npos && hash >= token.bareTail && !suffix.empty() &&
                             suffix.find_first_not_of("0123456789") == std::string_view::npos;
        if (indexed) {
            int index = 0;
            const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), index);
            if (error != std::errc() || end != suffix.data() + suffix.size() || index < 1) {
                Fail(fmt::format("expected a target NAME or NAME#N with N of 1 or more, got {}", Shown(token.text)));
            }
            target = Target{token.text.substr(0, hash), index};
        }
        if (target.name.empty()) Fail(fmt::format("expected a target NAME or NAME#N, got {}", Shown(token.text)));
        return target;
    }

    // One of the values of an enumeration, by the word ToString gives it.
    template <class E, std::size_t N>
    E Choice(std::size_t i, const E (&values)[N]) const {
        std::string_view words[N];
        for (std::size_t k = 0; k < N; ++k) {
            words[k] = ToString(values[k]);
            if (Text(i) == words[k]) return values[k];
        }
        Fail(fmt::format("expected {}, got {}", OneOf(words), Shown(Text(i))));
    }

private:
    int line_;
    std::string command_;
    std::span<const Token> args_;
};

using Parse = ScenarioAction (*)(const CommandLine&);

struct Entry {
    std::string_view keyword;
    Parse parse;
};

// Picks the entry whose keyword is the command so far plus the next word, and hands it the rest.
template <std::size_t N>
ScenarioAction Dispatch(const CommandLine& line, const Entry (&table)[N]) {
    const std::string prefix = line.Command().empty() ? std::string() : line.Command() + " ";
    std::string_view words[N];
    for (std::size_t k = 0; k < N; ++k) words[k] = table[k].keyword.substr(prefix.size());
    if (line.Count() == 0) line.Fail(fmt::format("expected {}", OneOf(words)));
    for (const Entry& entry : table) {
        if (entry.keyword == prefix + line.Text(0)) return entry.parse(line.Rest(std::string(entry.keyword)));
    }
    if (prefix.empty()) line.Fail(fmt::format("unknown command {}", Shown(line.Text(0))));
    line.Fail(fmt::format("expected {}, got {}", OneOf(words), Shown(line.Text(0))));
}

// The optional "after S" at argument i, the last two arguments the caller allows; 0 when left out.
double After(const CommandLine& line, std::size_t i) {
    if (line.Count() == i) return 0;
    if (line.Text(i) != "after") line.Fail(fmt::format("expected 'after S', got {}", Shown(line.Text(i))));
    if (line.Count() == i + 1) line.Fail("expected a number of seconds after 'after'");
    return line.Seconds(i + 1);
}

ScenarioAction ParseStart(const CommandLine& line) {
    line.RequireCount(0, 1, "[SCENE]");
    return Start{line.Count() == 1 ? std::optional(line.Text(0)) : std::nullopt};
}

ScenarioAction ParseWait(const CommandLine& line) {
    line.RequireCount(1, 1, "S");
    return Wait{line.Seconds(0)};
}

ScenarioAction ParseFrames(const CommandLine& line) {
    line.RequireCount(1, 1, "N");
    return Frames{line.Number<std::int64_t>(0, "a whole number of frames", 0)};
}

ScenarioAction ParseTap(const CommandLine& line) {
    line.RequireCount(1, 1, "TARGET");
    return Tap{line.TargetAt(0)};
}

ScenarioAction ParseTapAt(const CommandLine& line) {
    line.RequireCount(2, 2, "X Y");
    return TapAt{line.Real(0, "an x pixel"), line.Real(1, "a y pixel")};
}

ScenarioAction ParseTapText(const CommandLine& line) {
    line.RequireCount(1, 1, "\"TEXT\"");
    return TapText{line.Text(0)};
}

ScenarioAction ParseHold(const CommandLine& line) {
    line.RequireCount(3, 3, "X Y S");
    return Hold{line.Real(0, "an x pixel"), line.Real(1, "a y pixel"), line.Seconds(2)};
}

ScenarioAction ParseDrag(const CommandLine& line) {
    line.RequireCount(5, 5, "X1 Y1 X2 Y2 S");
    return Drag{line.Real(0, "an x pixel"), line.Real(1, "a y pixel"), line.Real(2, "an x pixel"),
                line.Real(3, "a y pixel"), line.Seconds(4)};
}

ScenarioAction ParseTwist(const CommandLine& line) {
    line.RequireCount(2, 2, "DEG S");
    return Twist{line.Real(0, "an angle in degrees"), line.Seconds(1)};
}

ScenarioAction ParseBack(const CommandLine& line) {
    line.RequireCount(0, 0, "");
    return Back{};
}

ScenarioAction ParseRotate(const CommandLine& line) {
    line.RequireCount(1, 1, "ORIENTATION");
    using Engine::ScreenOrientation;
    constexpr ScreenOrientation values[] = {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                            ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight};
    return Rotate{line.Choice(0, values)};
}

ScenarioAction ParseCamera(const CommandLine& line) {
    line.RequireCount(5, 6, "X Y Z YAW PITCH [ROLL]");
    return Camera{line.Real(0, "an x in metres"),   line.Real(1, "a y in metres"),
                  line.Real(2, "a z in metres"),    line.Real(3, "a yaw in degrees"),
                  line.Real(4, "a pitch in degrees"),
                  line.Count() == 6 ? line.Real(5, "a roll in degrees") : 0.0};
}

ScenarioAction ParseCameraMove(const CommandLine& line) {
    line.RequireCount(6, 6, "X Y Z YAW PITCH S");
    return CameraMove{line.Real(0, "an x in metres"),    line.Real(1, "a y in metres"),
                      line.Real(2, "a z in metres"),     line.Real(3, "a yaw in degrees"),
                      line.Real(4, "a pitch in degrees"), line.Seconds(5)};
}

ScenarioAction ParseRoom(const CommandLine& line) {
    line.RequireCount(1, 1, "NAME");
    return Room{line.Text(0)};
}

ScenarioAction ParsePermission(const CommandLine& line) {
    line.RequireCount(2, 2, "NAME STATE");
    constexpr PermissionState values[] = {PermissionState::Granted, PermissionState::Denied,
                                          PermissionState::AskGrant, PermissionState::AskDeny};
    return Permission{line.Text(0), line.Choice(1, values)};
}

ScenarioAction ParseLocation(const CommandLine& line) {
    if (line.Count() == 1 && line.Text(0) == "off") return LocationOff{};
    if (line.Count() == 1 && line.Text(0) == "fail") return LocationFail{};
    if (line.Count() < 2 || line.Count() > 4) {
        const std::string got = line.Count() == 1 ? Shown(line.Text(0)) : fmt::format("{} arguments", line.Count());
        line.Fail(fmt::format("expected LAT LON [after S], off or fail, got {}", got));
    }
    return LocationAt{line.Number<double>(0, "a latitude in degrees", -90.0, 90.0),
                      line.Number<double>(1, "a longitude in degrees", -180.0, 180.0), After(line, 2)};
}

ScenarioAction ParseAnalyticsReady(const CommandLine& line) {
    line.RequireCount(0, 2, "[after S]");
    return AnalyticsReady{After(line, 0)};
}

ScenarioAction ParseAnalyticsUnavailable(const CommandLine& line) {
    line.RequireCount(1, 1, "CODE");
    return AnalyticsUnavailable{line.Number<int>(0, "a dependency status code (0 is 'analytics ready')", 1)};
}

ScenarioAction ParseAnalytics(const CommandLine& line) {
    static constexpr Entry table[] = {
        {"analytics ready", ParseAnalyticsReady},
        {"analytics unavailable", ParseAnalyticsUnavailable},
    };
    return Dispatch(line, table);
}

ScenarioAction ParseSnapshot(const CommandLine& line) {
    line.RequireCount(1, 1, "FILE.png");
    const std::string& file = line.Text(0);
    const std::filesystem::path path(file);
    bool inside = !path.has_root_path();
    for (const auto& part : path) inside = inside && part != "..";
    if (path.extension() != ".png" || !inside) {
        line.Fail(fmt::format("expected a relative file name ending in .png, got {}", Shown(file)));
    }
    return Snapshot{file};
}

ScenarioAction ParseExpectPage(const CommandLine& line) {
    line.RequireCount(1, 1, "CLASS");
    return ExpectPage{line.Text(0)};
}

ScenarioAction ParseExpectText(const CommandLine& line) {
    line.RequireCount(2, 2, "TARGET \"TEXT\"");
    return ExpectText{line.TargetAt(0), line.Text(1)};
}

ScenarioAction ParseExpectVisible(const CommandLine& line) {
    line.RequireCount(1, 1, "TARGET");
    return ExpectVisible{line.TargetAt(0)};
}

ScenarioAction ParseExpectHidden(const CommandLine& line) {
    line.RequireCount(1, 1, "TARGET");
    return ExpectHidden{line.TargetAt(0)};
}

ScenarioAction ParseExpectLog(const CommandLine& line) {
    line.RequireCount(2, 2, "LEVEL \"TEXT\"");
    constexpr Engine::LogLevel values[] = {Engine::LogLevel::Info, Engine::LogLevel::Warning, Engine::LogLevel::Error};
    return ExpectLog{line.Choice(0, values), line.Text(1)};
}

ScenarioAction ParseExpectAnalyticsScreen(const CommandLine& line) {
    line.RequireCount(1, 1, "\"NAME\"");
    return ExpectAnalyticsScreen{line.Text(0)};
}

ScenarioAction ParseExpectAnalyticsEvent(const CommandLine& line) {
    line.RequireCount(1, SIZE_MAX, "\"NAME\" [KEY=VALUE ...]");
    ExpectAnalyticsEvent event{line.Text(0), {}};
    for (std::size_t i = 1; i < line.Count(); ++i) {
        const std::string& word = line.Text(i);
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0) {
            line.Fail(fmt::format("expected a parameter KEY=VALUE, got {}", Shown(word)));
        }
        event.params.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return event;
}

ScenarioAction ParseExpectAnalytics(const CommandLine& line) {
    static constexpr Entry table[] = {
        {ExpectAnalyticsScreen::keyword, ParseExpectAnalyticsScreen},
        {ExpectAnalyticsEvent::keyword, ParseExpectAnalyticsEvent},
    };
    return Dispatch(line, table);
}

ScenarioAction ParseExpectLink(const CommandLine& line) {
    line.RequireCount(1, 1, "\"URL\"");
    return ExpectLink{line.Text(0)};
}

ScenarioAction ParseExpectShare(const CommandLine& line) {
    ExpectShare share;
    for (std::size_t i = 0; i < line.Count(); ++i) share.words.push_back(line.Text(i));
    return share;
}

ScenarioAction ParseExpectQuit(const CommandLine& line) {
    line.RequireCount(0, 0, "");
    return ExpectQuit{};
}

ScenarioAction ParseExpect(const CommandLine& line) {
    static constexpr Entry table[] = {
        {ExpectPage::keyword, ParseExpectPage},
        {ExpectText::keyword, ParseExpectText},
        {ExpectVisible::keyword, ParseExpectVisible},
        {ExpectHidden::keyword, ParseExpectHidden},
        {ExpectLog::keyword, ParseExpectLog},
        {"expect analytics", ParseExpectAnalytics},
        {ExpectLink::keyword, ParseExpectLink},
        {ExpectShare::keyword, ParseExpectShare},
        {ExpectQuit::keyword, ParseExpectQuit},
    };
    return Dispatch(line, table);
}

constexpr Entry commands[] = {
    {Start::keyword, ParseStart},
    {Wait::keyword, ParseWait},
    {Frames::keyword, ParseFrames},
    {Tap::keyword, ParseTap},
    {TapAt::keyword, ParseTapAt},
    {TapText::keyword, ParseTapText},
    {Hold::keyword, ParseHold},
    {Drag::keyword, ParseDrag},
    {Twist::keyword, ParseTwist},
    {Back::keyword, ParseBack},
    {Rotate::keyword, ParseRotate},
    {Camera::keyword, ParseCamera},
    {CameraMove::keyword, ParseCameraMove},
    {Room::keyword, ParseRoom},
    {Permission::keyword, ParsePermission},
    {LocationAt::keyword, ParseLocation},
    {AnalyticsReady::keyword, ParseAnalytics},
    {Snapshot::keyword, ParseSnapshot},
    {"expect", ParseExpect},
};

}  // namespace

std::vector<ScenarioCommand> ScenarioParser::Parse(std::string_view script) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (script.starts_with(byteOrderMark)) script.remove_prefix(byteOrderMark.size());

    std::vector<ScenarioCommand> result;
    int lineNumber = 0;
    while (!script.empty()) {
        ++lineNumber;
        const std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        const std::vector<Token> tokens = Tokenize(line, lineNumber);
        if (tokens.empty()) continue;
        result.push_back(ScenarioCommand{lineNumber, Dispatch(CommandLine(lineNumber, "", tokens), commands)});
    }
    return result;
}

}  // namespace Sim
