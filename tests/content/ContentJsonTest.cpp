// The strict content parser builds the document itself; it must build exactly what the plain parser
// builds, and refuse only what content may not hold.

#include "engine/content/ContentError.h"
#include "engine/content/ContentJson.h"
#include "engine/core/MessageText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Engine {
namespace {

using ::testing::HasSubstr;
using namespace std::string_literals;

// Nested(2) is "[[]]": depth arrays inside one another, the innermost empty.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class ContentJsonSameDocumentTest : public ::testing::TestWithParam<std::string> {};

// Parses the same text with both parsers and compares the documents. An exception from either
// fails the test, so each text must be valid content.
TEST_P(ContentJsonSameDocumentTest, BuildsWhatThePlainParserBuilds) {
    EXPECT_EQ(ContentJson::Parse(GetParam(), "a.json"), nlohmann::json::parse(GetParam()));
}

// The last document sits exactly at MaxDepth; with OneLevelTooDeep below, it fixes the limit from
// both sides. 18446744073709551615 is the largest unsigned 64-bit value, which neither a signed
// integer nor a double can hold exactly.
INSTANTIATE_TEST_SUITE_P(
    Documents, ContentJsonSameDocumentTest,
    ::testing::Values("42", "\"text\"", "null", "[]", "{}", "[[], {}, [[]], {\"a\": {}}]",
                      // A value after a closed container lands in the right one.
                      R"({"a": {"b": [1, {"c": 2}], "d": 3}, "e": [{"f": [4]}, 5], "g": true})",
                      // Sibling objects may use the same keys.
                      R"([{"name": "A", "x": 1}, {"name": "B", "x": 2}, {"name": "C", "x": {"name": "D"}}])",
                      R"({"n": -7, "u": 18446744073709551615, "f": 1.5e-3, "s": "\u00e9\n", "z": null})",
                      Nested(ContentJson::MaxDepth)));

struct RefusedCase {
    std::string name;
    std::string text;
    // Has to follow the file name and ": " directly in the message, so each text begins where the
    // problem begins.
    std::string problem;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class ContentJsonRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ContentJsonRefusedTest, NamesTheFileAndTheFault) {
    const RefusedCase& c = GetParam();
    try {
        // The text is passed in directly; the name serves to label the error.
        ContentJson::Parse(c.text, "views/Case.json");
        FAIL() << "parsed without an error";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.Where().file, "views/Case.json");
        EXPECT_THAT(error.what(), HasSubstr("views/Case.json: " + c.problem));
    }
}

// Lines and columns count from 1: in "[1, \0 2]" the NUL is the fifth character. The s suffix
// keeps the whole text, since a string made from a plain literal would end at the NUL. In
// KeyTwiceAfterANestedObject the inner "a" is allowed and the last one is not, so the outer
// object's keys must still be known after the inner object closes.
INSTANTIATE_TEST_SUITE_P(
    Documents, ContentJsonRefusedTest,
    ::testing::Values(
        RefusedCase{"KeyTwiceInAnInnerObject", R"([{"a": 1}, {"a": 1, "b": {"c": 1, "c": 2}}])",
                    "key \"c\" appears twice in one object"},
        RefusedCase{"KeyTwiceAfterANestedObject", R"({"a": {"a": 1}, "b": 2, "a": 3})",
                    "key \"a\" appears twice in one object"},
        RefusedCase{"OneLevelTooDeep", Nested(ContentJson::MaxDepth + 1), "nested deeper than 256 levels"},
        RefusedCase{"SyntaxErrorNamesTheLine", "{\n  \"name\": \"Root\",\n  \"active\": }",
                    "not valid JSON: parse error at line 3, column 13: syntax error while parsing value"},
        RefusedCase{"TextAfterTheDocument", "{} {}", "not valid JSON: parse error at line 1, column 4"},
        RefusedCase{"NumberBeyondDouble", "[1e400]", "not valid JSON: number overflow parsing '1e400'"},
        RefusedCase{"NulAndGarbageAfterTheDocument", "{\"a\": 1}\n \0, \"b\": 2}"s,
                    "not valid JSON: a NUL byte at line 2, column 2 (JSON text holds none)"},
        RefusedCase{"NulInsideTheDocument", "[1, \0 2]"s, "not valid JSON: a NUL byte at line 1, column 5"},
        RefusedCase{
            "LongNumberBeyondDouble", "[" + std::string(5000, '9') + "]",
            "not valid JSON: number overflow parsing '" + std::string(Engine::MessageText::MaxShown, '9') + "...'"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Engine
