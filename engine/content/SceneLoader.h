#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// Fills a scene from content/scenes/<name>.json: {"objects": [<object>, ...]}, the objects in the
// template format. Called once when the app or the examples start.
class SceneLoader {
public:
    // Adds the file's objects to `scene` as roots, in file order; their Awake/OnEnable run as each
    // is added. The whole file is read first, so a malformed scene adds nothing. A missing or
    // malformed file, or a name that leaves the scenes folder, is a ContentError.
    static void Load(std::string_view name, Scene& scene);
    // The file's objects, read as Load reads them but outside any scene, so that no hook has run:
    // a caller may change them before it adds them as roots. The same errors as Load.
    static std::vector<std::unique_ptr<GameObject>> Read(std::string_view name);
};

}  // namespace Engine
