/*
 * Cuts a text into lines in one forward pass, as views into the caller's buffer, which must
 * outlive them.
 */
#include "engine/content/TextLines.h"

namespace Engine {

std::vector<TextLines::Line> TextLines::Of(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back({++number, text.substr(0, end)});
        // A final terminator adds no empty line: "a\n" gives one line, "a\n\n" gives two.
        if (end == std::string_view::npos) break;
        const bool crlf = text.substr(end).starts_with("\r\n");
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

}  // namespace Engine
