/*
 * Checks two text helpers against tables of input and expected output: one turns text into title
 * case, the other drops whatever stands before the first letter. Both tables use the same row
 * type, printer and namer, and each row runs as a test of its own. The inputs include letters of
 * several scripts and bytes that are not valid UTF-8. The helpers differ on empty input: title
 * casing returns an empty string, while the other throws because it finds no letter to start from.
 */
#include "framework/util/StringExtensions.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using MVC::Util::String::StringExtensions;

// The members point at string literals, which live for the whole run, so rows can be copied
// freely. A text ends at its first zero byte, so a row cannot hold one inside its input.
struct TextCase {
    const char* name;
    const char* input;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The name becomes part of the test name, so it may hold only letters and digits and must be
// unique within one instantiation.
std::string CaseName(const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; }

class ToTitleCaseTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ToTitleCaseTest, Converts) { EXPECT_EQ(StringExtensions::ToTitleCase(GetParam().input), GetParam().expected); }

// In these rows a word written wholly in capitals keeps them: HELLO stays, while hELLO becomes
// Hello. Digits count as part of the word, so ABC123def is mixed and becomes Abc123def, yet the
// first letter after leading digits is still raised, as in 3Rd. Letters after an apostrophe are
// lowered, so DON'T keeps DON but ends in a small t. In the last row the closing E is written as
// \x45, because a plain E after \x89 would be read as part of that hex escape.
INSTANTIATE_TEST_SUITE_P(
    Words, ToTitleCaseTest,
    ::testing::Values(TextCase{"Empty", "", ""}, TextCase{"SingleLetter", "a", "A"},
                      TextCase{"LowerCaseWords", "hello world", "Hello World"},
                      TextCase{"AllCapitalsKept", "HELLO world", "HELLO World"},
                      TextCase{"AcronymBetweenWords", "the USA today", "The USA Today"},
                      TextCase{"MixedCaseLowered", "hELLO wORLD", "Hello World"},
                      TextCase{"CapitalsAfterFirstLetterLowered", "McDonald iPhone", "Mcdonald Iphone"},
                      TextCase{"ApostropheInsideWord", "don't stop", "Don't Stop"},
                      TextCase{"ApostropheStartsNoWord", "o'neil", "O'neil"},
                      TextCase{"AcronymBeforeApostrophe", "NASA's rover", "NASA's Rover"},
                      TextCase{"LettersAfterApostropheLowered", "DON'T", "DON't"},
                      TextCase{"DigitsDoNotStartAWord", "3rd street", "3Rd Street"},
                      TextCase{"DigitsInsideWord", "route66 ABC123def A1B2", "Route66 Abc123def A1B2"},
                      TextCase{"ScreenLabels", "4K UHD tv", "4K UHD Tv"},
                      TextCase{"PunctuationSeparates", "jean-luc snake_case e.g.", "Jean-Luc Snake_Case E.G."},
                      TextCase{"WhitespaceKept", "  two  spaces\tand\nlines ", "  Two  Spaces\tAnd\nLines "},
                      TextCase{"NonAsciiLettersKept", "cr\xC3\xA8me BR\xC3\x9BL\xC3\x89\x45",
                               "Cr\xC3\xA8me BR\xC3\x9BL\xC3\x89\x45"}),
    CaseName);

// Letters, case and word parts of every script come from ICU, with its en-US mappings.
INSTANTIATE_TEST_SUITE_P(Unicode, ToTitleCaseTest,
                         ::testing::Values(TextCase{"AccentedFirstLetter", "élan vital", "Élan Vital"},
                                           TextCase{"AccentedCapitalsLowered", "ÉLan VITAL", "Élan VITAL"},
                                           TextCase{"CombiningMarkStaysInTheWord", "e\u0301lan", "E\u0301lan"},
                                           TextCase{"GermanWords", "über STRASSE straße", "Über STRASSE Straße"},
                                           TextCase{"SharpSTitleCasesToTwoLetters", "ßa", "Ssa"},
                                           TextCase{"Greek", "αθήνα ΚΑΙ πΕιραιάς", "Αθήνα ΚΑΙ Πειραιάς"},
                                           TextCase{"Cyrillic", "москва РФ", "Москва РФ"},
                                           TextCase{"DigraphTakesItsTitleCaseForm", "ǆungla ǄEM", "ǅungla ǄEM"},
                                           TextCase{"LigatureOpensIntoTwoLetters", "ﬁne", "Fine"},
                                           TextCase{"EnglishDottedI", "istanbul İZMİR", "Istanbul İZMİR"},
                                           TextCase{"UncasedScriptsKept", "東京 tower", "東京 Tower"},
                                           TextCase{"TypographicApostrophe", "don’t STOP’S", "Don’t STOP’s"},
                                           TextCase{"SymbolsSeparateWords", "©vantora™tv", "©Vantora™Tv"},
                                           TextCase{"InvalidBytesKeptAsSeparators",
                                                    "\xFF"
                                                    "abc\xC3(def",
                                                    "\xFF"
                                                    "Abc\xC3(Def"}),
                         CaseName);

// The parameter is optional, and a missing text gives the same result as the empty one in the
// table.
TEST(ToTitleCaseNoneTest, NoneGivesEmpty) { EXPECT_EQ(StringExtensions::ToTitleCase(std::nullopt), ""); }

class RemoveLeadingNonAlphaCharsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RemoveLeadingNonAlphaCharsTest, KeepsEverythingFromTheFirstLetter) {
    EXPECT_EQ(StringExtensions::RemoveLeadingNonAlphaChars(GetParam().input), GetParam().expected);
}

// Only the front of the text is cut: in "  42 Main St 7 " the 42 goes, but the later 7 and the
// trailing space stay. The invalid bytes stand in a literal of their own, since the a, b and c
// that follow are hex digits and would extend the last escape.
INSTANTIATE_TEST_SUITE_P(Texts, RemoveLeadingNonAlphaCharsTest,
                         ::testing::Values(TextCase{"StartsWithLetter", "abc", "abc"},
                                           TextCase{"LeadingDigits", "123abc", "abc"},
                                           TextCase{"DigitsAndSpacesAfterLetterKept", "  42 Main St 7 ", "Main St 7 "},
                                           TextCase{"LeadingPunctuation", "-_!'x", "x"},
                                           TextCase{"NonAsciiLetter", "7 \xC3\xA9lan", "\xC3\xA9lan"},
                                           TextCase{"LeadingSymbolsOfAnyScript", "© 2024 Vantora", "Vantora"},
                                           TextCase{"InvertedPunctuation", "¡Hola, señor!", "Hola, señor!"},
                                           TextCase{"CircledDigitAndDash", "① — Ωmega 2", "Ωmega 2"},
                                           TextCase{"LeadingCombiningMarkIsNoLetter", "\u0301a", "a"},
                                           TextCase{"UncasedLetter", "3 東京", "東京"},
                                           TextCase{"InvalidBytesRemoved",
                                                    "\xFF\xFE\xC3"
                                                    "abc",
                                                    "abc"}),
                         CaseName);

// Combining marks alone and malformed bytes count as no letter, just like digits and symbols, so
// each of these texts ends in the error instead of an empty result.
TEST(RemoveLeadingNonAlphaCharsErrorTest, TextWithoutLetterIsAnInvalidOperation) {
    for (const char* text : {"", "1234", "  -- 9 ", "© 2024 ™", "\u0301\u0302", "\xFF\xC3"}) {
        EXPECT_THROW(StringExtensions::RemoveLeadingNonAlphaChars(text), Engine::InvalidOperationError)
            << '"' << text << '"';
    }
}

}  // namespace
