#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <memory>

namespace Engine {

// A loaded object template (a view resource, a prefab): a detached object tree that belongs to
// no scene, so none of its hooks ever run. Resources shares one per path, so the tree is only
// read; Instantiate(template.Root(), parent) makes the live copy.
class ObjectTemplate : public Asset {
public:
    using TreeReader = std::function<std::unique_ptr<GameObject>()>;

    // Takes a detached tree; an object that already has a parent or a scene is an ArgumentError.
    explicit ObjectTemplate(std::unique_ptr<GameObject> root);
    // A template whose tree `read` gives when it is first wanted. What `read` throws (a ContentError
    // for a file that cannot be read) leaves through Root(), and the next Root() tries again.
    explicit ObjectTemplate(TreeReader read);

    const GameObject& Root() const;

private:
    static std::unique_ptr<GameObject> Detached(std::unique_ptr<GameObject> root);

    // Read on first use, by a const Root(): the template is the same whether read or not.
    mutable std::unique_ptr<GameObject> root_;
    mutable TreeReader read_;
};

}  // namespace Engine
