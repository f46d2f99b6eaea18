/*
 * Reads the current touches from the installed TouchDevice on each call and checks indexes before
 * handing one out; nothing is cached here.
 */
#include "engine/device/Input.h"

#include "engine/core/Errors.h"
#include "engine/device/Platform.h"
#include "engine/device/TouchDevice.h"

#include <string>

namespace Engine {

const std::vector<Touch>& Input::Touches() { return Platform::Get<TouchDevice>().Touches(); }
int Input::TouchCount() { return static_cast<int>(Touches().size()); }

const Touch& Input::GetTouch(int index) {
    const auto& touches = Touches();
    // The negative test comes first, and with no touches even index 0 is refused.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw ArgumentError("Input::GetTouch(" + std::to_string(index) + "): there are " +
                            std::to_string(touches.size()) + " touches this frame");
    }
    return touches[static_cast<std::size_t>(index)];
}

}  // namespace Engine
