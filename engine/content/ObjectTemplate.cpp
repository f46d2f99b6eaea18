/*
 * Takes ownership of a detached object tree, testing for null first because the second check and
 * its message dereference the root.
 */
#include "engine/content/ObjectTemplate.h"

#include "engine/core/Errors.h"

namespace Engine {

ObjectTemplate::ObjectTemplate(std::unique_ptr<GameObject> root) : root_(std::move(root)) {
    if (!root_) throw ArgumentError("ObjectTemplate: no root object given");
    if (root_->Parent() || root_->GetScene()) {
        throw ArgumentError("ObjectTemplate: '" + root_->Path() + "' is part of a scene or another tree");
    }
}

}  // namespace Engine
