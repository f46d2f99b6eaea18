/*
 * Title-cases text and drops what precedes its first letter, working byte by byte. KindOf
 * classifies each byte, and the letter test and both case conversions rest on it, so the two
 * public functions agree on what a letter is. Bytes of non-ASCII characters pass through
 * unchanged.
 */
#include "framework/util/StringExtensions.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <iterator>

namespace MVC::Util::String {
namespace {

enum class CharKind { Upper, Lower, Uncased, Apostrophe, WordPart, Separator };

CharKind KindOf(char c) {
    // Where plain char is signed, bytes from 0x80 up are negative and would fall through to
    // Separator without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z') return CharKind::Upper;
    if (byte >= 'a' && byte <= 'z') return CharKind::Lower;
    if (byte >= 0x80) return CharKind::Uncased;  // a byte of a non-ASCII character
    if (byte == '\'') return CharKind::Apostrophe;
    if (byte >= '0' && byte <= '9') return CharKind::WordPart;
    return CharKind::Separator;  // space, control, punctuation and symbols
}

bool IsLetter(CharKind kind) { return kind == CharKind::Upper || kind == CharKind::Lower || kind == CharKind::Uncased; }

char ToUpper(char c) { return KindOf(c) == CharKind::Lower ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return KindOf(c) == CharKind::Upper ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string StringExtensions::ToTitleCase(std::optional<std::string_view> s) {
    if (!s) return {};
    const std::string_view text = *s;
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsLetter(KindOf(text[i]))) {
            result += text[i++];
            continue;
        }
        // The word's first letter; the rest is lower-cased part by part unless a part has no lower-case
        // letter, which keeps acronyms ("USA") as they are.
        bool hasLowerCase = KindOf(text[i]) == CharKind::Lower;
        result += ToUpper(text[i++]);
        std::size_t partStart = i;
        // Sees hasLowerCase by reference, so a part is cased by what is known when it closes: in
        // "McDONALD" the c sets the flag, giving "Mcdonald".
        const auto appendPart = [&](std::size_t end) {
            const std::string_view part = text.substr(partStart, end - partStart);
            if (hasLowerCase) {
                std::transform(part.begin(), part.end(), std::back_inserter(result), ToLower);
            } else {
                result += part;
            }
        };
        for (; i < text.size(); ++i) {
            const CharKind kind = KindOf(text[i]);
            if (kind == CharKind::Lower) {
                hasLowerCase = true;
            } else if (kind == CharKind::Apostrophe) {
                // The part closes before the flag is raised, so "NASA'S" keeps "ASA'" and only the
                // S after it is lower-cased.
                appendPart(i + 1);
                partStart = i + 1;
                hasLowerCase = true;
            } else if (kind == CharKind::Separator) {
                break;
            }
        }
        // Adds the last part, empty for a one-letter word; i stays on the separator for the outer
        // loop to copy.
        appendPart(i);
    }
    return result;
}

std::string StringExtensions::RemoveLeadingNonAlphaChars(std::string_view s) {
    if (s.empty()) throw Engine::InvalidOperationError("RemoveLeadingNonAlphaChars: the text is empty");
    // In valid UTF-8 a character's lead byte is met first, so the cut never splits one.
    const auto firstLetter = std::find_if(s.begin(), s.end(), [](char c) { return IsLetter(KindOf(c)); });
    if (firstLetter == s.end()) {
        throw Engine::InvalidOperationError("RemoveLeadingNonAlphaChars: \"" + std::string(s) + "\" has no letter");
    }
    return std::string(firstLetter, s.end());
}

}  // namespace MVC::Util::String
