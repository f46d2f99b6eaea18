/*
 * Looks the finger up in the current event system; without one the answer is false, so the touch
 * counts as meant for the room.
 */
#include "ar/ARPlacementMode.h"

#include "engine/device/Touch.h"
#include "engine/ui/EventSystem.h"

bool ARPlacementMode::IsOverUI(const Engine::Touch& touch) {
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    return events && events->IsPointerOverUI(touch.fingerId);
}
