#pragma once

#include "engine/content/TextLines.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The rows of a store file as far as they can be read: one row a line (LF, CRLF or a lone CR, an
// optional UTF-8 byte-order mark), empty lines skipped; a line that Row::FromTsv refuses is left
// out and noted, and the lines after it still count.
template <class Row>
struct TableRows {
    std::vector<Row> rows;
    // One per refused line: "<file>:<line number>: <what is wrong>; line skipped".
    std::vector<std::string> errors;

    static TableRows Read(std::string_view text, std::string_view file) {
        TableRows table;
        for (const Engine::TextLines::Line& line : Engine::TextLines::Of(text)) {
            if (line.text.empty()) continue;
            try {
                table.rows.push_back(Row::FromTsv(line.text));
            } catch (const Engine::Error& error) {
                table.errors.push_back(fmt::format("{}:{}: {}; line skipped", file, line.number, error.what()));
            }
        }
        return table;
    }
};
