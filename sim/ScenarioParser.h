#pragma once

#include <string_view>
#include <vector>

#include "sim/ScenarioCommand.h"
#include "sim/ScenarioError.h"

namespace Sim {

// Reads the scenario language into commands.
//
// Lexical rules:
// - One command a line; blank lines and comment lines give no command. A line ends at LF, CRLF
//   or a lone CR; a leading UTF-8 byte order mark is ignored.
// - Words are separated by spaces and tabs.
// - `"..."` is quoted text, with `\"` for a quote and `\\` for a backslash; any other escape is
//   an error. Quoted text joins the bare text it touches into one word, so `key="a b"` is the
//   single word `key=a b`.
// - A comment starts at a '#' that begins a word (after whitespace or at the start of the line)
//   and runs to the end of the line. A '#' inside a word or inside quotes is ordinary text; that
//   is how a target's index suffix `Name#2` stays part of its word.
// - A target word NAME#N takes its index from the last '#' followed only by digits, when that
//   '#' is outside quotes: `Row#2` is the second Row, `"Row#2"` is the object named "Row#2".
// - Numbers are read with std::from_chars; a leading '+' is allowed, inf and nan are not.
class ScenarioParser {
public:
    // Called by the runner and the tools on a whole script. Throws ScenarioError at the first
    // bad line, naming the line, the command and what is wrong.
    static std::vector<ScenarioCommand> Parse(std::string_view script);
};

}  // namespace Sim
