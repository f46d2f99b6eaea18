/*
 * Switches a component on and off and hands its routines to its object's scene. SetEnabled stores
 * the flag, but goes on to Enable or Disable only for an awoken component whose object is active
 * in a scene. It checks enabledCalled_ first, so that it never runs OnEnable or OnDisable twice in
 * a row.
 */
#include "engine/core/Component.h"

#include "engine/core/Errors.h"
#include "engine/core/FrameHookLists.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

namespace Engine {

// Empties the entries the hook lists hold for this component, which would otherwise point to freed
// memory.
Component::~Component() { FrameHookLists::Forget(*this); }

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

RectTransform* Component::GetRectTransform() const { return gameObject_->GetRectTransform(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_) gameObject_->NoteChange();
    Scene* scene = gameObject_ ? gameObject_->GetScene() : nullptr;
    if (!scene || !gameObject_->ActiveInHierarchy() || !awoken_) return;
    if (enabled && !enabledCalled_) {
        Enable();
    } else if (!enabled && enabledCalled_) {
        Disable();
    }
}

void Component::Enable() {
    // Set before OnEnable runs, so that a SetEnabled(false) made inside OnEnable still reaches
    // Disable.
    enabledCalled_ = true;
    gameObject_->scene_->hookLists_.Join(*this);
    OnEnable();
    // OnEnable may have moved the object out of its scene.
    if (!started_ && gameObject_->scene_) gameObject_->scene_->QueueStart(*this);
}

void Component::Disable() {
    enabledCalled_ = false;
    // The component keeps its slots until the lists are next tidied; enabled again before then, it
    // takes up the same places.
    if (hookLists_) hookLists_->Leave(*this);
    OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Scene* scene = gameObject_ ? gameObject_->GetScene() : nullptr;
    if (!scene || !gameObject_->ActiveInHierarchy()) {
        throw InvalidOperationError("Cannot start a routine on '" +
                                    (gameObject_ ? gameObject_->Path() : std::string("?")) +
                                    "': the object is not active in a scene");
    }
    return scene->Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (Scene* scene = gameObject_ ? gameObject_->GetScene() : nullptr) scene->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Scene* scene = gameObject_ ? gameObject_->GetScene() : nullptr) scene->Routines().StopAllOf(*this);
}

}  // namespace Engine
