#pragma once

#include "sim/commands/Target.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Sim {

// One word of a script line, quotes resolved.
struct ScriptWord {
    // What separates words outside quotes; a trailing '\r' of CRLF files counts as one.
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

    std::string text;
    // text[bareTail..] was written outside quotes; only there may a '#N' index suffix start.
    std::size_t bareTail = 0;
};

// The arguments of one command line, with readers that fail naming the line and the command
// ("line 4: wait: expected a number of seconds, got 'abc'").
class CommandLine {
public:
    // command: the words that picked the command ("expect text"); args: the words after them.
    CommandLine(int line, std::string command, std::span<const ScriptWord> args)
        : line_(line), command_(std::move(command)), args_(args) {}

    std::size_t Count() const { return args_.size(); }
    const std::string& Text(std::size_t i) const { return args_[i].text; }

    // Throws ScenarioError.
    [[noreturn]] void Fail(std::string_view what) const;

    // usage lists the arguments, "X Y [S]"; max is SIZE_MAX for a list without end.
    void RequireCount(std::size_t min, std::size_t max, std::string_view usage) const;

    // T is double, int or std::int64_t; what names the value ("a number of seconds").
    template <class T>
    T Number(std::size_t i, std::string_view what, T min = std::numeric_limits<T>::lowest(),
             T max = std::numeric_limits<T>::max()) const;
    double Real(std::size_t i, std::string_view what) const { return Number<double>(i, what); }
    // At most MaxSeconds.
    double Seconds(std::size_t i) const;
    // At most MaxFrames.
    std::int64_t FrameCount(std::size_t i) const;
    // The optional "after S" at argument i, the last two arguments the caller allows; 0 when left out.
    double After(std::size_t i) const;

    Target TargetAt(std::size_t i) const;
    // A file name as the line writes it; control characters are refused, as a file system would
    // cut the name short at a NUL or show the rest garbled.
    const std::string& FileName(std::size_t i) const;

    // One of the values of an enumeration, by the word its ToString gives it.
    template <class E, std::size_t N>
    E Choice(std::size_t i, const E (&values)[N]) const {
        std::string_view words[N];
        for (std::size_t k = 0; k < N; ++k) {
            words[k] = ToString(values[k]);
            if (Text(i) == words[k]) return values[k];
        }
        Fail("expected " + OneOf(words) + ", got " + Shown(Text(i)));
    }

    // The longest one line may play or wait, so that its frames fit the counters that play them;
    // a whole script is held to far less by the runner's time limit.
    static constexpr double MaxSeconds = 10'000'000;
    static constexpr std::int64_t MaxFrames = 600'000'000;  // MaxSeconds in frames of 1/60 s

    // A word as messages show it: between single quotes, bounded and escaped (fuzzed or pasted
    // lines can be long and hold anything).
    static std::string Shown(std::string_view text);
    // "a", "a or b", "a, b or c".
    static std::string OneOf(std::span<const std::string_view> words);

private:
    template <class T>
    T AtMost(std::size_t i, T value, T max, std::string_view what) const;

    int line_;
    std::string command_;
    std::span<const ScriptWord> args_;
};

}  // namespace Sim
