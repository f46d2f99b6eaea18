/*
 * Chooses the cut first, then copies the kept bytes one by one, escaping as it goes.
 */
#include "stores/QuotedText.h"

#include <fmt/format.h>

#include <algorithm>

std::string QuotedText::Of(std::string_view text) {
    // Steps back over UTF-8 continuation bytes: with a three-byte character at 199 to 201, the cut
    // moves from 200 to 199.
    std::size_t shown = std::min(text.size(), MaxShown);
    while (shown > 0 && shown < text.size() && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
    std::string quoted = "\"";
    for (const char c : text.substr(0, shown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += fmt::format("\\x{:02x}", byte);
        } else {
            // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
            quoted += c;
        }
    }
    if (shown < text.size()) quoted += "...";
    quoted += '"';
    return quoted;
}
