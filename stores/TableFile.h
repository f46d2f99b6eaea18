#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DataAsset;
class TextAsset;
}  // namespace Engine

// The table file content/data/<table>.tsv that a database file names, as far as it can be had.
class TableFile {
public:
    std::string file;      // the table's file, for messages
    std::string database;  // the database's type, for messages
    std::shared_ptr<const Engine::TextAsset> text;

    // What `database` (loaded from `databaseFile`) says of its table must hold: it names one inside
    // content/data/ and has no rows of its own; otherwise a ContentError naming `databaseFile`.
    // A missing or unreadable table is an error in the log, naming it, and gives nothing.
    static std::optional<TableFile> Open(const Engine::DataAsset& database, std::string_view table, bool hasOwnRows,
                                         const std::string& databaseFile);

    // Writes each line's error and warning to the log, and a warning when the table gave no rows.
    void Report(const std::vector<std::string>& errors, const std::vector<std::string>& warnings,
                std::size_t rows) const;
};
