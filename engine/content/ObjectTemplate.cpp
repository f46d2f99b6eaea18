/*
 * Owns a detached object tree, either handed over ready-made or read at the first Root() call.
 * Both ways pass through Detached, so the same checks hold for each.
 */
#include "engine/content/ObjectTemplate.h"

#include "engine/core/Errors.h"

namespace Engine {

ObjectTemplate::ObjectTemplate(std::unique_ptr<GameObject> root) : root_(Detached(std::move(root))) {}

ObjectTemplate::ObjectTemplate(TreeReader read) : read_(std::move(read)) {
    if (!read_) throw ArgumentError("ObjectTemplate: no way to read the tree given");
}

const GameObject& ObjectTemplate::Root() const {
    if (!root_) {
        // If reading or the check throws, root_ stays empty and read_ is kept, which is what lets
        // the next call try again. Only after success is the reader dropped, along with whatever
        // it captured.
        root_ = Detached(read_());
        read_ = nullptr;
    }
    return *root_;
}

std::unique_ptr<GameObject> ObjectTemplate::Detached(std::unique_ptr<GameObject> root) {
    if (!root) throw ArgumentError("ObjectTemplate: no root object given");
    if (root->Parent() || root->GetScene()) {
        throw ArgumentError("ObjectTemplate: '" + root->Path() + "' is part of a scene or another tree");
    }
    return root;
}

}  // namespace Engine
