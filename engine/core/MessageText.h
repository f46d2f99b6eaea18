#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Outside text (a value read from a file, a word of a script, a name given on the command line)
// as messages show it: one short, printable line whatever it holds. Control bytes and bytes that
// are not UTF-8 are written as escapes (\x1b), and what is shown ends, with "...", at the start of
// the first character (or escape) past MaxShown bytes.
class MessageText {
public:
    MessageText() = delete;

    static constexpr std::size_t MaxShown = 300;

    // The text shown as is, for a message that marks it off itself.
    static std::string Excerpt(std::string_view text);
    // The excerpt between `mark`s, with a mark inside written \" (or \'), so it is plain where the
    // quoted text ends.
    static std::string Quote(std::string_view text, char mark = '"');
};

}  // namespace Engine
