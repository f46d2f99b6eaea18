#pragma once

#include <string_view>
#include <vector>

namespace Engine {

// The lines of a text file (a script, a table), numbered from 1 as an editor shows them. A line
// ends at LF, CRLF or a CR alone (as old Mac files end them), and the terminator is not part of
// it; a UTF-8 byte-order mark at the start of the file is dropped. Empty lines are kept, for the
// reader to skip.
class TextLines {
public:
    struct Line {
        int number;
        std::string_view text;
    };

    TextLines() = delete;

    static std::vector<Line> Of(std::string_view text);
};

}  // namespace Engine
