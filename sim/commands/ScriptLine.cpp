/*
 * Builds the text of a script line word by word, quoting where a bare word would read differently.
 * The appending methods add to text_ and return the same object, so calls chain until Text()
 * copies the result out.
 */
#include "sim/commands/ScriptLine.h"

#include "sim/commands/CommandLine.h"

#include <fmt/format.h>

namespace Sim {

std::string ScriptLine::Quote(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        // Both characters need a backslash: say "hi" is written as "say \"hi\"".
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string ScriptLine::WordOf(std::string_view text) {
    // Empty text would vanish as a word, so it is quoted, as is text that begins with '#'. A '#'
    // further in stays bare.
    bool bare = !text.empty() && text.front() != '#';
    for (char c : text) bare = bare && !ScriptWord::IsSpace(c) && c != '"';
    return bare ? std::string(text) : Quote(text);
}

ScriptLine& ScriptLine::Word(std::string_view word) {
    text_ += " " + WordOf(word);
    return *this;
}

ScriptLine& ScriptLine::Quoted(std::string_view text) {
    text_ += " " + Quote(text);
    return *this;
}

ScriptLine& ScriptLine::TargetWord(const Target& target) {
    text_ += " " + ToString(target);
    return *this;
}

ScriptLine& ScriptLine::Number(double value) {
    // fmt writes the shortest digits that read back as the same double.
    text_ += fmt::format(" {}", value);
    return *this;
}

ScriptLine& ScriptLine::Number(std::int64_t value) {
    text_ += fmt::format(" {}", value);
    return *this;
}

ScriptLine& ScriptLine::After(double seconds) {
    if (seconds != 0) text_ += fmt::format(" after {}", seconds);
    return *this;
}

std::string ScriptLine::PairOf(std::string_view key, std::string_view value) {
    return WordOf(key) + "=" + WordOf(value);
}

ScriptLine& ScriptLine::Pair(std::string_view key, std::string_view value) {
    text_ += " " + PairOf(key, value);
    return *this;
}

// A name holding '#' is quoted so that its own '#' is not read back as the index suffix.
std::string ToString(const Target& target) {
    std::string text =
        target.name.find('#') == std::string::npos ? ScriptLine::WordOf(target.name) : ScriptLine::Quote(target.name);
    // Index 1 is the default and is left out: Door with index 2 gives Door#2.
    if (target.index != 1) text += fmt::format("#{}", target.index);
    return text;
}

}  // namespace Sim
