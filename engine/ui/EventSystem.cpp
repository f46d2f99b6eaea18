#include "engine/ui/EventSystem.h"

#include "engine/core/Scene.h"
#include "engine/device/Input.h"
#include "engine/device/Platform.h"
#include "engine/device/ScreenDevice.h"
#include "engine/device/TouchDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine::UI {
namespace {

std::vector<EventSystem*>& LiveSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Hit testing asks every object in the UI, so it walks the components in place rather than
// collecting them.
bool LetsTouchesThrough(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& c) {
        auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        return group && group->Enabled() && !group->BlocksRaycasts();
    });
}

bool HasTargetAt(const GameObject& object, glm::vec2 point) {
    return std::ranges::any_of(object.Components(), [point](const auto& c) {
        auto* graphic = dynamic_cast<const Graphic*>(c.get());
        return graphic && graphic->Enabled() && graphic->RaycastTarget() && graphic->ScreenRect().Contains(point);
    });
}

// Depth first in sibling order, which is draw order: the last hit is the top-most.
void FindTop(const GameObject& object, glm::vec2 point, bool underCanvas, GameObject*& top) {
    if (!object.ActiveSelf() || object.IsMarkedForDestroy() || !object.IsUI()) return;
    if (LetsTouchesThrough(object)) return;
    // Nothing beneath a mask can be hit outside it.
    if (auto* mask = object.GetEnabledComponent<RectMask>(); mask && !mask->ScreenRect().Contains(point)) return;
    underCanvas = underCanvas || object.GetEnabledComponent<Canvas>();
    if (underCanvas && HasTargetAt(object, point)) top = const_cast<GameObject*>(&object);
    for (auto& child : object.Children()) FindTop(*child, point, underCanvas, top);
}

// The control a touch on `target` belongs to: the first enabled selectable on it or above it.
Selectable* NearestSelectable(GameObject* target) {
    for (GameObject* o = target; o; o = o->Parent()) {
        if (auto* selectable = o->GetEnabledComponent<Selectable>()) return selectable;
    }
    return nullptr;
}

ScrollView* NearestScrollView(GameObject* target) {
    for (GameObject* o = target; o; o = o->Parent()) {
        if (auto* view = o->GetEnabledComponent<ScrollView>()) return view;
    }
    return nullptr;
}

float DragThresholdPixels() {
    const ScreenDevice* screen = Platform::Find<ScreenDevice>();
    const float dpi = screen && screen->Dpi() > 0 ? screen->Dpi() : 160.0f;
    return EventSystem::DragThresholdDp * dpi / 160.0f;
}

}  // namespace

EventSystem::EventSystem() { LiveSystems().push_back(this); }

EventSystem::~EventSystem() { std::erase(LiveSystems(), this); }

EventSystem* EventSystem::Current() { return LiveSystems().empty() ? nullptr : LiveSystems().back(); }

GameObject* EventSystem::RaycastLaidOut(const Scene& scene, glm::vec2 screenPoint) {
    GameObject* top = nullptr;
    for (auto& root : scene.Roots()) FindTop(*root, screenPoint, false, top);
    return top;
}

GameObject* EventSystem::Raycast(glm::vec2 screenPoint) const {
    Scene* scene = Scene::Loaded();
    if (!scene) return nullptr;
    LayoutSystem::Apply(*scene);
    return RaycastLaidOut(*scene, screenPoint);
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    auto it = fingers_.find(fingerId);
    return it != fingers_.end() && it->second.overUI;
}

GameObject* EventSystem::PressTarget(int fingerId) const {
    auto it = fingers_.find(fingerId);
    return it == fingers_.end() ? nullptr : it->second.pressTarget.Get();
}

void EventSystem::DispatchPointer() {
    Scene* scene = Scene::Loaded();
    if (!scene) return;
    LayoutSystem::Apply(*scene);
    if (!Platform::Find<TouchDevice>()) return;

    // A copy: a tap may run app code that reads the touches again. Its storage stays from frame
    // to frame, so a finger held down costs no allocation.
    touches_.assign(Input::Touches().begin(), Input::Touches().end());
    for (const Touch& touch : touches_) {
        GameObject* hit = RaycastLaidOut(*scene, touch.position);
        Finger& finger = fingers_[touch.fingerId];
        finger.overUI = hit != nullptr;
        switch (touch.phase) {
            case TouchPhase::Began: Press(finger, hit, touch.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: Move(finger, touch.position); break;
            case TouchPhase::Ended: Lift(finger, hit, touch.position); break;
            case TouchPhase::Canceled: Cancel(finger); break;
        }
    }
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        const bool present = std::any_of(touches_.begin(), touches_.end(),
                                         [&](const Touch& touch) { return touch.fingerId == it->first; });
        if (present) {
            ++it;
        } else {
            Cancel(it->second);
            it = fingers_.erase(it);
        }
    }
}

void EventSystem::Press(Finger& finger, GameObject* hit, glm::vec2 point) {
    Cancel(finger);
    finger.pressTarget = hit;
    finger.pressed = NearestSelectable(hit);
    finger.pressPoint = point;
    finger.scrollable = NearestScrollView(hit);
}

// Once the finger has gone far enough, the press turns into a drag for good: coming back to
// where it started does not make it a tap again.
void EventSystem::Move(Finger& finger, glm::vec2 point) {
    if (!finger.dragging && finger.scrollable && glm::length(point - finger.pressPoint) > DragThresholdPixels()) {
        finger.dragging = std::exchange(finger.scrollable, nullptr);
        finger.pressed = nullptr;
        finger.dragging->BeginDrag(finger.pressPoint);
    }
    if (ScrollView* view = finger.dragging.Get()) view->Drag(point);
}

void EventSystem::Lift(Finger& finger, GameObject* hit, glm::vec2 point) {
    Move(finger, point);
    Selectable* pressed = finger.pressed.Get();
    Cancel(finger);
    if (pressed && NearestSelectable(hit) == pressed) pressed->Tap();
}

void EventSystem::Cancel(Finger& finger) {
    if (ScrollView* view = finger.dragging.Get()) view->EndDrag();
    finger.pressed = nullptr;
    finger.scrollable = nullptr;
    finger.dragging = nullptr;
}

}  // namespace Engine::UI
