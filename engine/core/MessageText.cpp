/*
 * Turns arbitrary bytes into short printable text for messages. Excerpt and Quote both go through
 * Shown, which asks SequenceLength whether a valid character starts at each position and copies or
 * escapes accordingly; Quote adds its outer marks afterwards.
 */
#include "engine/core/MessageText.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` (shortest form, no
// surrogates, at most U+10FFFF), or 0 when its first byte starts none.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;  // the range of the byte after the lead
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // Without these narrower ranges, e0 80 80 would pass as an overlong U+0000, ed a0 80 as
        // the surrogate U+D800 and f4 90 80 80 as U+110000.
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut short is not read past its end.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
    }
    return length;
}

std::string Shown(std::string_view text, char mark) {
    std::string shown;
    std::size_t i = 0;
    // Tested before each append, so a four-byte character met at 299 bytes still goes in whole,
    // giving 303.
    while (i < text.size() && shown.size() < MessageText::MaxShown) {
        const std::size_t length = SequenceLength(text.substr(i));
        const char c = text[i];
        if (length > 1) {
            shown.append(text.substr(i, length));
            i += length;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (length == 0 || byte < 0x20 || byte == 0x7f) {
            shown += fmt::format("\\x{:02x}", byte);
        } else {
            if (mark != '\0' && c == mark) shown += '\\';
            shown += c;
        }
        // An invalid lead uses up one byte only: a truncated e2 82 becomes \xe2\x82.
        ++i;
    }
    if (i < text.size()) shown += "...";
    return shown;
}

}  // namespace

std::string MessageText::Excerpt(std::string_view text) { return Shown(text, '\0'); }

std::string MessageText::Quote(std::string_view text, char mark) { return mark + Shown(text, mark) + mark; }

}  // namespace Engine
