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
    static void Apply(const Scene& scene);
    static void Apply(GameObject& root);

    // What a layout container counts for `child` along each axis: its present size where it keeps
    // its own size; else its LayoutElement preference, else a nested container's needs, else 0.
    static glm::vec2 PreferredSize(const RectTransform& child, bool keepsOwnWidth, bool keepsOwnHeight);
    static glm::vec2 FlexibleSize(const RectTransform& child);
};

}  // namespace Engine::UI
