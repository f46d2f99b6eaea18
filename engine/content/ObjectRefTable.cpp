/*
 * Holds object references back until the template's tree is complete, then looks up each path from
 * the root and sets the field. Add and Resolve are the two halves: fields queue up while the tree
 * is read, and one Resolve settles them.
 */
#include "engine/content/ObjectRefTable.h"

#include "engine/content/ContentError.h"
#include "engine/core/MessageText.h"

#include <fmt/format.h>

namespace Engine {

void ObjectRefTable::Add(const ObjectRefSlot& slot, std::string path, ContentLocation where) {
    pending_.push_back({slot, std::move(path), std::move(where)});
}

void ObjectRefTable::Resolve(GameObject& root) {
    // A throw part way leaves earlier fields set and the queue uncleared, so the tree is not fit
    // for use after a failure.
    for (auto& ref : pending_) {
        GameObject* object = FindInside(root, ref.path);
        if (!object) {
            throw ContentError(ref.where,
                               fmt::format("no object at {} inside the template (paths start below "
                                           "the root {}; \".\" is the root)",
                                           MessageText::Quote(ref.path), MessageText::Quote(root.Name(), '\'')));
        }
        // The slot picks what its field needs from the object found; null means that the object
        // lacks such a component.
        Object* target = ref.slot.pick(*object);
        if (!target) {
            throw ContentError(ref.where, fmt::format("object {} has no {} component", MessageText::Quote(ref.path),
                                                      ref.slot.typeName));
        }
        if (!ref.slot.set(target)) {
            throw ContentError(ref.where,
                               fmt::format("object {} is no {}", MessageText::Quote(ref.path), ref.slot.typeName));
        }
    }
    pending_.clear();
}

// Paths leave out the root's name: under a root "Root", the button is "Panel/Button", not
// "Root/Panel/Button".
GameObject* ObjectRefTable::FindInside(GameObject& root, const std::string& path) {
    if (path == ".") return &root;
    // Find() treats an empty path as the root itself and skips nothing else, so refuse the forms
    // it would read loosely.
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos) {
        return nullptr;
    }
    return root.Find(path);
}

}  // namespace Engine
