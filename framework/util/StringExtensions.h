#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MVC::Util::String {

// String operations of the framework's toolkit. Text is UTF-8; characters outside ASCII count as
// letters without case, so they are kept as they are.
class StringExtensions {
public:
    StringExtensions() = delete;

    // en-US title casing: the first letter of each word in upper case, its other letters in lower
    // case, words written entirely in capitals left as they are. Digits belong to the word they
    // touch and never start one ("3rd" -> "3Rd"); an apostrophe closes a part of the word, and the
    // letters after it are lower-cased ("NASA's", "Don't"). None or empty gives "".
    static std::string ToTitleCase(std::optional<std::string_view> s);

    // Everything from the first letter on. Throws Engine::InvalidOperationError when the text is
    // empty or has no letter.
    static std::string RemoveLeadingNonAlphaChars(std::string_view s);
};

}  // namespace MVC::Util::String
