#pragma once

#include "engine/content/ContentLocation.h"
#include "engine/core/FieldVisitor.h"

#include <string>
#include <vector>

namespace Engine {

// The object and component references of a template being read. A reference may name an object
// that comes later in the file, so fields note them here and they are set once the whole tree
// exists.
class ObjectRefTable {
public:
    // `path` is relative to the template root, "." being the root itself. The slot must stay
    // valid until Resolve: it points into a component of the tree being built.
    void Add(const ObjectRefSlot& slot, std::string path, ContentLocation where);

    // Sets every noted field to the object at its path, or to that object's component of the
    // field's type. A path that names no object, or an object without such a component, is a
    // ContentError at the field that gave it.
    void Resolve(GameObject& root);

private:
    struct Pending {
        ObjectRefSlot slot;
        std::string path;
        ContentLocation where;
    };

    static GameObject* FindInside(GameObject& root, const std::string& path);

    std::vector<Pending> pending_;
};

}  // namespace Engine
