/*
 * Resolves a wired call afresh on each run through three lookups, each needing the one before: the
 * object by path in the loaded scene, the component by class name, the method by its registered
 * name. The first lookup to fail logs an error and ends the run.
 */
#include "engine/core/SceneCall.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneMethods.h"

#include <fmt/format.h>

#include <string_view>

namespace Engine {
namespace {

GameObject* FindInScene(std::string_view path) {
    const Scene* scene = Scene::Loaded();
    if (!scene) return nullptr;
    // For "A/B/C" the root name is "A" and Find gets "B/C"; without a slash the whole path is the
    // root name. Roots may share a name, so a failed Find moves on to the next root.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : scene->Roots()) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component* ComponentNamed(const GameObject& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        if (ComponentTypes::NameOf(*component) == name) return component.get();
    }
    return nullptr;
}

}  // namespace

void SceneCall::Run(const std::string* text) const {
    const std::string call = fmt::format("{}.{} on \"{}\"", component, method, object);
    GameObject* target = FindInScene(object);
    if (!target) {
        Log::Error(fmt::format("Wired call {}: the scene has no object \"{}\"", call, object));
        return;
    }
    Component* receiver = ComponentNamed(*target, component);
    if (!receiver) {
        Log::Error(fmt::format("Wired call {}: the object has no {}", call, component));
        return;
    }
    const SceneMethods::Method* found = SceneMethods::Find(*receiver, method);
    if (!found) {
        Log::Error(fmt::format("Wired call {}: {} offers no method \"{}\" to wire", call, component, method));
        return;
    }
    // A text method run without a text gets an empty string from its registered wrapper.
    found->invoke(*receiver, found->takesText ? text : nullptr);
}

void SceneCall::DescribeFields(FieldVisitor& visitor) {
    visitor.Field("object", object);
    visitor.Field("component", component);
    visitor.Field("method", method);
}

}  // namespace Engine
