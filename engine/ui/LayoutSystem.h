#pragma once

#include <glm/vec2.hpp>

namespace Engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace Engine

namespace Engine::UI {

// The layout pass: refreshes the root canvases from the screen, then walks the active UI objects
// from the top down, fitting sizes and arranging layout containers. The event system runs it
// before hit testing and the renderer before drawing; running it twice changes nothing.
class LayoutSystem {
public:
    // Lays out the scene's UI when something may have moved a rectangle since the last pass (the
    // LayoutRevision advanced, another scene was laid out, or the screen's size changed); else
    // there is nothing to do. Main thread only.
    static void Apply(const Scene& scene);
    // Lays out one root's tree now.
    static void Apply(GameObject& root);

    // What a layout container counts for `child` along each axis: its present size where it keeps
    // its own size; else its LayoutElement preference, else a nested container's needs, else 0.
    static glm::vec2 PreferredSize(const RectTransform& child, bool keepsOwnWidth, bool keepsOwnHeight);
    static glm::vec2 FlexibleSize(const RectTransform& child);
};

}  // namespace Engine::UI
