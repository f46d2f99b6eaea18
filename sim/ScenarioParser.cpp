/*
 * Turns script text into a list of typed commands, each kept with its line number. Parse takes the
 * text line by line: Tokenize splits a line into words, then Dispatch matches the leading words
 * against a table built from the alternatives of ScenarioAction and hands the remaining words to
 * that alternative's own Parse. The table is built once, on first use. Errors leave as exceptions,
 * so a bad line ends the parse with no partial result.
 */
#include "sim/ScenarioParser.h"

#include "engine/content/TextLines.h"
#include "engine/core/MessageText.h"
#include "sim/commands/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>

namespace Sim {

namespace {

// Walks the line once with the index i. Each round of the outer loop takes one word, and the loop
// inside it joins bare and quoted pieces until it meets whitespace outside quotes.
std::vector<ScriptWord> Tokenize(std::string_view line, int lineNumber) {
    std::vector<ScriptWord> words;
    // Only finished words are in the list, so an error inside the first word is reported without a
    // command name.
    auto fail = [&](std::string_view what) {
        const std::string command =
            words.empty() ? std::string() : Engine::MessageText::Excerpt(words.front().text) + ": ";
        throw ScenarioError(lineNumber, command + std::string(what));
    };
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && ScriptWord::IsSpace(line[i])) ++i;
        if (i == line.size() || line[i] == '#') break;
        ScriptWord word;
        while (i < line.size() && !ScriptWord::IsSpace(line[i])) {
            if (line[i] != '"') {
                word.text += line[i++];
                continue;
            }
            ++i;
            bool closed = false;
            while (i < line.size() && !closed) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                } else if (c != '\\') {
                    word.text += c;
                } else if (i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word.text += line[i++];
                } else if (i < line.size()) {
                    fail(fmt::format("unknown escape '\\{}' in quoted text (only \\\" and \\\\ are escapes)",
                                     Engine::MessageText::Excerpt(line.substr(i, 1))));
                }
            }
            // A backslash that ends the line matches none of the branches above, so the loop stops
            // with closed still false and the line is reported here.
            if (!closed) fail("unterminated quoted text (the closing \" is missing)");
            // Marks where the text after the last closing quote begins: "Row"#2 gives the text
            // Row#2 with bareTail 3, so its '#' counts as bare, while "Row#2" gives 5, the whole
            // length.
            word.bareTail = word.text.size();
        }
        // Added even when its text is empty, so "" counts as a word.
        words.push_back(std::move(word));
    }
    return words;
}

// A command of the table by the words that pick it: its keyword, then its form if it has one.
struct Entry {
    std::string words;
    ScenarioAction (*parse)(const CommandLine& line);
};

template <class C>
std::string WordsOf() {
    if constexpr (requires { C::form; }) {
        return std::string(C::keyword) + " " + std::string(C::form);
    } else {
        return std::string(C::keyword);
    }
}

// The pointer serves only to deduce Cs and is not read, so null will do. The lambdas capture
// nothing, which lets them convert to the plain function pointer in Entry.
template <class... Cs>
std::vector<Entry> EntriesOf(std::variant<Cs...>*) {
    return {Entry{WordsOf<Cs>(), [](const CommandLine& line) -> ScenarioAction { return Cs::Parse(line); }}...};
}

const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = EntriesOf(static_cast<ScenarioAction*>(nullptr));
    return table;
}

// The prefix must end at a word boundary: "expect log" starts with the words "expect" but not with
// "exp".
bool StartsWithWords(std::string_view words, std::string_view prefix) {
    return words.starts_with(prefix) && (words.size() == prefix.size() || words[prefix.size()] == ' ');
}

// Takes words as long as some command's words begin with them, then hands the rest of the line
// to the command they name. Where the words lead to no command, the message lists the words that
// could come next, in table order.
ScenarioAction Dispatch(int lineNumber, std::span<const ScriptWord> words) {
    std::string taken;
    std::size_t used = 0;
    while (used < words.size()) {
        // Tried before it is kept, so taken stays either empty or the beginning of some entry, and
        // words[used] is the first word that did not fit.
        const std::string longer = taken.empty() ? words[used].text : taken + " " + words[used].text;
        bool leads = false;
        for (const Entry& entry : Table()) leads = leads || StartsWithWords(entry.words, longer);
        if (!leads) break;
        taken = longer;
        ++used;
    }
    for (const Entry& entry : Table()) {
        if (entry.words == taken) return entry.parse(CommandLine(lineNumber, taken, words.subspan(used)));
    }
    const CommandLine line(lineNumber, taken, words.subspan(used));
    // Reads the first word, so words must not be empty; Parse skips lines that have none.
    if (taken.empty()) line.Fail(fmt::format("unknown command {}", CommandLine::Shown(words.front().text)));
    std::vector<std::string_view> next;
    for (const Entry& entry : Table()) {
        if (!StartsWithWords(entry.words, taken)) continue;
        // No entry equals taken by now, so in each one that gets here a space follows it and the
        // offset stays inside the string.
        const std::string_view rest = std::string_view(entry.words).substr(taken.size() + 1);
        const std::string_view word = rest.substr(0, rest.find(' '));
        if (std::find(next.begin(), next.end(), word) == next.end()) next.push_back(word);
    }
    if (used == words.size()) line.Fail(fmt::format("expected {}", CommandLine::OneOf(next)));
    line.Fail(fmt::format("expected {}, got {}", CommandLine::OneOf(next), CommandLine::Shown(words[used].text)));
}

}  // namespace

std::vector<ScenarioCommand> ScenarioParser::Parse(std::string_view script) {
    std::vector<ScenarioCommand> result;
    for (const auto& [lineNumber, line] : Engine::TextLines::Of(script)) {
        const std::vector<ScriptWord> words = Tokenize(line, lineNumber);
        if (words.empty()) continue;
        result.push_back(ScenarioCommand{lineNumber, Dispatch(lineNumber, words)});
    }
    return result;
}

}  // namespace Sim
