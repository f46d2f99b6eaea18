#pragma once

#include "stores/TableRows.h"

#include "framework/util/ScriptableDatabase.h"

#include "engine/content/ContentError.h"
#include "engine/content/DataAssetTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <string>
#include <typeinfo>

// A database whose rows are authored as a table file, content/data/<table>.tsv, read with
// Row::FromTsv when the database loads. Store data may be missing or partly wrong without
// stopping the app: a missing or unreadable table, and every line that cannot be read, is an
// error in the log naming the file (and line); what can be read is kept. A database file that
// names no table, a path that leaves the data folder, or rows authored inline as well are faults
// of the database file itself and fail its load.
template <class Row>
class TableDatabase : public ScriptableDatabase<Row> {
public:
    const std::string& Table() const { return table; }

    void DescribeFields(Engine::FieldVisitor& visitor) override {
        ScriptableDatabase<Row>::DescribeFields(visitor);
        visitor.Field("table", table);
    }

    void OnLoaded(const std::string& file) override {
        ScriptableDatabase<Row>::OnLoaded(file);
        const std::string type = Engine::DataAssetTypes::NameOf(*this);
        const Engine::ContentLocation where{file, "", type + ".table"};
        if (!this->Data().empty()) {
            throw Engine::ContentError(where, "the rows come from the table; leave out \"data\"");
        }
        if (table.empty()) throw Engine::ContentError(where, "names no table under content/data/");
        std::string tableFile;
        try {
            tableFile = Engine::Resources::FileFor(table, typeid(Engine::TextAsset)).string();
        } catch (const Engine::ContentError& error) {
            throw Engine::ContentError(where, error.what());
        }
        try {
            const auto text = Engine::Resources::Load<Engine::TextAsset>(table);
            if (!text) {
                Engine::Log::Error(fmt::format("{}: no such file; {} holds no rows", tableFile, type));
                return;
            }
            TableRows<Row> read = TableRows<Row>::Read(text->Text(), tableFile);
            for (const std::string& error : read.errors) Engine::Log::Error(error);
            this->Init(std::move(read.rows));
        } catch (const Engine::ContentError& error) {
            Engine::Log::Error(fmt::format("{}; {} holds no rows", error.what(), type));
        }
    }

private:
    std::string table;
};
