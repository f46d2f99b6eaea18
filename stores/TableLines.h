#pragma once

#include <string_view>
#include <vector>

// The lines of a store file, numbered from 1 as an editor shows them. A line ends at LF or CRLF
// (the terminator is not part of it); a UTF-8 byte-order mark at the start of the file is dropped;
// empty lines hold no row and are left out, keeping the numbers of the others.
class TableLines {
public:
    struct Line {
        int number;
        std::string_view text;
    };

    TableLines() = delete;

    static std::vector<Line> Of(std::string_view text);
};
