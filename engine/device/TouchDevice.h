#pragma once

#include "engine/device/Touch.h"

#include <vector>

namespace Engine {

// The touches of the current frame, in the platform's list order.
class TouchDevice {
public:
    virtual ~TouchDevice() = default;
    virtual const std::vector<Touch>& Touches() const = 0;
};

}  // namespace Engine
