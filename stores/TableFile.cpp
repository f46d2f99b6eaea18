/*
 * Opens the table a database names and logs what came of reading it. Open sorts failures into two
 * kinds: faults of the database file are thrown as ContentError, while a table that is missing or
 * fails to load is logged and gives nullopt, so that loading goes on without rows. Report is
 * called on the object Open returned, once the lines have been parsed.
 */
#include "stores/TableFile.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/DataAssetTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <typeinfo>

std::optional<TableFile> TableFile::Open(const Engine::DataAsset& database, std::string_view table, bool hasOwnRows,
                                         const std::string& databaseFile) {
    const std::string type = Engine::DataAssetTypes::NameOf(database);
    const Engine::ContentLocation where{databaseFile, "", type + ".table"};
    if (hasOwnRows) throw Engine::ContentError(where, "the rows come from the table; leave out \"data\"");
    if (table.empty()) throw Engine::ContentError(where, "names no table under content/data/");

    TableFile opened;
    opened.database = type;
    try {
        opened.file = Engine::ContentFolder::FileFor(table, typeid(Engine::TextAsset)).string();
    } catch (const Engine::ContentError& error) {
        // Thrown anew with `where`, so that the error carries the database file and its table
        // field.
        throw Engine::ContentError(where, error.what());
    }
    try {
        opened.text = Engine::Resources::Load<Engine::TextAsset>(table);
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error(fmt::format("{}; {} holds no rows", error.what(), type));
        return std::nullopt;
    }
    // Load can also end in a null asset without throwing. Past this check `text` is set, and
    // TableDatabase relies on that.
    if (!opened.text) {
        Engine::Log::Error(fmt::format("{}: no such file; {} holds no rows", opened.file, type));
        return std::nullopt;
    }
    return opened;
}

void TableFile::Report(const std::vector<std::string>& errors, const std::vector<std::string>& warnings,
                       std::size_t rows) const {
    for (const std::string& error : errors) Engine::Log::Error(error);
    for (const std::string& warning : warnings) Engine::Log::Warning(warning);
    if (rows == 0) {
        Engine::Log::Warning(fmt::format("{}: {}; {} holds no rows", file,
                                         errors.empty() ? "the table is empty" : "no line could be read", database));
    }
}
