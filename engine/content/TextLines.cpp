/*
 * Splits text into numbered lines without copying: each line is a view into the caller's buffer,
 * which must outlive the result.
 */
#include "engine/content/TextLines.h"

namespace Engine {

std::vector<TextLines::Line> TextLines::Of(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    std::vector<Line> lines;
    int number = 0;
    // A final newline adds no extra line: "a\n\nb\n" gives "a", "" and "b", numbered 1 to 3.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // At npos, end + 1 would wrap to 0 and the loop would never finish.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back({++number, line});
    }
    return lines;
}

}  // namespace Engine
