#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

#include <memory>

namespace Engine {

// A loaded object template (a view resource, a prefab): a detached object tree that belongs to
// no scene, so none of its hooks ever run. Resources shares one per path, so the tree is only
// read; Instantiate(template.Root(), parent) makes the live copy.
class ObjectTemplate : public Asset {
public:
    // Takes a detached tree; an object that already has a parent or a scene is an ArgumentError.
    explicit ObjectTemplate(std::unique_ptr<GameObject> root);

    const GameObject& Root() const { return *root_; }

private:
    std::unique_ptr<GameObject> root_;
};

}  // namespace Engine
