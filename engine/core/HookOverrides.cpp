/*
 * Holds the table of learnt classes, keyed by exact runtime type.
 */
#include "engine/core/HookOverrides.h"

#include "engine/core/Component.h"

#include <unordered_map>

namespace Engine {
namespace {

std::unordered_map<std::type_index, FrameHookSet>& Learnt() {
    static std::unordered_map<std::type_index, FrameHookSet> classes;
    return classes;
}

}  // namespace

// A class derived from a learnt one is a different key, so without its own entry it gets all
// hooks.
FrameHookSet HookOverrides::Of(const Component& component) {
    auto it = Learnt().find(typeid(component));
    return it == Learnt().end() ? FrameHookSet::All() : it->second;
}

void HookOverrides::Remember(std::type_index type, FrameHookSet hooks) { Learnt()[type] = hooks; }

}  // namespace Engine
