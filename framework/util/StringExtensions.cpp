/*
 * Title-cases UTF-8 text and strips what precedes its first letter, using ICU for character
 * classes and case mapping. Both operations step through the text with At, which decodes one
 * character, and KindOf, which sorts it. ToTitleCase copies what lies outside words unchanged and
 * gives each word to AppendTitleCasedWord, which appends to the shared result and returns the
 * offset to continue from.
 */
#include "framework/util/StringExtensions.h"

#include "engine/core/Errors.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/stringoptions.h>
#include <unicode/stringpiece.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace MVC::Util::String {
namespace {

// ICU's name of the culture the operations follow, en-US.
constexpr const char* Culture = "en_US";

enum class CharKind { Letter, Apostrophe, WordPart, Separator };

// One character of UTF-8 text: its code point (negative for a byte that starts no valid
// sequence, which then stands alone) and its bytes.
struct Character {
    UChar32 code;
    std::string_view bytes;
};

// `offset` must lie inside the text, as U8_NEXT reads a byte before checking the length. It moves
// on by at least one byte even on malformed input, so the callers' loops end.
Character At(std::string_view text, std::size_t offset) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + offset);
    // No sequence is longer than 4 bytes; the bound also keeps ICU's 32-bit offsets in range.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - offset, 4));
    std::int32_t next = 0;
    UChar32 code = 0;
    U8_NEXT(bytes, next, length, code);
    return {code, text.substr(offset, static_cast<std::size_t>(next))};
}

CharKind KindOf(UChar32 code) {
    if (code < 0) return CharKind::Separator;
    if (u_isalpha(code)) return CharKind::Letter;
    // U+2019 is the typographic apostrophe and divides a word just as the plain one does.
    if (code == U'\'' || code == U'\u2019') return CharKind::Apostrophe;
    // Digits and combining marks continue a word but cannot begin one: in "3rd" the word starts at
    // the r, giving "3Rd".
    if (u_isdigit(code) || (U_GET_GC_MASK(code) & U_GC_M_MASK) != 0) return CharKind::WordPart;
    return CharKind::Separator;  // spaces, controls, punctuation, symbols
}

icu::StringPiece Piece(std::string_view text) {
    return icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size()));
}

void ThrowIfFailed(UErrorCode status, const char* mapping, std::string_view text) {
    if (U_FAILURE(status)) {
        throw Engine::InvalidOperationError(std::string("ToTitleCase: ICU could not ") + mapping + " \"" +
                                            std::string(text) + "\": " + u_errorName(status));
    }
}

void AppendLowerCase(std::string_view text, std::string& result) {
    UErrorCode status = U_ZERO_ERROR;
    // The sink appends, so the text already in `result` stays.
    icu::StringByteSink<std::string> sink(&result);
    icu::CaseMap::utf8ToLower(Culture, 0, Piece(text), sink, nullptr, status);
    ThrowIfFailed(status, "lower-case", text);
}

void AppendTitleCase(std::string_view letter, std::string& result) {
    UErrorCode status = U_ZERO_ERROR;
    icu::StringByteSink<std::string> sink(&result);
    // The whole-string option treats the letter as one word, so no break iterator is needed.
    icu::CaseMap::utf8ToTitle(Culture, U_TITLECASE_WHOLE_STRING, nullptr, Piece(letter), sink, nullptr, status);
    ThrowIfFailed(status, "title-case", letter);
}

// Title-cases the word starting at `begin` (a letter) onto `result`; returns where it ends.
std::size_t AppendTitleCasedWord(std::string_view text, std::size_t begin, std::string& result) {
    constexpr std::size_t none = std::string_view::npos;
    std::size_t firstPartEnd = none;
    bool hasLowerCase = false;
    std::size_t i = begin;
    while (i < text.size()) {
        const Character c = At(text, i);
        const CharKind kind = KindOf(c.code);
        if (kind == CharKind::Separator) break;
        i += c.bytes.size();
        // Past the first apostrophe, characters only extend the word; their case no longer affects
        // the acronym test.
        if (firstPartEnd != none) continue;
        if (kind == CharKind::Apostrophe) firstPartEnd = i;
        hasLowerCase = hasLowerCase || u_isULowercase(c.code);
    }
    const std::size_t end = i;
    if (firstPartEnd == none) firstPartEnd = end;
    // A first part without a lower-case letter is an acronym ("USA", "NASA'") and stays.
    const std::string_view firstPart = text.substr(begin, firstPartEnd - begin);
    // "heLLO" has lower-case letters and becomes "Hello", while "USA" is copied as it is.
    if (hasLowerCase) {
        const std::string_view firstLetter = At(text, begin).bytes;
        AppendTitleCase(firstLetter, result);
        AppendLowerCase(firstPart.substr(firstLetter.size()), result);
    } else {
        result += firstPart;
    }
    // Whatever follows the first apostrophe is lower-cased even after an acronym: "NASA'S" becomes
    // "NASA's".
    AppendLowerCase(text.substr(firstPartEnd, end - firstPartEnd), result);
    return end;
}

}  // namespace

std::string StringExtensions::ToTitleCase(std::optional<std::string_view> s) {
    if (!s) return {};
    const std::string_view text = *s;
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Character c = At(text, i);
        if (KindOf(c.code) == CharKind::Letter) {
            i = AppendTitleCasedWord(text, i, result);
        } else {
            result += c.bytes;
            i += c.bytes.size();
        }
    }
    return result;
}

std::string StringExtensions::RemoveLeadingNonAlphaChars(std::string_view s) {
    if (s.empty()) throw Engine::InvalidOperationError("RemoveLeadingNonAlphaChars: the text is empty");
    for (std::size_t i = 0; i < s.size();) {
        const Character c = At(s, i);
        // The rest is kept untouched, later digits included: "12. Go 3" gives "Go 3".
        if (KindOf(c.code) == CharKind::Letter) return std::string(s.substr(i));
        i += c.bytes.size();
    }
    throw Engine::InvalidOperationError("RemoveLeadingNonAlphaChars: \"" + std::string(s) + "\" has no letter");
}

}  // namespace MVC::Util::String
