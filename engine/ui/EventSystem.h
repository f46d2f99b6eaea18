#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"
#include "engine/device/Touch.h"

#include <glm/vec2.hpp>

#include <map>
#include <vector>

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::UI {

class ScrollView;
class Selectable;

// Routes the frame's touches to the UI of the loaded scene (frame step 5). A finger that goes
// down and comes up on the same control taps it: a button clicks, a toggle flips, a dropdown
// opens or a row of its open list is picked. A finger that goes down inside a scroll view and
// moves further than DragThresholdDp drags the view instead, and its lift taps nothing.
class EventSystem : public FrameSystem {
public:
    // How far a finger moves before a press becomes a drag: Android's touch slop, in
    // density-independent pixels (1/160 inch).
    static constexpr float DragThresholdDp = 8;

    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The most recently created event system that still exists, or nullptr.
    static EventSystem* Current();

    // Frame loop only (step 5): lays out the UI, then hands each touch of the frame to the control
    // under it.
    void DispatchPointer() override;

    // The top-most touch target under `screenPoint` (pixels, y up) whose canvas groups all let
    // touches through, or nullptr. Lays out the UI first.
    GameObject* Raycast(glm::vec2 screenPoint) const;
    // Whether the finger, at its position in this frame, is over a UI touch target.
    bool IsPointerOverUI(int fingerId) const;

    // The object the finger's last touch-down hit, or nullptr.
    GameObject* PressTarget(int fingerId) const;

private:
    struct Finger {
        Ref<GameObject> pressTarget;
        Ref<Selectable> pressed;
        glm::vec2 pressPoint{0};
        // The scroll view the press landed in, until the finger moves far enough to drag it.
        Ref<ScrollView> scrollable;
        Ref<ScrollView> dragging;
        bool overUI = false;
    };

    static void Press(Finger& finger, GameObject* hit, glm::vec2 point);
    static void Move(Finger& finger, glm::vec2 point);
    static void Lift(Finger& finger, GameObject* hit, glm::vec2 point);
    static void Cancel(Finger& finger);

    static GameObject* RaycastLaidOut(const Scene& scene, glm::vec2 screenPoint);

    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;  // this frame's, as dispatch found them
};

}  // namespace Engine::UI
