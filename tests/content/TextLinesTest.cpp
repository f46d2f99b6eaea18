/*
 * Checks how TextLines splits text into numbered lines: numbering starts at 1, and LF, CRLF and a
 * lone CR each end a line. A final line ending opens no further line, and a byte order mark is
 * dropped only at the very start.
 */
#include "engine/content/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::TextLines;

std::vector<std::pair<int, std::string>> LinesOf(std::string_view text) {
    std::vector<std::pair<int, std::string>> lines;
    for (const auto& [number, line] : TextLines::Of(text)) lines.emplace_back(number, line);
    return lines;
}

TEST(TextLinesTest, LinesAreNumberedAsAnEditorShowsThem) {
    using Lines = std::vector<std::pair<int, std::string>>;
    struct Case {
        const char* text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {{1, "one"}}},
        {"one\n", {{1, "one"}}},
        {"one\r\ntwo\r\n", {{1, "one"}, {2, "two"}}},
        {"one\n\n\nfour", {{1, "one"}, {2, ""}, {3, ""}, {4, "four"}}},
        {"\xEF\xBB\xBFone\ntwo", {{1, "one"}, {2, "two"}}},
        {"one\rtwo\rthree", {{1, "one"}, {2, "two"}, {3, "three"}}},
        {"one\r\rthree\r", {{1, "one"}, {2, ""}, {3, "three"}}},
        {"one\rtwo\r\nthree\n\rfive", {{1, "one"}, {2, "two"}, {3, "three"}, {4, ""}, {5, "five"}}},
        {"\r", {{1, ""}}},
        {"\n", {{1, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(LinesOf(c.text), c.lines);
    }
}

TEST(TextLinesTest, OnlyALeadingByteOrderMarkIsDropped) {
    // The literal is split because a hex escape takes in every hex digit after it, and b is one.
    EXPECT_EQ(LinesOf("a\n\xEF\xBB\xBF"
                      "b"),
              (std::vector<std::pair<int, std::string>>{{1, "a"},
                                                        {2,
                                                         "\xEF\xBB\xBF"
                                                         "b"}}));
}

}  // namespace
