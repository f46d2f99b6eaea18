#pragma once

#include "engine/content/ContentLocation.h"
#include "engine/content/ObjectRefTable.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Engine {

// Builds the detached object tree that one object of a template or scene file describes: names,
// active flags, transforms, components created by registered name with their fields, children,
// and references inside the tree. Nothing of it belongs to a scene yet, so no hook runs.
class ObjectTreeReader {
public:
    // Objects nested deeper than this are refused (authored trees stay far below it).
    static constexpr int MaxDepth = 100;

    // `file` names the content in errors; `position` stands for the root object in errors found
    // before its name is known ("objects[2]" in a scene; empty in a template).
    static std::unique_ptr<GameObject> Read(const nlohmann::json& object, const std::string& file,
                                            const std::string& position = "");

private:
    explicit ObjectTreeReader(std::string file) : file_(std::move(file)) {}

    std::unique_ptr<GameObject> ReadObject(const nlohmann::json& json, const std::string& parentPath,
                                           const std::string& position, int depth);
    void ReadComponent(GameObject& object, const nlohmann::json& json, const ContentLocation& where);

    std::string file_;
    ObjectRefTable refs_;
};

}  // namespace Engine
