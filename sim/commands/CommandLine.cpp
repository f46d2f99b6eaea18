/*
 * Checks and converts the words of one script line, throwing through Fail at the first thing that
 * does not fit. Callers settle the argument count with RequireCount first, because the readers
 * index the words without a bounds check. The numeric readers build on Number, which parses and
 * checks the range, and the capped ones then pass through AtMost.
 */
#include "sim/commands/CommandLine.h"

#include "engine/core/MessageText.h"
#include "engine/core/NumberText.h"
#include "sim/ScenarioError.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace Sim {

namespace {

// The cast keeps UTF-8 bytes from 0x80 up out of the range: where char is signed they would be
// negative and count as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

}  // namespace

void CommandLine::Fail(std::string_view what) const {
    throw ScenarioError(line_, command_.empty() ? std::string(what) : command_ + ": " + std::string(what));
}

void CommandLine::RequireCount(std::size_t min, std::size_t max, std::string_view usage) const {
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
        // A min of 1 gives "1 or 2 arguments" with a max of 2, and "1 to 3 arguments" with a max
        // of 3.
        expected = fmt::format("{} {} {} arguments", min, max == min + 1 ? "or" : "to", max);
    }
    const std::string form = usage.empty() ? command_ : command_ + " " + std::string(usage);
    Fail(fmt::format("expected {} ({}), got {}", expected, form, Count()));
}

template <class T>
T CommandLine::Number(std::size_t i, std::string_view what, T min, T max) const {
    const std::optional<T> parsed = Engine::NumberText::Parse<T>(Text(i));
    if (!parsed) Fail(fmt::format("expected {}, got {}", what, Shown(Text(i))));
    const T value = *parsed;
    if (value < min || value > max) {
        const std::string range = max == std::numeric_limits<T>::max() ? fmt::format("of at least {}", min)
                                                                       : fmt::format("from {} to {}", min, max);
        Fail(fmt::format("expected {} {}, got {}", what, range, Shown(Text(i))));
    }
    return value;
}

// The template's body is visible only here, so each type used by other sources needs its
// instantiation; another type would fail to link.
template double CommandLine::Number<double>(std::size_t, std::string_view, double, double) const;
template int CommandLine::Number<int>(std::size_t, std::string_view, int, int) const;
template std::int64_t CommandLine::Number<std::int64_t>(std::size_t, std::string_view, std::int64_t,
                                                        std::int64_t) const;

// Kept apart from Number's own max so that the message names only the limit that was broken: a
// negative value reads "of at least", a too large one "of at most".
template <class T>
T CommandLine::AtMost(std::size_t i, T value, T max, std::string_view what) const {
    if (value > max) Fail(fmt::format("expected {} of at most {}, got {}", what, max, Shown(Text(i))));
    return value;
}

double CommandLine::Seconds(std::size_t i) const {
    constexpr std::string_view what = "a number of seconds";
    return AtMost(i, Number<double>(i, what, 0.0), MaxSeconds, what);
}

std::int64_t CommandLine::FrameCount(std::size_t i) const {
    constexpr std::string_view what = "a whole number of frames";
    return AtMost(i, Number<std::int64_t>(i, what, 0), MaxFrames, what);
}

// Expects Count() to be at least i. With i = 1, one argument gives 0 and "X after 2" gives 2;
// words beyond the number are not looked at, so the caller's RequireCount must refuse them.
double CommandLine::After(std::size_t i) const {
    if (Count() == i) return 0;
    if (Text(i) != "after") Fail(fmt::format("expected 'after S', got {}", Shown(Text(i))));
    if (Count() == i + 1) Fail("expected a number of seconds after 'after'");
    return Seconds(i + 1);
}

// An unquoted Item#2 gives the name Item and index 2, a plain Item gives index 1, and a#1#2 splits
// at the last '#' into a#1 and 2. A '#' inside the quoted part, or one not followed by digits
// alone, stays in the name.
Target CommandLine::TargetAt(std::size_t i) const {
    const ScriptWord& word = args_[i];
    Target target{word.text, 1};
    const std::size_t hash = word.text.rfind('#');
    const std::string_view suffix = hash == std::string::npos ? "" : std::string_view(word.text).substr(hash + 1);
    const bool indexed = hash != std::string::npos && hash >= word.bareTail && !suffix.empty() &&
                         suffix.find_first_not_of("0123456789") == std::string_view::npos;
    if (indexed) {
        int index = 0;
        const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), index);
        // The suffix holds only digits here, so what remains to refuse is 0 and a number too large
        // for int.
        if (error != std::errc() || end != suffix.data() + suffix.size() || index < 1) {
            Fail(fmt::format("expected a target NAME or NAME#N with N of 1 or more, got {}", Shown(word.text)));
        }
        target = Target{word.text.substr(0, hash), index};
    }
    // Catches an empty word as well as a bare #2, whose name is empty once the suffix is cut off.
    if (target.name.empty()) Fail(fmt::format("expected a target NAME or NAME#N, got {}", Shown(word.text)));
    return target;
}

const std::string& CommandLine::FileName(std::size_t i) const {
    const std::string& name = Text(i);
    if (std::any_of(name.begin(), name.end(), IsControl)) {
        Fail(fmt::format("expected a file name without control characters, got {}", Shown(name)));
    }
    return name;
}

std::string CommandLine::Shown(std::string_view text) { return Engine::MessageText::Quote(text, '\''); }

std::string CommandLine::OneOf(std::span<const std::string_view> words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
        text += words[i];
    }
    return text;
}

}  // namespace Sim
