#pragma once

#include "stores/TableFile.h"
#include "stores/TableRows.h"

#include "framework/util/ScriptableDatabase.h"

#include "engine/content/TextAsset.h"
#include "engine/core/FieldVisitor.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A database whose rows are authored as a table file, content/data/<table>.tsv, read with
// Row::FromTsv when the database loads. Store data may be missing or partly wrong without
// stopping the app: a missing or unreadable table, and every line that cannot be read, is an
// error in the log naming the file (and line); what can be read is kept. A line repeating an
// earlier row, and a table that gives no rows, is a warning. A database file that names no table,
// a path that leaves the data folder, or rows authored inline as well are faults of the database
// file itself and fail its load.
template <class Row>
class TableDatabase : public ScriptableDatabase<Row> {
public:
    void DescribeFields(Engine::FieldVisitor& visitor) override {
        ScriptableDatabase<Row>::DescribeFields(visitor);
        visitor.Field("table", table);
    }

    void OnLoaded(const std::string& file) override { this->Init(ReadTable(file)); }

protected:
    // What OnLoaded keeps: the rows of the table as far as they can be read, each fault of the
    // table in the log.
    std::vector<Row> ReadTable(const std::string& file) {
        ScriptableDatabase<Row>::OnLoaded(file);
        const std::optional<TableFile> source = TableFile::Open(*this, table, !this->Data().empty(), file);
        if (!source) return {};
        TableRows<Row> read = TableRows<Row>::Read(source->text->Text(), source->file);
        source->Report(read.errors, read.warnings, read.rows.size());
        return std::move(read.rows);
    }

private:
    std::string table;
};
