#pragma once

#include <glm/vec3.hpp>

namespace Engine {

// How the room is lit, as the phone's AR framework judges it from one camera frame, so that what
// the app draws can be lit to match the picture it is drawn over.
// A phone backend converts what its framework gives: ARCore's pixel intensity over middle grey
// (0.466) and its colour correction; ARKit's ambient intensity over 1000 lumens and the colour of
// its ambient colour temperature.
struct LightEstimate {
    // The overall light: 1 is a well-lit room, in which a white surface shows its full colour; a
    // dim corner is well below, a view toward a bright lamp or window above.
    float brightness = 1.0f;
    // The light's colour as a scale for each of red, green and blue, weighted to a luminance of 1,
    // so that it tints without brightening.
    glm::vec3 colorCorrection{1.0f};

    bool operator==(const LightEstimate&) const = default;
};

}  // namespace Engine
