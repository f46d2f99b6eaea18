#pragma once

#include <string>
#include <string_view>

// Outside text (a field of a store file, a content value) as the store data's messages quote it:
// between double quotes, cut after MaxShown bytes at the start of a character and ended with
// "...", with control bytes written as escapes (\x1b) and a quote or backslash inside as \" and
// \\, so that a message stays one short printable line whatever the file holds.
class QuotedText {
public:
    QuotedText() = delete;

    static constexpr std::size_t MaxShown = 200;

    static std::string Of(std::string_view text);
};
