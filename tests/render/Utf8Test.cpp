/*
 * Runs DecodeUtf8 over a table of byte strings and compares each result with the expected code
 * points, from one-byte to four-byte sequences and on to malformed input, where a whole bad
 * sequence gives a single U+FFFD.
 */
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Utf8Test, DecodesWellFormedAndReplacesMalformedSequences) {
    struct Case {
        const char* name;
        std::string_view utf8;
        std::u32string expected;
    };
    // Some literals are split after an escape because \x takes every hex digit that follows:
    // "a\x80b" would be read with the one escape \x80b.
    const Case cases[] = {
        {"ascii with the inch mark", "75\"", U"75\""},
        {"latin-1 two-byte", "caf\xC3\xA9 \xC3\xBC\xC2\xA9", U"caf\u00E9 \u00FC\u00A9"},
        {"three-byte euro", "\xE2\x82\xAC", U"\u20AC"},
        {"four-byte emoji", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"lone continuation byte",
         "a\x80"
         "b",
         U"a\uFFFD"
         "b"},
        {"truncated sequence at the end", "a\xC3", U"a\uFFFD"},
        {"truncated sequence before ascii", "\xE2\x82x", U"\uFFFDx"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD"},
        {"utf-16 surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"invalid lead byte",
         "\xFF"
         "a",
         U"\uFFFD"
         "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.utf8), c.expected) << c.name;
}

}  // namespace
}  // namespace Engine
