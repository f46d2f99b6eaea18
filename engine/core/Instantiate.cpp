/*
 * Copies an object tree in two passes. The first builds the objects and components and maps each
 * original to its copy; the second copies the fields and looks up references in that map. One pass
 * would not do, since a field may refer to an object further on in the tree. The copy stays
 * detached until Instantiate gives it to a parent or the loaded scene, and hooks run then.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Errors.h"
#include "engine/core/FieldCopy.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <unordered_map>

namespace Engine {
namespace {

using CloneMap = std::unordered_map<const Object*, Object*>;

std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map) {
    auto kind = original.IsUI() ? GameObject::Kind::UI : GameObject::Kind::Plain;
    auto copy = std::make_unique<GameObject>(original.Name(), kind);
    copy->SetActive(original.ActiveSelf());
    copy->SetLayer(original.Layer());
    map[&original] = copy.get();
    map[&original.GetTransform()] = &copy->GetTransform();
    const auto& components = original.Components();
    // Starts at 1 because the constructor has already made the transform, which is mapped above.
    for (std::size_t i = 1; i < components.size(); ++i) {
        auto clone = ComponentTypes::CreateLike(*components[i]);
        clone->SetEnabled(components[i]->Enabled());
        map[components[i].get()] = clone.get();
        // Added while detached, so no hook runs yet.
        copy->AddComponent(std::move(clone));
    }
    for (auto& child : original.Children()) copy->AddChild(CloneTree(*child, map));
    return copy;
}

void CopyFields(const GameObject& original, const CloneMap& map) {
    auto remap = [&map](Object* target) -> Object* {
        auto it = map.find(target);
        // A target outside the cloned tree has no entry and is kept, so the copy shares it with
        // the original. Null has no entry either and stays null.
        return it == map.end() ? target : it->second;
    };
    for (auto& component : original.Components()) {
        auto* copy = static_cast<Component*>(map.at(component.get()));
        FieldCopy::Copy(*component, *copy, remap);
    }
    for (auto& child : original.Children()) CopyFields(*child, map);
}

}  // namespace

std::unique_ptr<GameObject> Clone(const GameObject& original) {
    CloneMap map;
    auto copy = CloneTree(original, map);
    CopyFields(original, map);
    return copy;
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    auto copy = Clone(original);
    if (parent) return parent->AddChild(std::move(copy));
    Scene* scene = Scene::Loaded();
    if (!scene) throw InvalidOperationError("Instantiate '" + original.Name() + "': no scene is loaded");
    return scene->AddRoot(std::move(copy));
}

}  // namespace Engine
