/*
 * Turns UTF-8 bytes into code points in one forward pass: the lead byte gives the length, the
 * first payload bits and the smallest value that length may encode, then each continuation byte
 * shifts in six more bits.
 */
#include "engine/render/Utf8.h"

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length;
        char32_t codepoint;
        char32_t minimum;
        if (lead < 0x80) {
            decoded.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, codepoint = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, codepoint = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, codepoint = lead & 0x07, minimum = 0x10000;
        } else {
            decoded.push_back(Replacement);
            ++i;
            continue;
        }
        int taken = 1;
        // Stops at the first byte that is no continuation, which is then read as a lead of its
        // own: E2 82 41 gives U+FFFD and then 'A'.
        while (taken < length && i + taken < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i + taken]))) {
            codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        // C0 80 decodes to 0, below the two-byte minimum 0x80, so it becomes U+FFFD.
        const bool overlong = codepoint < minimum;
        const bool outside = codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF);
        decoded.push_back(taken == length && !overlong && !outside ? codepoint : Replacement);
        i += taken;
    }
    return decoded;
}

}  // namespace Engine
