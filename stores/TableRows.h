#pragma once

#include "engine/content/TextLines.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// The rows of a store file as far as they can be read: one row a line (LF, CRLF or a lone CR, an
// optional UTF-8 byte-order mark), empty lines skipped; a line that Row::FromTsv refuses is left
// out and noted, and the lines after it still count. A line that reads as the same row as an
// earlier one (std::hash<Row> and ==) is left out too, with a warning naming both lines, so that
// no store is listed twice.
template <class Row>
struct TableRows {
    std::vector<Row> rows;
    // One per refused line: "<file>:<line number>: <what is wrong>; line skipped".
    std::vector<std::string> errors;
    // One per repeated row: "<file>:<line number>: the same as line <earlier>; line skipped".
    std::vector<std::string> warnings;

    static TableRows Read(std::string_view text, std::string_view file) {
        TableRows table;
        std::vector<int> lineOfRow;
        // Rows by their index in `rows`, which grows while they are looked up.
        const auto hashOf = [&table](std::uint32_t row) { return std::hash<Row>()(table.rows[row]); };
        const auto equal = [&table](std::uint32_t a, std::uint32_t b) { return table.rows[a] == table.rows[b]; };
        std::unordered_set<std::uint32_t, decltype(hashOf), decltype(equal)> seen(0, hashOf, equal);
        for (const Engine::TextLines::Line& line : Engine::TextLines::Of(text)) {
            if (line.text.empty()) continue;
            try {
                table.rows.push_back(Row::FromTsv(line.text));
            } catch (const Engine::Error& error) {
                table.errors.push_back(fmt::format("{}:{}: {}; line skipped", file, line.number, error.what()));
                continue;
            }
            const auto [earlier, added] = seen.insert(static_cast<std::uint32_t>(table.rows.size() - 1));
            if (added) {
                lineOfRow.push_back(line.number);
            } else {
                table.rows.pop_back();
                table.warnings.push_back(
                    fmt::format("{}:{}: the same as line {}; line skipped", file, line.number, lineOfRow[*earlier]));
            }
        }
        return table;
    }
};
