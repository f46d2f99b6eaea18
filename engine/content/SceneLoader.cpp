/*
 * Turns a scene's JSON file into root game objects in two stages. Read parses the text, checks the
 * top level and builds the objects outside any scene; Load then moves them into the scene one by
 * one. Because adding starts only after Read has returned, an error in the last object still
 * leaves the scene untouched.
 */
#include "engine/content/SceneLoader.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/ContentJson.h"
#include "engine/content/ContentPath.h"
#include "engine/content/ObjectTreeReader.h"
#include "engine/content/Resources.h"
#include "engine/core/MessageText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace Engine {

void SceneLoader::Load(std::string_view name, Scene& scene) {
    for (auto& root : Read(name)) scene.AddRoot(std::move(root));
}

std::vector<std::unique_ptr<GameObject>> SceneLoader::Read(std::string_view name) {
    const std::string file =
        (ContentFolder::Path() / "scenes" / (ContentPath::Normalize(name, "scene name") + ".json")).string();
    const std::optional<std::string> text = ContentFile::Read(file);
    if (!text) {
        throw ContentError({file, "", ""}, fmt::format("no such scene file (scene {})", MessageText::Quote(name)));
    }

    const nlohmann::json json = ContentJson::Parse(*text, file);
    const ContentLocation where{file, "", ""};
    if (!json.is_object()) {
        throw ContentError(where, "expected a scene {\"objects\": [...]}, found " + ContentJson::Describe(json));
    }
    // Checked before the lookup below, so a misspelt "object" is reported under its own name and
    // not as a missing array.
    for (const auto& [key, value] : json.items()) {
        if (key != "objects") throw ContentError(where.WithField(key), "unknown key; a scene has \"objects\"");
    }
    auto objects = json.find("objects");
    if (objects == json.end() || !objects->is_array()) {
        throw ContentError(where.WithField("objects"), "needs an array of the scene's root objects");
    }

    std::vector<std::unique_ptr<GameObject>> roots;
    for (std::size_t i = 0; i < objects->size(); ++i) {
        // The third argument gives the object's place in the file: the second root is read as
        // "objects[1]". An empty array yields no roots and no error.
        roots.push_back(ObjectTreeReader::Read((*objects)[i], file, fmt::format("objects[{}]", i)));
    }
    return roots;
}

}  // namespace Engine
