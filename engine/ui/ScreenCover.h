#pragma once

#include "engine/core/Rect.h"

#include <vector>

namespace Engine {
class Scene;
}

namespace Engine::UI {

// Where the scene's UI draws over the screen, for what must keep clear of it (a 3D scene's labels
// beside the controls): the rectangle (pixels, y up) of every enabled graphic that shows, on a
// canvas, through its canvas groups' alpha, clipped by the masks above it. A clear image (a
// transparent touch target) draws nothing and covers nothing. The UI must be laid out. Main thread
// only.
class ScreenCover {
public:
    // Appends to `rects`.
    static void Collect(const Scene& scene, std::vector<Rect>& rects);
};

}  // namespace Engine::UI
