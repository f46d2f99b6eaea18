#pragma once

#include "engine/core/FrameHook.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class RectTransform;
class FieldVisitor;
class FrameHookLists;
struct GuiEvent;

// Behaviour attached to a scene object. The hooks run in the frame loop's fixed order; all are
// empty by default.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    // The object's rect transform, or nullptr for an object that is not a UI object.
    RectTransform* GetRectTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Destroy was called on it; it goes at the end of the frame.
    bool IsMarkedForDestroy() const { return destroyMarked_; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component; its first step runs inside the call. The
    // component's object must be active in a scene.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // The authored fields: what a template sets and what Instantiate copies.
    virtual void DescribeFields(FieldVisitor&) {}

protected:
    friend class GameObject;
    friend class Scene;
    friend class FrameHookLists;
    friend class HookOverrides;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI(const GuiEvent&) {}

private:
    // OnEnable, with the scene listing the component for its frame hooks and, before its first
    // frame, queueing its Start. The object is live in a scene.
    void Enable();
    void Disable();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyMarked_ = false;
    FrameHookSet frameHooks_;  // what its class overrides, set when it joins an object
    // Where the scene's hook lists hold it.
    FrameHookLists* hookLists_ = nullptr;
    HookSlots hookSlots_ = NoHookSlots();
};

}  // namespace Engine

#include "engine/core/GameObject.h"

template <class T>
T* Engine::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
