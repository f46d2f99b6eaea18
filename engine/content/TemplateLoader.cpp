/*
 * Builds an object tree from a template's JSON text. Parse wraps the tree in a new ObjectTemplate,
 * while ReadTree hands the bare tree to its caller.
 */
#include "engine/content/TemplateLoader.h"

#include "engine/content/ContentJson.h"
#include "engine/content/ObjectTreeReader.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::shared_ptr<ObjectTemplate> TemplateLoader::Parse(std::string_view text, const std::string& file) {
    return std::make_shared<ObjectTemplate>(ReadTree(text, file));
}

std::unique_ptr<GameObject> TemplateLoader::ReadTree(std::string_view text, const std::string& file) {
    return ObjectTreeReader::Read(ContentJson::Parse(text, file), file);
}

}  // namespace Engine
