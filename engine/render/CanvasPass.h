#pragma once

#include "engine/render/DrawBackend.h"
#include "engine/render/FontLibrary.h"

#include <optional>

namespace Engine {

class GameObject;
class Scene;

namespace UI {
class Graphic;
}

// The UI pass: every screen-space canvas of the scene, roots in scene order, each tree depth first
// in sibling order (later siblings on top). Inactive objects and objects being destroyed are
// skipped with their subtrees, disabled graphics are skipped, and everything is faded by the
// canvas groups above it and clipped to the rect masks above it. Images scale their sprite into their rectangle (a plain rectangle of
// their colour without one), texture images show their texture, text labels lay out their string
// at the font size times the object's scale. The caller lays the UI out first. Main thread only.
class CanvasPass {
public:
    explicit CanvasPass(FontLibrary& fonts) : fonts_(fonts) {}

    // Into the backend's current target.
    void Draw(const Scene& scene, DrawBackend& backend);

private:
    // `clip`: what the masks above leave open, in screen pixels; none without a mask.
    void DrawObject(const GameObject& object, bool underCanvas, float alpha, std::optional<Rect> clip,
                    DrawBackend& backend);
    void DrawGraphic(const UI::Graphic& graphic, float alpha, DrawBackend& backend);

    FontLibrary& fonts_;
};

}  // namespace Engine
