/*
 * Builds a typed record from JSON text: the "type" picks the class, the record's own
 * DescribeFields pulls its values through a JsonFieldReader, and OnLoaded finishes it. A fault at
 * any step throws, so no half-filled record is returned.
 */
#include "engine/content/DataAssetLoader.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentJson.h"
#include "engine/content/DataAssetTypes.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/core/MessageText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Engine {

std::shared_ptr<DataAsset> DataAssetLoader::Parse(std::string_view text, const std::string& file) {
    const nlohmann::json json = ContentJson::Parse(text, file);
    const ContentLocation where{file, "", ""};
    if (!json.is_object()) {
        throw ContentError(
            where, "expected a data asset {\"type\": ..., \"fields\": {...}}, found " + ContentJson::Describe(json));
    }
    // Since "fields" is optional, a misspelt "field" would otherwise load as a record full of
    // defaults.
    for (const auto& [key, value] : json.items()) {
        if (key != "type" && key != "fields") {
            throw ContentError(where.WithField(key), "unknown key; a data asset has \"type\" and \"fields\"");
        }
    }
    auto type = json.find("type");
    if (type == json.end() || !type->is_string()) {
        throw ContentError(where.WithField("type"), "needs a string naming a registered data asset class");
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    std::shared_ptr<DataAsset> asset = DataAssetTypes::Create(typeName);
    if (!asset) {
        throw ContentError(where.WithField("type"),
                           fmt::format("unknown data asset type {}", MessageText::Quote(typeName)));
    }
    // Without "fields" the authored set stays empty, so every described field counts as left out.
    if (auto fields = json.find("fields"); fields != json.end()) {
        // A data asset has no object tree, so no ref table: object references in it are an error.
        JsonFieldReader reader(*fields, where.WithField(typeName), nullptr);
        asset->DescribeFields(reader);
        // Must follow DescribeFields, which marks the names as taken. Past this point, every key
        // noted below is one that a field took.
        reader.RejectUnread();
        std::set<std::string, std::less<>> authored;
        for (const auto& [key, value] : fields->items()) authored.insert(key);
        asset->SetAuthoredFields(std::move(authored));
    }
    // Comes last so that the hook sees both the values and which fields were authored.
    asset->OnLoaded(file);
    return asset;
}

}  // namespace Engine
