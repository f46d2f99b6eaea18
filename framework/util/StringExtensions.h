#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MVC::Util::String {

// String operations of the framework's toolkit, on UTF-8 text, with ICU's character properties
// and its case mappings for en-US. A byte that starts no valid UTF-8 sequence is kept as it is
// and counts as a separator, never as a letter.
class StringExtensions {
public:
    StringExtensions() = delete;

    // en-US title casing: the first letter of each word in title case, its other letters in lower
    // case, words written entirely in capitals left as they are. Digits and combining marks belong
    // to the word they touch, and digits never start one ("3rd" -> "3Rd"); an apostrophe (' or ’)
    // closes the word's first part, and the letters after it are lower-cased ("NASA's", "Don't").
    // The mappings are ICU's full ones: "ǆ" becomes "ǅ", a leading "ß" "Ss". None or empty gives "".
    static std::string ToTitleCase(std::optional<std::string_view> s);

    // Everything from the first letter (any script's) on. Throws Engine::InvalidOperationError
    // when the text is empty or has no letter.
    static std::string RemoveLeadingNonAlphaChars(std::string_view s);
};

}  // namespace MVC::Util::String
