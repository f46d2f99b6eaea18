#include "framework/page/InputOrientationService.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"

#include <exception>
#include <string>

namespace MVC::Examples::Services {

void InputOrientationService::Awake() { StartRoutine(OrientationChangeEventListener()); }

Engine::Routine InputOrientationService::OrientationChangeEventListener() {
    lastKnownOrientation = GetScreenOrientation();
    co_yield Engine::Wait::NextFrame{};
    while (true) {
        const Engine::ScreenOrientation orientation = GetScreenOrientation();
        // Listeners run before the change is recorded, so they still read the previous orientation.
        if (orientation != lastKnownOrientation) RaiseChange(orientation);
        lastKnownOrientation = orientation;
        co_yield Engine::Wait::NextFrame{};
    }
}

void InputOrientationService::RaiseChange(Engine::ScreenOrientation orientation) {
    // A failing listener must not end the polling: every later turn would go unreported.
    try {
        onOrientationChange.Invoke(orientation);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Orientation change to ") + std::string(Engine::ToString(orientation)) +
                           ": a listener failed: " + error.what());
    }
}

Engine::ScreenOrientation InputOrientationService::GetScreenOrientation() { return Engine::Screen::Orientation(); }

}  // namespace MVC::Examples::Services
