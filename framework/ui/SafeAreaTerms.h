#pragma once

#include "engine/core/Rect.h"

namespace Engine {
class Component;
}

// What the safe-area fitters measure with, read from the screen when a fitter is enabled: the
// safe rectangle (pixels, from the bottom-left corner), the screen's size and the size of the
// element's canvas (the outermost active canvas among its object and ancestors), in pixels.
struct SafeAreaTerms {
    Engine::Rect safe;
    float screenWidth = 0;
    float screenHeight = 0;
    // Zero when the element lies under no canvas.
    float canvasWidth = 0;
    float canvasHeight = 0;

    static SafeAreaTerms Of(const Engine::Component& fitter);

    bool operator==(const SafeAreaTerms&) const = default;

    bool WholeScreenIsSafe() const { return safe.width == screenWidth && safe.height == screenHeight; }
    // Anchors cannot be measured against a canvas without a size: false, after a warning naming
    // the fitter's object, which is then left as it is.
    bool CanFit(const Engine::Component& fitter) const;
};
