#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class RectTransform;
class FieldVisitor;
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
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyMarked_ = false;
};

}  // namespace Engine

#include "engine/core/GameObject.h"

template <class T>
T* Engine::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
