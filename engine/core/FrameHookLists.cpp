/*
 * Keeps a list of components for each frame hook, in depth-first tree order, while each component
 * remembers its index in every list. Join appends, and asks for a rebuild when the newcomer may
 * not belong last. Leave and Forget move no entries: they mark a list for tidying, and Forget also
 * nulls the entry. Prepare does the pending work while running_ is zero, either rebuilding all the
 * lists from the roots or closing the gaps in one.
 */
#include "engine/core/FrameHookLists.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

// Whether nothing outside the object's own subtree comes after it in depth-first order: it and
// each of its ancestors are the last of their siblings.
bool EndsTheScene(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        // An object without a parent is compared with the scene's roots, so the object must be in
        // a scene.
        const auto& siblings = o->Parent() ? o->Parent()->Children() : o->GetScene()->Roots();
        if (siblings.empty() || siblings.back().get() != o) return false;
    }
    return true;
}

bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

std::ptrdiff_t PlaceOf(const Component& component) {
    const auto& components = component.GetGameObject().Components();
    auto it = std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; });
    return it - components.begin();
}

// Whether `next` comes after `last` in depth-first order, when that is cheap to tell: `next` is
// at the end of the scene, as an object just created or instantiated at the top level is.
bool SurelyFollows(const Component* last, const Component& next) {
    if (!last) return false;
    const GameObject& object = next.GetGameObject();
    const GameObject& lastObject = last->GetGameObject();
    if (!EndsTheScene(object)) return false;
    if (&lastObject == &object) return PlaceOf(*last) < PlaceOf(next);
    // As the object ends the scene, everything outside its subtree precedes it; only a component
    // on a descendant would come later.
    return !IsBelow(lastObject, object);
}

}  // namespace

FrameHookLists::~FrameHookLists() {
    // Components that outlive the scene (moved out of it) must not reach back into it.
    for (auto& list : lists_) {
        for (Component* component : list) {
            if (component) {
                component->hookLists_ = nullptr;
                component->hookSlots_ = NoHookSlots();
            }
        }
    }
}

void FrameHookLists::Join(Component& component) {
    if (component.frameHooks_.Empty()) return;
    if (component.hookLists_ != this) {
        // Slots are indexes into one scene's lists, so entries in another scene's lists are
        // emptied before any are made here.
        Forget(component);
        component.hookLists_ = this;
    }
    for (std::size_t i = 0; i < FrameHookCount; ++i) {
        // A slot still held since Leave is kept, so that disabling and enabling again before a
        // tidy does not list the component twice.
        if (!component.frameHooks_.Has(static_cast<FrameHook>(i)) || component.hookSlots_[i] != UnlistedSlot) continue;
        auto& list = lists_[i];
        // The last entry may be null after Forget; its place is then unknown, and that too asks
        // for a rebuild.
        if (!list.empty() && !SurelyFollows(list.back(), component)) reorder_ = true;
        component.hookSlots_[i] = static_cast<std::uint32_t>(list.size());
        list.push_back(&component);
    }
}

void FrameHookLists::Leave(const Component& component) {
    for (std::size_t i = 0; i < FrameHookCount; ++i) {
        // The entry stays for now; Compact drops it by enabledCalled_, which Disable clears before
        // calling here.
        if (component.hookSlots_[i] != UnlistedSlot) tidy_[i] = true;
    }
}

void FrameHookLists::Forget(Component& component) {
    FrameHookLists* lists = component.hookLists_;
    if (!lists) return;
    for (std::size_t i = 0; i < FrameHookCount; ++i) {
        if (component.hookSlots_[i] == UnlistedSlot) continue;
        // Nulled, not erased, since erasing would shift later entries away from the slots their
        // components remember.
        lists->lists_[i][component.hookSlots_[i]] = nullptr;
        lists->tidy_[i] = true;
        component.hookSlots_[i] = UnlistedSlot;
    }
    component.hookLists_ = nullptr;
}

void FrameHookLists::Prepare(FrameHook hook) {
    // Tidying moves entries, so it waits; the flags stay set for a later call.
    if (running_ > 0) return;
    // A rebuild also drops null and disabled entries and clears every tidy flag, so it replaces
    // Compact.
    if (reorder_) {
        Reorder();
    } else if (tidy_[Index(hook)]) {
        Compact(Index(hook));
    }
}

void FrameHookLists::Unlist(Component& component, std::size_t index) {
    component.hookSlots_[index] = UnlistedSlot;
    // The pointer to the lists must last as long as any slot does, because Forget uses it to find
    // the entries.
    if (std::all_of(component.hookSlots_.begin(), component.hookSlots_.end(),
                    [](auto s) { return s == UnlistedSlot; })) {
        component.hookLists_ = nullptr;
    }
}

void FrameHookLists::Compact(std::size_t index) {
    auto& list = lists_[index];
    // Packs in place, as kept never passes the entry being read. With B disabled, [A, null, B, C]
    // becomes [A, C], and C's slot goes from 3 to 1.
    std::size_t kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        if (!component->enabledCalled_) {
            Unlist(*component, index);
            continue;
        }
        component->hookSlots_[index] = static_cast<std::uint32_t>(kept);
        list[kept++] = component;
    }
    list.resize(kept);
    tidy_[index] = false;
}

void FrameHookLists::Reorder() {
    // Everything listed leaves, and the walk lists again, in tree order, what is still enabled.
    for (std::size_t i = 0; i < FrameHookCount; ++i) {
        for (Component* component : lists_[i]) {
            if (component) Unlist(*component, i);
        }
        lists_[i].clear();
        tidy_[i] = false;
    }
    for (auto& root : roots_) Collect(*root);
    reorder_ = false;
}

void FrameHookLists::Collect(const GameObject& object) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!object.ActiveSelf()) return;
    for (auto& component : object.Components()) {
        if (!component->enabledCalled_ || component->frameHooks_.Empty()) continue;
        // Reorder's Unlist cleared this pointer along with the last slot, so it is set again with
        // the new ones.
        component->hookLists_ = this;
        for (std::size_t i = 0; i < FrameHookCount; ++i) {
            if (!component->frameHooks_.Has(static_cast<FrameHook>(i))) continue;
            component->hookSlots_[i] = static_cast<std::uint32_t>(lists_[i].size());
            lists_[i].push_back(component.get());
        }
    }
    for (auto& child : object.Children()) Collect(*child);
}

}  // namespace Engine
