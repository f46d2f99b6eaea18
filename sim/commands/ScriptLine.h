#pragma once

#include "sim/commands/Target.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Sim {

// Writes a command back as one script line that parses to the same command: the runner prints
// it when it reports or shows a step. Each call adds one word after a space.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view keyword) : text_(keyword) {}

    // Bare when the parser reads it back unchanged as one word, else quoted.
    ScriptLine& Word(std::string_view word);
    ScriptLine& Quoted(std::string_view text);
    ScriptLine& TargetWord(const Target& target);
    ScriptLine& Number(double value);
    ScriptLine& Number(std::int64_t value);
    // " after S", left out for no delay.
    ScriptLine& After(double seconds);
    // KEY=VALUE as one word.
    ScriptLine& Pair(std::string_view key, std::string_view value);

    std::string Text() const { return text_; }

    static std::string Quote(std::string_view text);
    static std::string WordOf(std::string_view text);
    // KEY=VALUE as one word, each side quoted where it has to be.
    static std::string PairOf(std::string_view key, std::string_view value);

private:
    std::string text_;
};

// NAME or NAME#N, as a script writes the target.
std::string ToString(const Target& target);

}  // namespace Sim
