/*
 * Checks how MessageText prepares arbitrary bytes for display in a message. Quote wraps the text
 * in a quote mark, escapes that mark and writes control characters and bytes that are not valid
 * UTF-8 as hex escapes; Excerpt adds no marks and leaves quotes bare. Both cut long text at a
 * limit based on MaxShown and add three dots.
 */
#include "engine/core/MessageText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Engine {
namespace {

using namespace std::string_literals;

TEST(MessageTextTest, QuotesPrintableTextAsItIsAndEscapesTheRest) {
    struct Case {
        // A std::string built with the s suffix carries its length, so the case with a nul byte
        // inside is not cut there, as a plain literal would be.
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"Living room", "\"Living room\""},
        {"", "\"\""},
        {"élan 日本 😀", "\"élan 日本 😀\""},
        {"tab\there\nnew\r", "\"tab\\x09here\\x0anew\\x0d\""},
        {"nul\0end"s, "\"nul\\x00end\""},
        {"esc\x1b[31m del\x7f", "\"esc\\x1b[31m del\\x7f\""},
        {"say \"hi\" \\ back", "\"say \\\"hi\\\" \\ back\""},
        // Bytes outside UTF-8: a lone continuation, a cut sequence, an overlong form, a surrogate.
        {"a\x80z", "\"a\\x80z\""},
        {"cut \xe6\x97", "\"cut \\xe6\\x97\""},
        {"over\xc0\xaf", "\"over\\xc0\\xaf\""},
        {"sur\xed\xa0\x80", "\"sur\\xed\\xa0\\x80\""},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageText::Quote(c.text), c.quoted) << c.text;
    // Only the mark in use is escaped, so the double quotes stay bare here.
    EXPECT_EQ(MessageText::Quote("it's \"x\"", '\''), "'it\\'s \"x\"'");
    EXPECT_EQ(MessageText::Excerpt("a \"b\" \\\n"), "a \"b\" \\\\x0a");
}

TEST(MessageTextTest, CutsLongTextAtTheStartOfACharacter) {
    const std::string exact(MessageText::MaxShown, 'a');
    EXPECT_EQ(MessageText::Excerpt(exact), exact);

    const std::string huge(20'000'000, 'x');
    EXPECT_EQ(MessageText::Excerpt(huge), std::string(MessageText::MaxShown, 'x') + "...");

    // A three-byte character that starts at the last byte shown stays whole.
    const std::string wide = std::string(MessageText::MaxShown - 1, 'a') + "日本";
    EXPECT_EQ(MessageText::Excerpt(wide), std::string(MessageText::MaxShown - 1, 'a') + "日...");

    // What is shown is bounded, escapes and all.
    std::string controls, marks;
    // The limit counts what is written, not what is read: a control byte becomes four characters
    // and a quote mark two, so a quarter or a half of the input fills it and the dots follow.
    for (std::size_t i = 0; i < MessageText::MaxShown / 4; ++i) controls += "\\x01";
    for (std::size_t i = 0; i < MessageText::MaxShown / 2; ++i) marks += "\\\"";
    EXPECT_EQ(MessageText::Quote(std::string(MessageText::MaxShown, '\x01')), "\"" + controls + "...\"");
    EXPECT_EQ(MessageText::Quote(std::string(MessageText::MaxShown, '"')), "\"" + marks + "...\"");
}

}  // namespace
}  // namespace Engine
