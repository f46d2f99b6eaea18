#pragma once

#include "engine/core/FrameHookLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
struct GuiEvent;

// The loaded world: owns its root objects, runs their hooks, keeps their routines and carries
// out destroys at the end of the frame.
class Scene {
public:
    explicit Scene(std::string name = "");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the app runs in: the most recently constructed one that is still alive.
    static Scene* Loaded();

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    GameObject& CreateObject(std::string name, GameObject::Kind kind = GameObject::Kind::Plain);
    // Adopts a detached object as the last root; its hooks run inside the call.
    GameObject& AddRoot(std::unique_ptr<GameObject> object);

    // Marks for destruction at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Carries out the destroys marked so far. Frame loop only (step 10).
    void FlushDestroyed();

    RoutineScheduler& Routines() { return routines_; }

    // The first active, enabled component of type T in depth-first order.
    template <class T>
    T* FindFirstActive() const {
        for (auto& root : roots_) {
            if (auto* found = FindActiveIn<T>(*root)) return found;
        }
        return nullptr;
    }

    // Every object in depth-first order, active or not.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

    // The frame's hook passes. Frame loop only: a pass must not run inside another. Each calls
    // the enabled components of active objects whose class has the hook, in depth-first order;
    // the set is taken when the pass begins, and each is checked again just before its call.
    // Update, FixedUpdate and LateUpdate wait for a component's Start.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void DeliverGuiEvent(const GuiEvent& event);

private:
    friend class GameObject;
    friend class Component;

    template <class T>
    static T* FindActiveIn(const GameObject& object) {
        if (!object.ActiveInHierarchy()) return nullptr;
        if (auto* own = object.GetEnabledComponent<T>()) return own;
        for (auto& child : object.Children()) {
            if (auto* found = FindActiveIn<T>(*child)) return found;
        }
        return nullptr;
    }

    void QueueStart(Component& component);
    // Runs a per-frame hook; an error from it is logged with the component's path.
    template <class Hook>
    static void RunHook(Component& component, const char* hookName, Hook&& hook);
    void TearDown(GameObject& object);
    void TearDown(Component& component);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    FrameHookLists hookLists_{roots_};
    std::vector<Ref<GameObject>> destroyedObjects_;
    std::vector<Ref<Component>> destroyedComponents_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> startsRunning_;  // the starts RunStarts is running
    RoutineScheduler routines_;
};

}  // namespace Engine
