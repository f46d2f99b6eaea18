#pragma once

#include "engine/core/Component.h"
#include "engine/core/FrameHook.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;

// A scene's components per frame hook, in depth-first order: a pass calls only the components
// whose class has the hook, and costs nothing for the rest of the scene. A component joins when
// its OnEnable is about to run. Leaving is lazy: its entry stays, skipped, until the next pass
// tidies the list, so a component disabled and enabled again within a pass keeps its place. A
// pass covers the entries present when it began; components that join during it wait for the
// next one.
class FrameHookLists {
public:
    explicit FrameHookLists(const std::vector<std::unique_ptr<GameObject>>& roots) : roots_(roots) {}
    ~FrameHookLists();
    FrameHookLists(const FrameHookLists&) = delete;
    FrameHookLists& operator=(const FrameHookLists&) = delete;

    // Lists the component for each hook of its class; an entry it still has here keeps its place.
    void Join(Component& component);
    // Its OnDisable ran: the next pass drops its entries.
    void Leave(const Component& component);
    // The component is going: its entries go now, from whichever scene holds them.
    static void Forget(Component& component);
    // Objects moved within the tree: the next pass puts its list back into depth-first order.
    void Reordered() { reorder_ = true; }

    // Calls `call` for each listed component that is still enabled and not marked for destroy.
    // Frame loop only.
    template <class Call>
    void Run(FrameHook hook, Call&& call) {
        Prepare(hook);
        auto& list = lists_[Index(hook)];
        ++running_;
        struct Done {
            int& running;
            ~Done() { --running; }
        } done{running_};
        // By index and up to the count at the start: the list may grow while the pass runs.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* component = list[i];
            if (component && component->enabledCalled_ && !component->destroyMarked_) call(*component);
        }
    }

private:
    static std::size_t Index(FrameHook hook) { return static_cast<std::size_t>(hook); }
    // Drops the entries of components that left and restores the order, unless a pass is running
    // (it would move entries under it).
    void Prepare(FrameHook hook);
    void Compact(std::size_t index);
    void Reorder();
    void Collect(const GameObject& object);
    static void Unlist(Component& component, std::size_t index);

    const std::vector<std::unique_ptr<GameObject>>& roots_;
    std::array<std::vector<Component*>, FrameHookCount> lists_;
    std::array<bool, FrameHookCount> tidy_{};
    bool reorder_ = false;
    int running_ = 0;
};

}  // namespace Engine
